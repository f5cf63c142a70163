#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/WriteBehind.h"

#include <optional>

// The user's settings: one JSON object kept in a file, written atomically on every change.
// Values keep their JSON type across a restart (number, string, bool, array, object), which
// QSettings' INI backend would not. Keys are stored exactly as callers name them.
class Defaults : public QObject {
    Q_OBJECT
public:
    // When a change reaches the disk. Now: before the call returns, taken back when it cannot be
    // written. Behind: on a worker of the settings' own, for what changes with every key or click
    // (drafts, what was seen), so an fsync behind a busy disk never holds the window; the value is
    // the settings' at once and stays theirs when its write fails (a full disk), going out with
    // the next write that succeeds, at the latest when the settings are destroyed.
    enum class Write { Now, Behind };

    // filePath is the JSON file; a missing file is an empty store.
    explicit Defaults(QString filePath, QObject *parent = nullptr);
    // Waits for the writes behind, and tries once more the last of them if it failed.
    ~Defaults() override;

    // The program's own store under the user's config folder, created on first use.
    static Defaults &standard();
    static QString standardFilePath();

    const QString &filePath() const { return m_filePath; }
    // A folder of the program's data that belongs with these settings (drafts): under Application
    // Support for the program's own settings, beside the file for any other (a test's).
    QString dataFolder(const QString &name) const;

    bool contains(const QString &key) const { return m_values.contains(key); }
    QJsonValue value(const QString &key) const { return m_values.value(key); }
    QStringList keys() const { return m_values.keys(); }

    // Typed reads: the fallback when the key is missing or holds another type.
    QString string(const QString &key, const QString &fallback = {}) const;
    double number(const QString &key, double fallback = 0) const;
    qint64 integer(const QString &key, qint64 fallback = 0) const;
    bool boolean(const QString &key, bool fallback = false) const;
    QStringList stringList(const QString &key) const;
    std::optional<double> optionalNumber(const QString &key) const;
    std::optional<QString> optionalString(const QString &key) const;

    // Each change is written to the file at once. When that fails (a full disk), the change is
    // taken back, the file keeps what it held and the call returns false: the store never holds
    // a value the next start would not read. writeError() then says why.
    bool setValue(const QString &key, const QJsonValue &value, Write when = Write::Now);
    bool setString(const QString &key, const QString &value, Write when = Write::Now) { return setValue(key, value, when); }
    bool setNumber(const QString &key, double value, Write when = Write::Now) { return setValue(key, value, when); }
    bool setInteger(const QString &key, qint64 value, Write when = Write::Now) { return setValue(key, value, when); }
    bool setBoolean(const QString &key, bool value, Write when = Write::Now) { return setValue(key, value, when); }
    bool setStringList(const QString &key, const QStringList &value, Write when = Write::Now);
    bool remove(const QString &key, Write when = Write::Now);
    // Several changes in one write, at once: every one of them lands or none does (each key then
    // keeps its value). A null value removes its key.
    bool setValues(const QJsonObject &changes);

    // Why the last change written at once did not land, in the system's words ("디스크 공간이
    // 부족합니다"), or that the settings file could not be read.
    const QString &writeError() const { return m_writeError; }
    // The file is there but could not be read (another user's, after a run under sudo): it is
    // kept as it is and never written; the settings work from memory, every change written at
    // once is refused and every change written behind stays unsaved. unreadableReason: why.
    bool isUnreadable() const { return !m_unreadableReason.isEmpty(); }
    const QString &unreadableReason() const { return m_unreadableReason; }

    // Structured values are stored as JSON text, as the settings they replace were.
    std::optional<QJsonValue> jsonText(const QString &key) const;
    bool setJsonText(const QString &key, const QJsonValue &value);
    // The text setJsonText stores for value, for a change made with others (setValues).
    static QString jsonTextOf(const QJsonValue &value);

    // Bytes, kept apart from text: a stored string is not data. Stored as {"$data": Base64}.
    std::optional<QByteArray> data(const QString &key) const;
    bool setData(const QString &key, const QByteArray &bytes, Write when = Write::Now);
    // The value setData stores for bytes, for a change made with others (setValues).
    static QJsonValue dataValue(const QByteArray &bytes);

    // Call when a stored value cannot be decoded: its raw form is kept under key + ".unreadable"
    // before anything overwrites it, so a newer program's data is never lost to an older one. As
    // files are kept: a slot already taken is never written over (the next copy goes under
    // key + ".unreadable-2", "-3"…), and a value a slot already holds is not kept again.
    bool preserveUnreadable(const QString &key);
    // Whether key is one of those slots, not a value of the program's.
    static bool isUnreadableSlot(const QString &key);

    // Re-reads the file (tests simulate a restart with a second instance instead).
    void reload();

    // Blocks until the writes behind are done; false when the settings hold something the file
    // does not. For tests and quitting, never on a path the user waits on.
    bool flush();

    // Whether a change of key written behind failed to reach the disk (a full disk) and has not
    // since: the value is the settings' all the same and goes out with the next write that
    // succeeds. What owns the key says so on its page (unsavedChanged).
    bool isUnsaved(const QString &key) const { return m_failed.contains(key); }

signals:
    void changed(const QString &key);
    // Keys became unsaved (isUnsaved), or a write that succeeded saved them.
    void unsavedChanged();

private:
    void load();
    QByteArray fileText();
    bool save(Write when);

    QString m_filePath;
    QJsonObject m_values;
    // Each key's "name": value text as the file holds it, kept until the key changes.
    QHash<QString, QByteArray> m_written;
    // The keys changed behind since the file last held everything, and those of them whose write
    // failed.
    QSet<QString> m_behind;
    QSet<QString> m_failed;
    QString m_writeError;
    QString m_unreadableReason;
    void writtenBehind(bool allWritten);
    void saved();
    // Last: destroyed first, it waits for the writes under way. It numbers every version of the
    // file, so a write behind never replaces a later one written at once.
    WriteBehind m_writer;
};
