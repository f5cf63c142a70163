#pragma once

#include "storeimages/views/StoreShotControls.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QMenu;
class QWidget;
class StoreImportMenuHolder;
class VeskCapsuleTabs;

// The row above a store's image list: the language chips, the grid or gallery choice, the
// thumbnail size (in the grid only), the reorder hint and the import menu at the far end (on a
// line below where even the given-way row leaves them no room). Where
// the row has no room for every language's chip (forty languages, a narrow window), the chips
// give way to the chip of the language shown, which opens a menu of all of them: the row then
// holds neither the page nor its window wider than the screen. Both store pages build it into a
// row of their own and tell it what to show on every refresh.
class StoreShotListBar : public QObject {
    Q_OBJECT
public:
    struct Setup {
        int chipSpacing = 6;
        // The tooltip of a chip with a change not yet sent.
        QString editedHelp;
        // The tooltip of the reorder hint; none when empty.
        QString reorderHelp;
        // A listing without languages shows no chip box at all.
        bool hidesWithoutChips = false;
        std::function<void(const QString &code)> languageChosen;
        std::function<void(bool gallery)> galleryChosen;
        // 5, 4 or 3 tiles a row, from S, M and L.
        std::function<void(int columns)> columnsChosen;
        // Where the import menu, then the reorder hint, go on a line of their own while the row
        // has no room for them even with the chips given way; without it they stay in the row.
        QBoxLayout *below = nullptr;
    };
    struct Shown {
        QList<StoreLocaleChipRow::Chip> chips;
        QString current;
        bool gallery = false;
        int columns = 4;
        bool reorderable = false;
    };

    // Lives as long as line; parent holds the widgets it makes.
    StoreShotListBar(QHBoxLayout *line, QWidget *parent, Setup setup);
    void show(const Shown &shown);

    const QList<QAbstractButton *> &chips() const { return m_chips->chips(); }
    // Shown in place of the chips while they do not fit.
    StoreLocaleMenuButton *languageMenuButton() const { return m_menuButton; }
    // The menu the button opens, while it is open.
    QMenu *languageMenu() const;
    void openLanguageMenu();
    VeskCapsuleTabs *modeTabs() const { return m_modeTabs; }
    VeskCapsuleTabs *sizeTabs() const { return m_sizeTabs; }
    QWidget *reorderHint() const { return m_reorderHint; }
    StoreImportMenuHolder *importMenu() const { return m_importMenu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeImport();
    void orderChips();

    Setup m_setup;
    QHBoxLayout *m_line = nullptr;
    QHBoxLayout *m_importLine = nullptr;
    QWidget *m_importBox = nullptr;
    // Whether the reorder hint and the import menu sit in the row rather than on the line below.
    bool m_hintInRow = true;
    bool m_importInRow = true;
    QWidget *m_chipBox = nullptr;
    StoreLocaleChipRow *m_chips = nullptr;
    StoreLocaleMenuButton *m_menuButton = nullptr;
    QPointer<QMenu> m_menu;
    Shown m_shown;
    VeskCapsuleTabs *m_modeTabs = nullptr;
    VeskCapsuleTabs *m_sizeTabs = nullptr;
    QWidget *m_reorderHint = nullptr;
    StoreImportMenuHolder *m_importMenu = nullptr;
};
