#pragma once

#include "storeimages/views/StoreImagesSource.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QMenu;
class StoreImageNotices;
class StoreLocaleMenuButton;
class StorePreviewImages;
class StoreShotDropArea;
class StoreShotGallery;
class StoreShotList;
class StoreShotListBar;
class StoreShotPages;
class VeskCapsuleTabs;
class VeskFilledButton;
class VeskOutlineButton;

// The pictures page of both listing editors: one language's pictures of one kind as a grid or a
// gallery, the languages as chips above them, files added from a panel or dropped from the file
// manager, imports from another language, and a list reverted or emptied. The store it shows
// (StoreImagesSource) gives the pictures, takes the edits into its draft and adds its own parts;
// nothing reaches the store until the plan is applied. The mode, thumbnail size and shown
// position live only as long as the page.
class StoreImagesPage : public QWidget {
    Q_OBJECT
public:
    enum class Mode { grid, gallery };

    StoreImagesPage(std::unique_ptr<StoreImagesSource> source, StorePreviewImages &images, QWidget *parent = nullptr);
    ~StoreImagesPage() override;

    StoreImagesSource &source() const { return *m_source; }
    StorePreviewImages &images() const { return m_images; }

    // ---- What the page shows ------------------------------------------------------------------
    StoreImagesTarget target() const { return m_source->shown(); }
    QList<StoreShotEntry> entries() const { return m_source->entries(); }
    // Whether a drop or the file panel would be taken now: editable and not full.
    bool canAdd() const;
    bool isFull() const;
    bool canReorder() const;
    bool hasUnappliedEdit() const;
    // Five, four or three tiles a row (S, M, L); three more for a portrait kind.
    int columnCount() const;
    // The height of a grid cell at a content width (never counted below 480).
    double cellHeight(double contentWidth) const;
    int stripHeight() const;
    QString removeHelp(const StoreShotEntry &entry) const;
    QString dropLabel(bool acceptable) const;
    QString removeAllTitle() const;
    // Paths sorted by file name as the file manager lists them (numbers by value).
    static QStringList sortedByName(QStringList paths);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    int thumbnailColumns() const { return m_thumbnailColumns; }
    void setThumbnailColumns(int columns);
    int selectedIndex() const { return m_selectedIndex; }
    // The position shown, clamped to the list.
    int shownIndex() const;
    void setSelectedIndex(int index);

    // ---- Actions ------------------------------------------------------------------------------
    void openFilePanel();
    // Files chosen in the panel, staged in name order behind the pictures there.
    void addFiles(const QStringList &paths);
    void importFrom(const QString &sourceLanguage, bool replace);
    void confirmRemoveAll();
    void removeShot(const QString &key);
    // A drag's working order written to the draft when it still lists the pictures and differs.
    void commitOrder(const QStringList &order);
    // Draws everything again from the source.
    void refresh();

    // ---- Parts, for tests ---------------------------------------------------------------------
    StoreShotList *grid() const { return m_grid; }
    StoreShotGallery *gallery() const { return m_gallery; }
    StoreShotDropArea *dropArea() const { return m_dropArea; }
    QWidget *emptyState() const;
    QWidget *shownContent() const;
    QList<QAbstractButton *> localeChips() const;
    VeskFilledButton *addButton() const { return m_add; }
    VeskOutlineButton *removeAllButton() const { return m_removeAll; }
    VeskOutlineButton *revertButton() const { return m_revert; }
    VeskCapsuleTabs *modeTabs() const;
    VeskCapsuleTabs *sizeTabs() const;
    QWidget *reorderHint() const;
    QWidget *importMenu() const;
    // In place of the language chips while they do not fit, and the menu it opens.
    StoreLocaleMenuButton *languageMenuButton() const;
    QMenu *languageMenu() const;
    // The texts of the notices shown above the pictures.
    QStringList noticeTexts() const;

private:
    QWidget *buildHeader();
    void refreshButtons();
    void refreshListBar();
    void refreshNotices();
    // The pictures being fitted and how far: where they land, or which list they go to.
    std::optional<StoreImageNotices::Notice> fitNotice() const;
    void refreshContent();
    QWidget *buildEmptyState();

    std::unique_ptr<StoreImagesSource> m_source;
    StorePreviewImages &m_images;
    Mode m_mode = Mode::grid;
    int m_thumbnailColumns = 4;
    int m_selectedIndex = 0;
    StoreImagesTarget m_shownTarget;
    bool m_refreshing = false;

    VeskOutlineButton *m_revert = nullptr;
    VeskOutlineButton *m_removeAll = nullptr;
    VeskFilledButton *m_add = nullptr;
    StoreShotListBar *m_listBar = nullptr;
    StoreImageNotices *m_notices = nullptr;
    StoreShotDropArea *m_dropArea = nullptr;
    StoreShotPages *m_content = nullptr;
    StoreShotList *m_grid = nullptr;
    StoreShotGallery *m_gallery = nullptr;
};
