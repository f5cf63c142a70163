#pragma once

#include "play/PlayStoreModel.h"
#include "play/PlayStoreReadiness.h"
#include "playlisting/PlayStoreReleaseParts.h"
#include "playlisting/views/PlayStoreReleaseActions.h"
#include "storeediting/views/StoreHomePage.h"

#include <QAbstractButton>
#include <QStringList>
#include <QUuid>
#include <QWidget>

class PlayStoreProgressBar;
class QBoxLayout;
class QVBoxLayout;
class StoreInverseButton;
class VeskLabel;

class PlayStoreHomeSource;

// The Play window's first section: the one next step with the button that takes the user there,
// the app with its two release stages, the pre-release checks, the tracks, and the package's
// activity in a column on the right. It only reads: its buttons switch the section or ask the
// window for its panel of changes (actionRequested), and its source draws again whenever the
// parts it shows change.
class PlayStoreHomeSection : public StoreHomePage {
    Q_OBJECT
public:
    PlayStoreHomeSection(const PlayStoreReleaseParts &parts, PlayStoreSnapshot snapshot, QWidget *parent = nullptr);

    // What the next-step button does for a kind: the section it shows, or the window action it asks
    // for (none for the rest).
    static std::optional<PlayStoreReleaseAction> perform(const PlayStoreReleaseParts &parts,
                                                         PlayStoreNextAction::Kind kind);

    void setSnapshot(PlayStoreSnapshot snapshot);

    QAbstractButton *nextButton() const;
    QString nextTitle() const;
    QString appTitle() const;
    QStringList checkTitles() const;
    QStringList trackLines() const;
    QStringList activityTitles() const;
    QAbstractButton *showTracksButton() const;

signals:
    // The window answers the tray by opening its panel of changes to apply.
    void actionRequested(PlayStoreReleaseAction action);

private:
    PlayStoreHomeSource *m_source;
};
