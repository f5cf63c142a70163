#pragma once

#include "store/StoreHistoryEntry.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreRules.h"
#include "storeediting/views/StoreHomePage.h"
#include "storeediting/views/StoreListingParts.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>
#include <utility>

class QBoxLayout;
class QCheckBox;
class QVBoxLayout;
class RefreshWhenShown;
class StoreProgressBar;
class StoreReleaseNavigation;
class StoreVersionMenu;
class VeskLabel;

// The editor's first page: the one next step with the button that starts it, the version with
// its picker and review progress, the checklist, every language's promotional text, and the
// app's activity with the five-minute check. It keeps nothing of its own: it draws the
// controller, writes its navigation and posts the window's actions.
class StoreHomeSection : public StoreHomePage {
    Q_OBJECT
public:
    explicit StoreHomeSection(const StoreReleaseParts &parts, QWidget *parent = nullptr);

    // What the next-step button does for a kind: the action id posted to the window, else the
    // navigation it writes.
    static void dispatch(StoreReleaseNavigation &navigation, StoreNextAction::Kind kind);

    QAbstractButton *nextButton() const { return m_nextButton; }
    VeskLabel *nextTitle() const { return m_nextTitle; }
    QWidget *versionCard() const { return m_versionCard; }
    QList<QString> historyTitles() const { return m_historyTitles; }

private:
    void refresh();
    void refreshNext();
    void refreshCards();
    void refreshHistory();
    void rebuildPromoRows(const QList<std::pair<QString, QString>> &promos);
    void fitPromoCodes();

    StoreReleaseParts m_parts;
    VeskLabel *m_nextTitle = nullptr;
    VeskLabel *m_nextDetail = nullptr;
    QWidget *m_nextAction = nullptr;
    StoreInverseButton *m_nextButton = nullptr;
    VeskLabel *m_nextBlocked = nullptr;
    StoreNextAction::Kind m_nextKind = StoreNextAction::Kind::createVersion;
    QWidget *m_versionCard = nullptr;
    StoreVersionMenu *m_versionMenu = nullptr;
    QBoxLayout *m_stateTagRow = nullptr;
    StoreProgressBar *m_progress = nullptr;
    QWidget *m_cards = nullptr;
    QVBoxLayout *m_checkRows = nullptr;
    QVBoxLayout *m_promoRows = nullptr;
    QCheckBox *m_autoCheck = nullptr;
    QList<QString> m_historyTitles;
    QList<StoreHistoryEntry> m_shownHistory;
    bool m_historyShown = false;
    // What the cards last drew, so a signal that changed none of it redraws nothing.
    RefreshWhenShown *m_refresh = nullptr;
    std::optional<StoreVersionState> m_shownState;
    QList<StoreSync::Check> m_shownChecks;
    bool m_checksShown = false;
    QList<std::pair<QString, QString>> m_shownPromos; // each language's code and promotional text
    bool m_promosShown = false;
    struct PromoRow {
        VeskLabel *code;
        VeskLabel *text;
        VeskLabel *counter;
    };
    QList<PromoRow> m_promoLabels;
};
