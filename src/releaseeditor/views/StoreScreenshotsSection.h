#pragma once

#include "store/StoreReleaseController.h"
#include "releaseeditor/views/StoreShotCompareWindow.h"
#include "storeimages/views/StoreShotTile.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class StorePreviewImages;
class StoreShotDropArea;
class StoreShotGallery;
class StoreShotList;
class StoreShotPages;
class StoreImageNotices;
class StoreShotListBar;
class VeskCapsuleTabs;
class VeskLabel;
class VeskOutlineButton;
class VeskFilledButton;

// The screenshots page of the App Store editor: the shots of one language and display type of
// the version, as a grid or a gallery, with the platform, size and language choices above them,
// files added from a panel or dropped from the file manager, imports from another language,
// and a list reverted or emptied. Every change goes to the controller's draft; nothing reaches
// App Store Connect until the plan is applied. The mode, thumbnail size and shown position live
// only as long as the page. It opens the full-screen comparison of all languages itself.
class StoreScreenshotsSection : public QWidget {
    Q_OBJECT
public:
    enum class Mode { grid, gallery };

    StoreScreenshotsSection(StoreReleaseController &controller, StorePreviewImages &images,
                            QWidget *parent = nullptr);
    ~StoreScreenshotsSection() override;

    StoreReleaseController &controller() const { return m_controller; }
    StorePreviewImages &images() const { return m_images; }

    // ---- What the page shows ----------------------------------------------------------------
    // The selected language, else the snapshot's first; "" without languages.
    QString locale() const;
    QString displayType() const;
    QList<StoreShotRow> rows() const;
    QList<StoreShotEntry> entries() const;
    bool canEditShots() const;
    bool canReorder() const;
    // Remove buttons show while the version's state allows edits (disabled while busy).
    bool showsRemoveButtons() const;
    static QString removeHelp(const StoreShotEntry &entry);
    bool hasUnappliedEdit() const;
    // Width over height of the display type's first size; 1.6 when it lists none.
    double displayAspect() const;
    bool isPortrait() const;
    int stripHeight() const;
    int columnCount() const;
    // Whether a drop or the file panel would be taken now (editable, at most 9 shots).
    bool canAddShots() const;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // 5, 4 or 3 tiles a row (S, M, L); three more for a portrait display type.
    int thumbnailColumns() const { return m_thumbnailColumns; }
    void setThumbnailColumns(int columns);
    int selectedIndex() const { return m_selectedIndex; }
    // The position shown, clamped to the list.
    int shownIndex() const;
    void setSelectedIndex(int index);

    // ---- Actions ----------------------------------------------------------------------------
    void openCompare();
    // The compare window's close handler: the position it showed and the language to edit.
    void closeCompare(int index, const std::optional<QString> &locale);
    StoreShotCompareWindow *compareWindow() const { return m_compare.data(); }
    void importFrom(const QString &sourceLocale, bool replace);
    // The newest version of platform replaces the one shown; nothing for the platform shown.
    void choosePlatform(const QString &platform);
    void openFilePanel();
    // Files chosen in the panel, staged in name order.
    void addFiles(const QStringList &paths);
    void confirmRemoveAll();
    void removeShot(const QString &key);
    // A drag's working order written to the draft when it still lists the shots and differs.
    void commitOrder(const QStringList &order);

    // The platforms offered, in the order first seen among the versions.
    QStringList platforms() const;
    // The newest version of a platform among versions, by creation date (the first listed
    // when none has a date); none when no version has that platform.
    static std::optional<QString> latestVersionID(const QList<StoreVersion> &versions, const QString &platform);
    // A row as the shared shot views draw it.
    static StoreShotEntry entryFor(const StoreShotRow &row, const QMap<QString, QString> &fitNotes);
    // Paths sorted by file name as the file manager sorts them (numbers by value).
    static QStringList sortedByName(QStringList paths);
    QString dropLabel(bool acceptable) const;
    QList<StoreShotCompareColumn> compareColumns(const QString &displayType) const;

    // ---- Parts, for tests -------------------------------------------------------------------
    StoreShotList *grid() const { return m_grid; }
    StoreShotGallery *gallery() const { return m_gallery; }
    StoreShotDropArea *dropArea() const { return m_dropArea; }
    QWidget *emptyState() const;
    QComboBox *displayTypePicker() const { return m_typePicker; }
    VeskCapsuleTabs *platformTabs() const { return m_platformTabs; }
    QList<QAbstractButton *> localeChips() const;
    QAbstractButton *addButton() const;
    QAbstractButton *removeAllButton() const;
    QAbstractButton *revertButton() const;
    // The texts of the notices shown above the shots.
    QStringList noticeTexts() const;

private:
    QWidget *buildVersionRow();
    QWidget *buildListRow();
    void refresh();
    void refreshVersionRow();
    void refreshListRow();
    void refreshNotices();
    void refreshContent();
    void refreshCompare();
    void resetSelection();

    StoreReleaseController &m_controller;
    StorePreviewImages &m_images;
    Mode m_mode = Mode::grid;
    int m_thumbnailColumns = 4;
    int m_selectedIndex = 0;
    QString m_shownLocale;
    QString m_shownType;
    bool m_refreshing = false;

    VeskCapsuleTabs *m_platformTabs = nullptr;
    QStringList m_shownPlatforms;
    QComboBox *m_typePicker = nullptr;
    VeskLabel *m_sizeText = nullptr;
    VeskOutlineButton *m_revert = nullptr;
    VeskOutlineButton *m_removeAll = nullptr;
    VeskFilledButton *m_add = nullptr;
    StoreShotListBar *m_listBar = nullptr;
    StoreImageNotices *m_notices = nullptr;
    StoreShotDropArea *m_dropArea = nullptr;
    StoreShotPages *m_content = nullptr;
    StoreShotList *m_grid = nullptr;
    StoreShotGallery *m_gallery = nullptr;
    QPointer<StoreShotCompareWindow> m_compare;
    QString m_compareType;
};
