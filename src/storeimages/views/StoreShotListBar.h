#pragma once

#include "storeimages/views/StoreShotControls.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QHBoxLayout;
class QMenu;
class QWidget;
class StoreImportMenuHolder;
class VeskCapsuleTabs;

// The row above a store's image list: the language chips, the grid or gallery choice, the
// thumbnail size (in the grid only), the reorder hint and the import menu at the far end. Where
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

private:
    Setup m_setup;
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
