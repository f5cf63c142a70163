#pragma once

#include <QString>

// The settings the App Store editor keeps.
namespace StoreReleaseSettings {
inline const QString autoCheck = QStringLiteral("Dovenrik.store.autoCheck");
inline const QString selectedAppID = QStringLiteral("Dovenrik.store.selectedAppID");
inline const QString drafts = QStringLiteral("Dovenrik.store.drafts");
inline const QString history = QStringLiteral("Dovenrik.store.history");
inline const QString seenReviews = QStringLiteral("Dovenrik.store.seenReviews");
inline const QString knownReviews = QStringLiteral("Dovenrik.store.knownReviews");
inline const QString replyDrafts = QStringLiteral("Dovenrik.store.replyDrafts");
// Seconds between two checks for new reviews.
inline constexpr int reviewCheckSeconds = 300;
} // namespace StoreReleaseSettings
