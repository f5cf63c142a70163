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

// The Play window's first section: the one next step with the button that takes the user there,
// the app with its two release stages, the pre-release checks, the tracks, and the package's
// activity in a column on the right. It only reads: its buttons switch the section or ask the
// window for its panel of changes (actionRequested("tray")), and it draws again whenever the
// controller changes.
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
    QStringList checkTitles() const { return m_checkTitles; }
    QStringList trackLines() const { return m_trackLines; }
    QStringList activityTitles() const { return m_activityTitles; }
    QAbstractButton *showTracksButton() const { return m_showTracks; }

signals:
    // The window answers "tray" by opening its panel of changes to apply.
    void actionRequested(const QString &action);

private:
    void refresh();
    void refreshNext();
    void refreshOverview();
    void refreshCards();
    void refreshActivity();

    PlayStoreReleaseParts m_parts;
    PlayStoreSnapshot m_snapshot;
    PlayStoreNextAction::Kind m_nextKind = PlayStoreNextAction::Kind::released;
    VeskLabel *m_nextTitle = nullptr;
    VeskLabel *m_nextDetail = nullptr;
    StoreInverseButton *m_nextButton = nullptr;
    VeskLabel *m_appTitle = nullptr;
    QBoxLayout *m_languageTag = nullptr;
    PlayStoreProgressBar *m_progress = nullptr;
    QVBoxLayout *m_checkRows = nullptr;
    QVBoxLayout *m_trackRows = nullptr;
    QAbstractButton *m_showTracks = nullptr;
    QStringList m_checkTitles;
    QStringList m_trackLines;
    QStringList m_activityTitles;
    QList<QUuid> m_shownActivity;
    bool m_activityBuilt = false;
};
