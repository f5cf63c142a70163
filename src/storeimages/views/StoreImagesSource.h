#pragma once

#include "storeimages/views/StoreImageImportViews.h"
#include "storeimages/views/StoreShotControls.h"
#include "storeimages/views/StoreShotGallery.h"
#include "storeimages/views/StoreShotTile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QHBoxLayout;
class QWidget;
class StoreImageStagingCore;
class StoreImagesPage;

// The list the images page shows or an edit was asked for: one language's pictures of one kind
// (an App Store display type, a Google Play image type by its key).
struct StoreImagesTarget {
    QString language;
    QString kind;
    friend bool operator==(const StoreImagesTarget &, const StoreImagesTarget &) = default;
};

// What one store gives the images page (StoreImagesPage): its pictures of the language and kind
// chosen, what may be done with them now, the edits the page hands back, its own words, and the
// parts of the page that are its own (the App Store's platform and display-type choice and its
// comparison of all languages, Google Play's column of image types, what its gallery says and
// does). An
// edit names the list it was asked for, which a file panel or a confirmation may outlive.
class StoreImagesSource : public QObject {
    Q_OBJECT
public:
    // The store's fixed words and the spacings its page has always had.
    struct Words {
        QString panelTitle;       // the file panel's: %1 language, %2 kind
        // The question before all of a list goes, worded for its count (a count reads in each
        // language's plural form): %1 language, %2 kind.
        std::function<QString(int count)> removeAllTitle;
        // What stays until the apply, worded for the count whose removal it follows.
        std::function<QString(int count)> removeAllMessage;
        QString refusedDrop;      // the drop frame's text when a drop would not be taken
        QString remoteRemoveHelp; // the remove button of a picture on the store
        QString revertHelp;
        QString removeAllHelp;
        QString editedHelp;       // a language chip with a change not yet sent
        QString reorderHelp;      // the reorder hint's tooltip; none when empty
        QString emptyText;        // under the empty frames: %1 the file manager's name
        int chipSpacing = 6;
        int noticeSpacing = 8;
        // A listing without languages shows no chip box at all.
        bool hidesChipsWithoutLanguages = false;
    };

    explicit StoreImagesSource(Words words, QObject *parent = nullptr);
    ~StoreImagesSource() override;

    const Words &words() const { return m_words; }
    // The page this source feeds, once the page has taken it.
    StoreImagesPage *page() const { return m_page; }
    void attach(StoreImagesPage *page) { m_page = page; }

    // ---- What is shown ------------------------------------------------------------------------
    // The language chosen (else the listing's first; "" without languages) and the kind chosen.
    virtual StoreImagesTarget shown() const = 0;
    virtual QString kindTitle(const QString &kind) const = 0;
    virtual QList<StoreShotEntry> entries() const = 0;
    // One chip per language of the listing, in its order: its count of the kind shown and whether
    // it has an edit not yet sent. The chips with pictures are also what the others can import.
    virtual QList<StoreLocaleChipRow::Chip> chips() const = 0;
    virtual bool hasEdit() const = 0;
    // How many pictures of the kind shown one language may hold.
    virtual int limit() const = 0;
    // Width over height of the kind's pictures until a picture's own shape is known.
    virtual double aspect() const = 0;
    virtual bool isPortrait() const = 0;
    // Whether the pictures may change now: the store's state allows it and no write runs.
    virtual bool canEdit() const = 0;
    virtual bool isBusy() const = 0;
    // Remove buttons show while the store allows edits; a running write disables them.
    virtual bool showsRemoveButtons() const { return canEdit(); }
    // The state of the page above the pictures (it cannot be edited, a change not yet sent).
    virtual std::optional<StoreImageNotices::Notice> notice() const = 0;
    // The help of the add button, which names the kind shown.
    virtual QString addHelp() const = 0;
    // The frames shown where the list is empty; action opens the file panel.
    virtual QWidget *makeTemplates(bool enabled, std::function<void()> action) const = 0;
    virtual StoreImageStagingCore &staging() const = 0;
    // The list the pictures being fitted will land in; none without a fit, or for one that goes
    // to another version or app than the one shown.
    virtual std::optional<StoreImagesTarget> fitTarget() const = 0;

    // ---- Edits --------------------------------------------------------------------------------
    virtual void chooseLanguage(const QString &code) = 0;
    // Files from the panel, already in name order.
    virtual void addFiles(const QStringList &paths, const StoreImagesTarget &target) = 0;
    // Files and folders dropped from the file manager: the store sorts, filters and fits them.
    virtual void addDropped(const QStringList &paths, const StoreImagesTarget &target) = 0;
    virtual void remove(const QString &key, const StoreImagesTarget &target) = 0;
    virtual void removeAll(const StoreImagesTarget &target) = 0;
    virtual void revert(const StoreImagesTarget &target) = 0;
    virtual void importFrom(const QString &sourceLanguage, const StoreImagesTarget &target, bool replace) = 0;
    // A drag's working order; false, and nothing written, when it no longer lists the pictures.
    virtual bool reorder(const QStringList &order, const StoreImagesTarget &target) = 0;

    // ---- The store's own parts ----------------------------------------------------------------
    // The page's heading, beside its revert, remove-all and add buttons, or above them where the
    // line has no room for the whole heading beside them.
    virtual void addHeading(QHBoxLayout *line, QWidget *parent) = 0;
    // A column on the page's left; none by default.
    virtual QWidget *makeSide(QWidget *parent);
    // What the page's gallery says of a picture, what a click on it opens and how it steps.
    virtual StoreShotGallery::Hooks galleryHooks() = 0;
    // The store's own parts drawn again, before the page draws its own.
    virtual void refreshOwn() = 0;

signals:
    // What the page shows may have changed.
    void changed();

private:
    Words m_words;
    StoreImagesPage *m_page = nullptr;
};
