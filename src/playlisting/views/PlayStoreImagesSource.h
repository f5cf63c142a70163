#pragma once

#include "play/PlayStoreModel.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleaseParts.h"
#include "storeimages/views/StoreImagesSource.h"
#include "ui/KeptDrawing.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class StoreImagesPage;
class StorePreviewImages;
class VeskLabel;

// One image type in the type column: its title and size, an amber dot for an edit not yet sent,
// and how many images the language shown has of the type's limit.
class PlayImageTypeTile : public QAbstractButton {
    Q_OBJECT
public:
    PlayImageTypeTile(PlayStoreImageType type, QWidget *parent = nullptr);
    PlayStoreImageType type() const { return m_type; }
    void setState(int count, bool edited, bool current);
    QString countText() const;
    // The title as the tile paints it: whole, or cut with an ellipsis where the tile is too narrow.
    QString shownTitle() const;
    bool isEdited() const { return m_edited; }
    bool isCurrent() const { return m_current; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double countLeft() const;
    double textWidth() const;

    PlayStoreImageType m_type;
    int m_count = 0;
    bool m_edited = false;
    bool m_current = false;
    // What the kept drawing shows: the side's tiles keep their size while the window's edge
    // moves, and are drawn again with the whole window at each step of it.
    struct Drawn {
        int count = 0;
        bool edited = false;
        bool current = false;
        QList<QRgb> colours;
        QString fontKey;
        QStringList texts;
        bool operator==(const Drawn &) const = default;
    };
    KeptDrawing<Drawn> m_drawn;
};

// Google Play's images on the images page: one language's images of one image type, the types
// in a column on the page's left with how many each language has, the type's title and
// requirement at the start of the page's first row, and its gallery, which offers to upload a
// Google Play image again from a file, as that is how an image moves on Google Play.
class PlayStoreImagesSource : public StoreImagesSource {
    Q_OBJECT
public:
    explicit PlayStoreImagesSource(const PlayStoreReleaseParts &parts);

    // The images section of the Google Play window.
    static StoreImagesPage *makePage(const PlayStoreReleaseParts &parts, StorePreviewImages &images,
                                     QWidget *parent = nullptr);
    // The source of a page made by makePage.
    static PlayStoreImagesSource &of(const StoreImagesPage &page);

    const PlayStoreReleaseParts &parts() const { return m_parts; }

    // The types in the column's order: icon and feature graphic first, the TV banner last.
    static QList<PlayStoreImageType> typeOrder();
    // Width over height of a type's thumbnails until a picture's own shape is known.
    static double typeAspect(PlayStoreImageType type);
    static bool isPortrait(PlayStoreImageType type);
    static StoreShotEntry entryFor(const PlayStoreImageRow &row, const std::optional<QString> &fitNote);

    // The selected language, else the listing's first; "" without listings.
    QString currentLanguage() const;
    PlayStoreImageType currentType() const;
    QList<PlayStoreImageRow> rows() const;

    // Asks for the file that takes the place of a Google Play image.
    void chooseReuploadFile(const QString &key);
    void reuploadWith(const QString &key, const QString &path);

    // ---- StoreImagesSource --------------------------------------------------------------------
    // The type column and the type's title and requirement; the gallery stops at the ends, its
    // picture opens nothing, and its panel offers to upload a Google Play image again.
    QWidget *makeSide(QWidget *parent) override;
    void addHeading(QHBoxLayout *line, QWidget *parent) override;
    void refreshOwn() override;
    StoreShotGallery::Hooks galleryHooks() override;
    // The kind is an image type, named by its key; a listing's languages are its own.
    StoreImagesTarget shown() const override;
    QString kindTitle(const QString &kind) const override;
    QList<StoreLocaleChipRow::Chip> chips() const override;
    QList<StoreShotEntry> entries() const override;
    bool hasEdit() const override;
    // Edits wait for a listing with languages and for no write.
    bool isBusy() const override;
    bool canEdit() const override;
    std::optional<StoreImageNotices::Notice> notice() const override;
    // As many images as Google Play takes of the type, in the type's shape.
    int limit() const override;
    bool isPortrait() const override;
    double aspect() const override;
    QString addHelp() const override;
    QWidget *makeTemplates(bool enabled, std::function<void()> action) const override;
    StoreImageStagingCore &staging() const override;
    std::optional<StoreImagesTarget> fitTarget() const override;
    // Into the listing's draft; a type named by a key Google Play does not have is the type shown.
    // Google Play has no order of its own to send: a new order uploads the moved images again.
    bool reorder(const QStringList &order, const StoreImagesTarget &target) override;
    void importFrom(const QString &sourceLanguage, const StoreImagesTarget &target, bool replace) override;
    void revert(const StoreImagesTarget &target) override;
    void removeAll(const StoreImagesTarget &target) override;
    void remove(const QString &key, const StoreImagesTarget &target) override;
    void addDropped(const QStringList &paths, const StoreImagesTarget &target) override;
    void addFiles(const QStringList &paths, const StoreImagesTarget &target) override;
    void chooseLanguage(const QString &code) override;

    // ---- Parts, for tests --------------------------------------------------------------------
    QList<PlayImageTypeTile *> typeTiles() const { return m_typeTiles; }
    StoreShotGallery *gallery() const;
    // In the gallery's panel only for a Google Play image while images can be changed.
    QAbstractButton *reuploadButton() const { return m_reupload; }

private:
    PlayStoreReleaseParts m_parts;
    QList<PlayImageTypeTile *> m_typeTiles;
    VeskLabel *m_typeTitle = nullptr;
    VeskLabel *m_requirement = nullptr;
    QPointer<QAbstractButton> m_reupload;
};
