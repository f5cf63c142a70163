#pragma once

#include "play/PlayStoreModel.h"
#include "play/PlayStoreTrackChoice.h"
#include "playlisting/PlayStoreReleaseParts.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class VeskFilledButton;
class VeskLabel;

// What the release form holds while the tracks section is on screen: the bundle, status, rollout
// share, name and notes of the release to make.
struct PlayStoreReleaseForm {
    QString versionCode;
    PlayStoreTrackStatus status = PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::draft);
    double rolloutFraction = 0.1;
    // The share as typed ("0." on the way to "0.25"), which a form made again shows as it was;
    // empty: the share's own text.
    QString rolloutText;
    QString releaseName;
    QString releaseNotes;
};

// The right side of the tracks section while a track is open: the release form, its notes and
// the release the track serves now. It never calls Google Play: "이 릴리스 반영" hands the draft
// to the window, which confirms it first.
class PlayStoreTrackReleasePane : public QWidget {
    Q_OBJECT
public:
    // The six languages the notes can be written in.
    static const QStringList notesLanguages;
    static constexpr int notesLimit = 500;

    // form lives in the section; selectStage opens another track as a click on its row does.
    PlayStoreTrackReleasePane(const PlayStoreReleaseParts &parts, QString trackName, PlayStoreReleaseForm &form,
                              std::function<void(const PlayStoreTrackChoice &)> selectStage, QWidget *parent = nullptr);

    // The draft the form makes now, and why it cannot be applied (none when it can).
    PlayStoreReleaseDraft draft() const;
    std::optional<QString> problem() const;
    VeskFilledButton *applyButton() const { return m_apply; }
    VeskLabel *problemLabel() const { return m_problem; }
    QComboBox *statusPicker() const { return m_status; }
    QComboBox *versionPicker() const { return m_version; }
    QLineEdit *rolloutField() const { return m_rollout; }
    QPlainTextEdit *notesEditor() const { return m_notes; }
    QComboBox *languagePicker() const { return m_language; }
    VeskLabel *notesCounter() const { return m_counter; }
    VeskLabel *percentLabel() const { return m_percent; }
    QWidget *rolloutRow() const { return m_rolloutPart; }
    // Follows the controller and the form's own fields.
    void refresh();
    // A read or write landed: the bundles, the track's tag and its running release follow it,
    // each made again only where it changed; the fields keep their text, cursor and focus.
    void followSnapshot();
    void apply();

signals:
    // "이 릴리스 반영": the window confirms the release before anything is sent.
    void releaseRequested(const PlayStoreReleaseDraft &draft);

private:
    QWidget *buildForm();
    QWidget *buildStages();
    QWidget *buildNotes();
    QWidget *buildLiveRelease(const PlayStoreRelease &release);
    void refreshVersions();
    void refreshLiveRelease();
    const PlayStoreTrack *track() const;

    PlayStoreReleaseParts m_parts;
    QString m_trackName;
    PlayStoreReleaseForm &m_form;
    std::function<void(const PlayStoreTrackChoice &)> m_selectStage;
    QVBoxLayout *m_stageHolder = nullptr;
    QWidget *m_stages = nullptr;
    QWidget *m_trackTag = nullptr;
    QComboBox *m_version = nullptr;
    VeskLabel *m_noBundles = nullptr;
    std::optional<QList<PlayStoreBundle>> m_shownBundles;
    QVBoxLayout *m_liveHolder = nullptr;
    std::optional<std::optional<PlayStoreRelease>> m_shownLive;
    QComboBox *m_status = nullptr;
    VeskLabel *m_statusNote = nullptr;
    QWidget *m_rolloutPart = nullptr;
    QLineEdit *m_rollout = nullptr;
    VeskLabel *m_percent = nullptr;
    VeskFilledButton *m_apply = nullptr;
    VeskLabel *m_problem = nullptr;
    VeskLabel *m_counter = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QComboBox *m_language = nullptr;
    bool m_refreshing = false;
};
