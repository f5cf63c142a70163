#pragma once

#include "play/PlayStoreModel.h"
#include "platform/AppNotifications.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

Q_DECLARE_METATYPE(PlayStoreReleaseDraft)

// The Google Play window's requests to its page, posted as the "PlayStoreRelease.action"
// notification: a section or panel that needs a confirmation or the plan popover names the
// action under "object" ("saveAndReview", "tray", "release" with the draft under "draft"), and
// the page that shows the window answers. A section needs no pointer to the page that hosts it.
// Posted and handled on the GUI thread.
namespace PlayStoreReleaseActions {

inline const QString saveAndReview = QStringLiteral("saveAndReview");
inline const QString tray = QStringLiteral("tray");
inline const QString release = QStringLiteral("release");
inline const QString objectKey = QStringLiteral("object");
inline const QString draftKey = QStringLiteral("draft");

inline void post(const QString &action, QVariantMap userInfo = {}) {
    userInfo.insert(objectKey, action);
    AppNotifications::instance().post(QStringLiteral("PlayStoreRelease.action"), userInfo);
}

inline void postRelease(const PlayStoreReleaseDraft &draft) {
    post(release, {{draftKey, QVariant::fromValue(draft)}});
}

} // namespace PlayStoreReleaseActions
