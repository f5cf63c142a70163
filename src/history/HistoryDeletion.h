#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// A delete the user asked for in the detail pane and has not confirmed yet. Deleting from the
// history never removes the built artifacts; the log and the archive go only when chosen.
struct PendingDelete {
    QUuid recordID;
    bool deletesLog = false;
    QString archivePath; // the record's archive when it still exists where builds keep theirs, else empty

    bool operator==(const PendingDelete &) const = default;

    enum class Role { normal, destructive, cancel };
    enum class Choice { cancel, confirm, confirmWithArchive };
    struct Action {
        QString title;
        Role role;
        Choice choice;
    };

    static QString title(const std::optional<PendingDelete> &pending);
    static QString message(const std::optional<PendingDelete> &pending);
    QList<Action> actions() const;
};
