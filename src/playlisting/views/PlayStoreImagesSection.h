#pragma once

#include "play/PlayStoreModel.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "storeimages/views/StoreShotTile.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class PlayStoreImageGallery;
class StorePreviewImages;
class StoreShotDropArea;
class StoreShotList;
class StoreImageNotices;
class StoreShotListBar;
class StoreShotPages;
class VeskCapsuleTabs;
class VeskFilledButton;
class VeskLabel;
class VeskOutlineButton;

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
};

// The images of the Google Play listing, one language and image type at a time: the types on the
// left, the languages as chips above, the images as a grid or a gallery that can be reordered by
// dragging, files added from a panel or dropped from the file manager, and imports from another
// language. Every change goes to the controller's draft; nothing reaches Google Play until the
// plan is applied. The mode, thumbnail size and shown position live only as long as the section.
class PlayStoreImagesSection : public QWidget {
    Q_OBJECT
public:
    enum class Mode { grid, gallery };

    PlayStoreImagesSection(PlayStoreReleaseController &controller, StorePreviewImages &images,
                           QWidget *parent = nullptr);

    PlayStoreReleaseController &controller() const { return m_controller; }
    StorePreviewImages &images() const { return m_images; }

    // ---- What the section shows --------------------------------------------------------------
    // The types in the column's order: icon and feature graphic first, the TV banner last.
    static QList<PlayStoreImageType> typeOrder();
    // Width over height of a type's thumbnails until a picture's own shape is known.
    static double typeAspect(PlayStoreImageType type);
    static bool isPortrait(PlayStoreImageType type);
    // The selected language, else the listing's first; "" without listings.
    QString currentLanguage() const;
    PlayStoreImageType currentType() const;
    QList<PlayStoreImageRow> rows() const;
    QList<StoreShotEntry> entries() const;
    static StoreShotEntry entryFor(const PlayStoreImageRow &row, const std::optional<QString> &fitNote);
    static QString removeHelp(const StoreShotEntry &entry);
    bool canAddImages() const;
    bool canRevertImages() const;
    bool showReorderHint() const;
    // The type holds as many images as Google Play takes for one language.
    bool isFull() const;
    int columnCount() const;
    // The height of a grid cell at a content width (never counted below 480).
    double cellHeight(double contentWidth) const;
    int stripHeight() const;
    QString dropLabel(bool acceptable) const;
    QString removeAllTitle() const;
    // Paths sorted by file name as the file manager lists them (numbers by value).
    static QStringList sortByFileName(QStringList paths);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // 5, 4 or 3 tiles a row (S, M, L); three more for the portrait screenshot types.
    int gridColumns() const { return m_gridColumns; }
    void setGridColumns(int columns);
    int selectedIndex() const { return m_selectedIndex; }
    // The position shown, clamped to the rows.
    int shownIndex() const;
    void setSelectedIndex(int index);

    // ---- Actions -----------------------------------------------------------------------------
    void chooseImageFiles();
    // Files chosen in the panel, staged in name order behind the current rows.
    void addChosenFiles(const QStringList &paths);
    void importFromLanguage(const QString &source, bool replacing);
    void confirmRemoveAll();
    void removeImage(const QString &key);
    // Asks for the file that takes the place of a Google Play image.
    void chooseReuploadFile(const QString &key);
    void reuploadWith(const QString &key, const QString &path);
    // A drag's working order written to the draft when it still lists the rows and differs.
    void commitOrder(const QStringList &order);

    // ---- Parts, for tests --------------------------------------------------------------------
    QList<PlayImageTypeTile *> typeTiles() const { return m_typeTiles; }
    QList<QAbstractButton *> languageChips() const;
    VeskFilledButton *addButton() const { return m_add; }
    VeskOutlineButton *removeAllButton() const { return m_removeAll; }
    VeskOutlineButton *revertButton() const { return m_revert; }
    VeskCapsuleTabs *modeTabs() const;
    VeskCapsuleTabs *sizeTabs() const;
    QWidget *reorderHint() const;
    QWidget *importMenu() const;
    StoreShotList *grid() const { return m_grid; }
    PlayStoreImageGallery *gallery() const { return m_gallery; }
    StoreShotDropArea *dropArea() const { return m_dropArea; }
    QWidget *emptyState() const;
    QWidget *shownContent() const;
    QStringList noticeTexts() const;

private:
    QWidget *buildTypeColumn();
    QWidget *buildHeader();
    void refresh();
    void refreshTypes();
    void refreshHeader();
    void refreshNotices();
    void refreshContent();
    QWidget *buildEmptyState();

    PlayStoreReleaseController &m_controller;
    StorePreviewImages &m_images;
    Mode m_mode = Mode::grid;
    int m_gridColumns = 4;
    int m_selectedIndex = 0;
    QString m_shownLanguage;
    PlayStoreImageType m_shownType;
    bool m_refreshing = false;

    QList<PlayImageTypeTile *> m_typeTiles;
    VeskLabel *m_typeTitle = nullptr;
    VeskLabel *m_requirement = nullptr;
    VeskOutlineButton *m_revert = nullptr;
    VeskOutlineButton *m_removeAll = nullptr;
    VeskFilledButton *m_add = nullptr;
    StoreShotListBar *m_listBar = nullptr;
    StoreImageNotices *m_notices = nullptr;

    StoreShotDropArea *m_dropArea = nullptr;
    StoreShotPages *m_content = nullptr;
    StoreShotList *m_grid = nullptr;
    PlayStoreImageGallery *m_gallery = nullptr;
};
