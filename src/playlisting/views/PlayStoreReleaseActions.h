#pragma once

#include "play/PlayStoreModel.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

Q_DECLARE_METATYPE(PlayStoreReleaseDraft)

// The Google Play window's requests to its page: a section or panel that needs a confirmation or
// the plan popover posts an action here ("saveAndReview", "tray", "release" with the draft under
// "draft") and the page that shows the window answers. One channel for the whole process, so a
// section needs no pointer to the page that hosts it. Posted and handled on the GUI thread.
class PlayStoreReleaseActions : public QObject {
    Q_OBJECT
public:
    static PlayStoreReleaseActions &instance();
    static void post(const QString &action, const QVariantMap &userInfo = {}) {
        emit instance().posted(action, userInfo);
    }
    static void postRelease(const PlayStoreReleaseDraft &draft) {
        post(release, {{draftKey, QVariant::fromValue(draft)}});
    }

    static inline const QString saveAndReview = QStringLiteral("saveAndReview");
    static inline const QString tray = QStringLiteral("tray");
    static inline const QString release = QStringLiteral("release");
    static inline const QString draftKey = QStringLiteral("draft");

signals:
    void posted(const QString &action, const QVariantMap &userInfo);

private:
    PlayStoreReleaseActions() = default;
};
