#pragma once

#include "releaseeditor/views/StoreReleaseActions.h"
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

class StoreReleaseHomeSource;

// The editor's first page: the one next step with the button that starts it, the version with
// its picker and review progress, the checklist, every language's promotional text, and the
// app's activity with the five-minute check. It keeps nothing of its own: its source draws the
// controller and writes its navigation, and the page asks its window for the rest.
class StoreHomeSection : public StoreHomePage {
    Q_OBJECT
public:
    explicit StoreHomeSection(const StoreReleaseParts &parts, QWidget *parent = nullptr);

    // What the next-step button does for a kind: the action the window answers, else the
    // navigation it writes (and none).
    static std::optional<StoreReleaseAction> dispatch(StoreReleaseNavigation &navigation, StoreNextAction::Kind kind);

    QAbstractButton *nextButton() const;
    VeskLabel *nextTitle() const;
    QWidget *versionCard() const;
    QList<QString> historyTitles() const;

signals:
    // The next step is the window's: a confirmation, the new-version sheet or the plan.
    void actionRequested(StoreReleaseAction action);

private:
    StoreReleaseHomeSource *m_source;
};
