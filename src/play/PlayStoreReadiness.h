#pragma once

#include "play/PlayStoreDraft.h"
#include "play/PlayStoreModel.h"
#include "play/PlayStoreSync.h"
#include "play/PlayStoreTrackChoice.h"

#include <QList>
#include <QString>

#include <optional>

// What the home and tracks sections read off a snapshot: the pre-release checklist, the one next
// thing to do, the track stages, and the defaults and checks of the release form.

// Blank after trimming: with a draft its effective text, else Google Play's.
bool playStoreIsTextBlank(const PlayStoreSnapshot &snapshot, const QString &language, PlayStoreField field,
                          const PlayStoreDraft *draft);
// Only a listing Google Play has can have a blank long description.
bool playStoreIsFullDescriptionBlank(const PlayStoreSnapshot &snapshot, const QString &language);

namespace PlayStoreSync {
// Always eleven items, in the checklist's order. unansweredReviewCount is none until the reviews
// were read: no review loaded is not the same as none unanswered.
QList<Check> checklist(const PlayStoreSnapshot &snapshot, const PlayStoreDraft *draft,
                       std::optional<int> unansweredReviewCount);
} // namespace PlayStoreSync

// Internal first, the closed tracks by name, then open and production; each kind once.
QList<PlayStoreTrackChoice> playStoreTrackStages(const PlayStoreSnapshot *snapshot);

struct PlayStoreReleaseFormDefaults {
    QString versionCode;
    PlayStoreTrackStatus status;
    std::optional<double> userFraction;
    friend bool operator==(const PlayStoreReleaseFormDefaults &, const PlayStoreReleaseFormDefaults &) = default;
};
// A running rollout's first version code, else the latest bundle's, else the live or draft release's.
PlayStoreReleaseFormDefaults releaseFormDefaults(const PlayStoreTrack *track, const PlayStoreBundle *latestBundle);
// The version codes a release of the form sends to the track: a version of the running rollout
// names every code of that release (a new share or a halt keeps a release of several APKs whole);
// any other version its code alone.
QStringList playStoreReleaseVersionCodes(const QString &chosen, const PlayStoreTrack *track);
// The first reason the release cannot be sent, or none. A halt must name the running rollout's
// version codes.
std::optional<QString> playStoreReleaseProblem(const PlayStoreReleaseDraft &draft, const PlayStoreSnapshot &snapshot);

struct PlayStoreNextAction {
    enum class Kind {
        applyChanges,
        storeText,
        icon,
        phoneScreenshots,
        fullDescription,
        testRelease,
        productionRelease,
        stagedRollout,
        unansweredReviews,
        released
    };
    Kind kind = Kind::released;
    QString title;
    QString detail;
    std::optional<QString> actionTitle;

    static PlayStoreNextAction next(const PlayStoreSnapshot &snapshot, const PlayStoreDraft *draft,
                                    std::optional<int> unansweredReviewCount);
    friend bool operator==(const PlayStoreNextAction &, const PlayStoreNextAction &) = default;
};
