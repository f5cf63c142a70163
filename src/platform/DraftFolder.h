#pragma once

#include "platform/WriteBehind.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Drafts kept one file per key in a folder of their own (the App Store's by version, TestFlight's
// by app): a key typed in a draft rewrites that draft's file only, whole and atomically, behind
// the caller (WriteBehind), and the settings never carry every draft ever made.
class DraftFolder {
public:
    // queueName: the name of the writer's thread.
    DraftFolder(QString folder, const QString &queueName);

    const QString &folder() const { return m_folder; }

    // The file a key's draft is kept in: the key with every character but letters, digits, "-"
    // and "_" percent-encoded, so no key from outside names another folder or file. A name too
    // long for the file system, with the room its temporary and kept-aside copies need, is
    // "long~" and the key's SHA-256 in hex instead: a fixed length, "~" being one character the
    // encoding never leaves.
    static QString fileName(const QString &key);

    struct File {
        QString name;
        // The key the name spells; none for a hashed name, whose key only its content tells.
        std::optional<QString> key;
        // None when the file cannot be read or is far larger than a draft.
        std::optional<QByteArray> bytes;
    };
    // Every file whose name this folder could have given.
    QList<File> files() const;
    // A key's file; none when it does not exist or cannot be read (see unreadable).
    std::optional<QByteArray> read(const QString &key) const;
    // Whether a key's file exists.
    bool holds(const QString &key) const;
    // A file that cannot be read as a draft (a newer program's, a damaged one) stays as it is
    // until its key is written again, and is kept aside (its name plus ".unreadable") before.
    void unreadable(const QString &fileName);
    // The bytes of every copy kept aside so far (a draft's name plus ".unreadable" or
    // ".unreadable-N"), of this run and earlier ones.
    QList<QByteArray> keptAside() const;

    // What to keep for key, put together on the writer's thread; none removes the key's file.
    void write(const QString &key, WriteBehind::Content content);
    bool flush() { return m_writer.flush(); }
    bool isIdle() const { return m_writer.isIdle(); }
    // Announces each end of the writer's work (WriteBehind::written).
    WriteBehind &writer() { return m_writer; }

private:
    QString m_folder;
    WriteBehind m_writer;
};
