#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The folder where a store editor keeps the images it is about to upload: one folder per staged
// image, named by a fresh UUID. Paths come back from stored drafts, so a discard removes only a
// UUID-named folder lying directly inside the staging folder, judged on canonical paths; any
// other path (a settings file edited by hand, a link out of the folder) is left alone.
class StagingFolder {
public:
    explicit StagingFolder(QString root) : m_root(std::move(root)) {}

    const QString &root() const { return m_root; }
    // A new empty UUID-named folder inside the root (created with the root when missing).
    std::optional<QString> makeItemFolder() const;
    // The UUID-named folder directly inside the root that holds path, when there is one.
    std::optional<QString> itemFolderOf(const QString &path) const;
    // Removes the item folders of these paths; returns how many folders were removed.
    int discard(const QStringList &paths) const;
    // Removes every item folder that holds none of these paths, by the same rules: what no draft
    // holds any more (a draft that went, a program that ended before it could discard). A folder
    // whose name one of namedIn spells stays too: those are the raw bytes of drafts the program
    // could not read and kept aside, whose pictures stay theirs. Returns how many folders were
    // removed.
    int discardAllExcept(const QStringList &keptPaths, const QList<QByteArray> &namedIn = {}) const;
    // Orders dropped files as a file manager lists their names, so images are staged in the
    // order the user sees them: digit runs by value ("a2.png" before "a10.png"), the rest by the
    // user's language without regard to case.
    static void sortAsListed(QStringList &paths);

private:
    QString m_root;
};
