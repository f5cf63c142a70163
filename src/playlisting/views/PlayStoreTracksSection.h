#pragma once

#include "playlisting/PlayStoreReleaseParts.h"
#include "playlisting/views/PlayStoreTrackReleasePane.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QString>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLineEdit;
class VeskDialog;
class VeskLabel;
class VeskLoadingIndicator;
class VeskOutlineButton;

// The tracks of the Play window: the app's tracks as cards on the left; on the right the release
// form of the open track, or, with none open, the uploaded bundles, what this screen cannot do and
// the creation of a closed testing track. Opening a track makes it the configured upload track.
// The form's values are the section's own and last while it is on screen.
class PlayStoreTracksSection : public QWidget {
    Q_OBJECT
public:
    explicit PlayStoreTracksSection(const PlayStoreReleaseParts &parts, QWidget *parent = nullptr);

    const std::optional<QString> &selectedTrackName() const { return m_selectedTrackName; }
    const PlayStoreReleaseForm &form() const { return m_form; }
    // Opens a track for a release and fills the form with its defaults.
    void selectTrack(const QString &name);
    void selectStage(const PlayStoreTrackChoice &stage);
    // A click on a track's card: the open one closes, another opens.
    void clickTrack(const QString &name);
    // "만들기" or Return in the name field: asks when the name has no problem.
    void requestNewTrack();

    PlayStoreTrackReleasePane *releasePane() const { return m_pane; }
    QLineEdit *newTrackField() const { return m_newTrackField; }
    VeskOutlineButton *createButton() const { return m_create; }
    VeskLabel *newTrackProblem() const { return m_newTrackProblem; }
    VeskDialog *confirmation() const { return m_confirm; }
    QList<QWidget *> trackCards() const { return m_cards; }

signals:
    // The open track's release form asks the window to confirm and send its release.
    void releaseRequested(const PlayStoreReleaseDraft &draft);

private:
    // The list and the right side made again, for another track opened or closed.
    void rebuild();
    // A read or write landed: only what it changed is made again, and never a field the user
    // is typing in (the open form, the new track's name).
    void followSnapshot();
    void refreshState();
    void rebuildList();
    void refreshBundles();
    QWidget *buildTrackList();
    QWidget *buildTrackCard(const PlayStoreTrack &track);
    QWidget *buildOverview();
    QWidget *buildBundles();
    QWidget *buildClosedTrackCard();

    PlayStoreReleaseParts m_parts;
    std::optional<QString> m_selectedTrackName;
    QString m_newTrackName;
    PlayStoreReleaseForm m_form;
    QHBoxLayout *m_row = nullptr;
    QWidget *m_list = nullptr;
    QWidget *m_right = nullptr;
    QList<QWidget *> m_cards;
    // What the list and the bundles card were made from.
    std::optional<QList<PlayStoreTrack>> m_listedTracks;
    std::optional<QList<PlayStoreBundle>> m_shownBundles;
    QPointer<QVBoxLayout> m_bundlesHolder;
    QPointer<VeskLoadingIndicator> m_loading;
    QPointer<PlayStoreTrackReleasePane> m_pane;
    QPointer<QLineEdit> m_newTrackField;
    QPointer<VeskOutlineButton> m_create;
    QPointer<VeskLabel> m_newTrackProblem;
    QPointer<VeskDialog> m_confirm;
};
