#pragma once

#include "android/APKQueueJob.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// When a queued or running job keeps the Android form from switching its project's branch.
namespace APKGitGuard {

// The running job of the repository first, else the first queued one.
std::optional<APKQueueJob> findConflictingJob(const QList<APKQueueJob> &jobs, const QStringList &repositoryPaths,
                                              const QString &gradleRoot);
bool jobSharesRepository(const APKQueueJob &job, const QString &gradleRoot, const QStringList &repositoryPaths);
QString gitSwitchBlockedMessage(const APKQueueJob &job);

} // namespace APKGitGuard
