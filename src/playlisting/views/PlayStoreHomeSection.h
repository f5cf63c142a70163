#pragma once

#include "play/PlayStoreModel.h"
#include "play/PlayStoreReadiness.h"
#include "playlisting/PlayStoreReleaseParts.h"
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
// window for its panel of changes (actionRequested("tray")), and its source draws again whenever
// the controller changes.
class PlayStoreHomeSection : public StoreHomePage {
    Q_OBJECT
public:
    PlayStoreHomeSection(const PlayStoreReleaseParts &parts, PlayStoreSnapshot snapshot, QWidget *parent = nullptr);

    // What the next-step button does for a kind: the section it shows, or the window action it asks
    // for (none for the rest).
    static std::optional<QString> perform(const PlayStoreReleaseParts &parts, PlayStoreNextAction::Kind kind);
    static inline const QString trayAction = QStringLiteral("tray");

    void setSnapshot(PlayStoreSnapshot snapshot);

    QAbstractButton *nextButton() const;
    QString nextTitle() const;
    QString appTitle() const;
    QStringList checkTitles() const;
    QStringList trackLines() const;
    QStringList activityTitles() const;
    QAbstractButton *showTracksButton() const;

signals:
    // The window answers "tray" by opening its panel of changes to apply.
    void actionRequested(const QString &action);

private:
    PlayStoreHomeSource *m_source;
};
