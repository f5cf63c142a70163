#pragma once

#include "releaseeditor/views/StoreShotCompareWindow.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleaseShots.h"
#include "storeimages/views/StoreImagesSource.h"

#include <QPointer>

#include <optional>

class QComboBox;
class StoreImagesPage;
class StorePreviewImages;
class StoreShotGallery;
class StoreShotOtherLanguages;
class VeskCapsuleTabs;
class VeskLabel;

// The App Store's screenshots on the images page: the shots of one language and display type of
// the version being edited, with the platform and size choices at the start of the page's first
// row, its gallery with the other languages' shots at the same place, and the full-screen
// comparison of all languages, which it opens itself and which goes with the page.
class StoreScreenshotsSource : public StoreImagesSource {
    Q_OBJECT
public:
    StoreScreenshotsSource(const StoreReleaseParts &parts, StorePreviewImages &images);
    ~StoreScreenshotsSource() override;

    // The screenshots page of the App Store editor.
    static StoreImagesPage *makePage(const StoreReleaseParts &parts, StorePreviewImages &images,
                                     QWidget *parent = nullptr);
    // The source of a page made by makePage.
    static StoreScreenshotsSource &of(const StoreImagesPage &page);

    const StoreReleaseParts &parts() const { return m_parts; }

    // The selected language, else the snapshot's first; "" without languages.
    QString locale() const;
    QString displayType() const;
    QList<StoreShotRow> rows() const;

    // ---- StoreImagesSource --------------------------------------------------------------------
    // The kind is a display type, named by its API name.
    StoreImagesTarget shown() const override;
    QString kindTitle(const QString &kind) const override;
    QList<StoreShotEntry> entries() const override;
    QList<StoreLocaleChipRow::Chip> chips() const override;
    bool hasEdit() const override;
    // Ten shots; width over height of the display type's first size, 1.6 when it lists none.
    int limit() const override;
    double aspect() const override;
    bool isPortrait() const override;
    // Edits wait for a version in an editable state and for no write; the remove buttons show
    // in an editable state, disabled while a write runs.
    bool canEdit() const override;
    bool isBusy() const override;
    bool showsRemoveButtons() const override;
    std::optional<StoreImageNotices::Notice> notice() const override;
    QString addHelp() const override;
    QWidget *makeTemplates(bool enabled, std::function<void()> action) const override;
    StoreImageStagingCore &staging() const override;
    std::optional<StoreImagesTarget> fitTarget() const override;
    // Into the draft of the version shown.
    void chooseLanguage(const QString &code) override;
    void addFiles(const QStringList &paths, const StoreImagesTarget &target) override;
    void addDropped(const QStringList &paths, const StoreImagesTarget &target) override;
    void remove(const QString &key, const StoreImagesTarget &target) override;
    void removeAll(const StoreImagesTarget &target) override;
    // A drag's order is written as it is: the App Store takes a new order as it stands.
    void revert(const StoreImagesTarget &target) override;
    void importFrom(const QString &sourceLanguage, const StoreImagesTarget &target, bool replace) override;
    bool reorder(const QStringList &order, const StoreImagesTarget &target) override;
    // The platform and size choices; the gallery wraps, a click on its picture opens the
    // comparison of all languages, and its panel ends in the other languages' shots at the same
    // position.
    void addHeading(QHBoxLayout *line, QWidget *parent) override;
    StoreShotGallery::Hooks galleryHooks() override;
    void refreshOwn() override;

    // ---- The comparison of all languages -----------------------------------------------------
    void openCompare();
    // The compare window's close handler: the position it showed and the language to edit.
    void closeCompare(int index, const std::optional<QString> &locale);
    StoreShotCompareWindow *compareWindow() const { return m_compare.data(); }
    QList<StoreShotCompareColumn> compareColumns(const QString &displayType) const;

    // The newest version of platform replaces the one shown; nothing for the platform shown.
    void choosePlatform(const QString &platform);
    // The platforms offered, in the order first seen among the versions.
    QStringList platforms() const;
    // The newest version of a platform among versions, by creation date (the first listed
    // when none has a date); none when no version has that platform.
    static std::optional<QString> latestVersionID(const QList<StoreVersion> &versions, const QString &platform);
    // A row as the shared shot views draw it.
    static StoreShotEntry entryFor(const StoreShotRow &row, const QMap<QString, QString> &fitNotes);

    // ---- Parts, for tests --------------------------------------------------------------------
    StoreShotGallery *gallery() const;
    QComboBox *displayTypePicker() const { return m_typePicker; }
    VeskCapsuleTabs *platformTabs() const { return m_platformTabs; }

private:
    void refreshCompare();

    StoreReleaseParts m_parts;
    StorePreviewImages &m_images;
    VeskCapsuleTabs *m_platformTabs = nullptr;
    QStringList m_shownPlatforms;
    QComboBox *m_typePicker = nullptr;
    VeskLabel *m_sizeText = nullptr;
    StoreShotOtherLanguages *m_others = nullptr;
    QPointer<StoreShotCompareWindow> m_compare;
    QString m_compareType;
};
