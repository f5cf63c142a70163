#pragma once

#include <QObject>
#include <QString>

// The App Store editor's requests to its window: pages that need a confirmation, the new-version
// sheet or the plan popover post an action id here ("submit", "release", "newVersion", "tray")
// and the window that shows the editor opens it. One channel for the whole process, so a page
// needs no pointer to the window that hosts it.
class StoreReleaseActions : public QObject {
    Q_OBJECT
public:
    static StoreReleaseActions &instance();
    static void post(const QString &action) { emit instance().posted(action); }

    static inline const QString submit = QStringLiteral("submit");
    static inline const QString release = QStringLiteral("release");
    static inline const QString newVersion = QStringLiteral("newVersion");
    static inline const QString tray = QStringLiteral("tray");

signals:
    void posted(const QString &action);

private:
    StoreReleaseActions() = default;
};
