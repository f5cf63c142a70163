#pragma once

#include "store/StoreDraft.h"
#include "store/StoreListing.h"
#include "store/StoreSync.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The pure rules over one version listing and its draft: the dashboard's next step, what blocks
// a submission, a build change or a new version, the next version number, and the checklist.

struct StoreNextAction {
    enum class Kind {
        createVersion,
        applyChanges,
        fillWhatsNew,
        attachBuild,
        waitForBuild,
        submit,
        rejected,
        inReview,
        release
    };
    Kind kind = Kind::createVersion;
    QString title;
    QString detail;
    std::optional<QString> actionTitle;
    friend bool operator==(const StoreNextAction &, const StoreNextAction &) = default;
};

namespace StoreRules {

// The states in which the version's listing can still be changed and sent for review.
bool isSubmittable(const StoreVersionState &state);
StoreNextAction nextAction(const StoreSnapshot *snapshot, const StoreDraft *draft, const QDateTime &now);
std::optional<QString> submitBlocker(const StoreSnapshot &snapshot, const StoreSync::Plan *plan);
std::optional<QString> attachBlocker(const StoreBuild &build, const StoreSnapshot &snapshot);
std::optional<QString> newVersionBlockedMessage(const QList<StoreVersion> &versions, const QString &platform);
QString suggestedNextVersion(const QList<StoreVersion> &versions, const QString &platform);
std::optional<QString> validateVersionString(const QString &text, const QList<StoreVersion> &versions,
                                             const QString &platform);

// Always six items, in the order the editor shows them.
QList<StoreSync::Check> checklist(const StoreSnapshot &snapshot, const StoreDraft *draft);
bool isTextBlank(const StoreSnapshot &snapshot, StoreField field, const StoreLocale &locale, const StoreDraft *draft);
bool lacksScreenshots(const StoreSnapshot &snapshot, const StoreLocale &locale);
// Whole hours from one date to a later one; never negative.
qint64 elapsedHours(const QDateTime &from, const QDateTime &to);

} // namespace StoreRules
