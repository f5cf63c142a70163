#include "platform/Defaults.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/JsonReader.h"
#include "platform/GuiThread.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcDefaults, "dovenrik.defaults")

Defaults::Defaults(QString filePath, QObject *parent)
    : QObject(parent), m_filePath(std::move(filePath)),
      m_writer(QStringLiteral("Settings"), QFileDevice::ReadOwner | QFileDevice::WriteOwner) {
    connect(&m_writer, &WriteBehind::written, this, &Defaults::writtenBehind);
    load();
}

Defaults::~Defaults() {
    if (!flush()) save(Write::Now);
}

bool Defaults::flush() {
    // Nothing goes to a file that could not be read: what changed behind stays unsaved.
    if (isUnreadable()) return m_failed.isEmpty();
    return m_writer.flush();
}

QString Defaults::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/defaults.json");
}

QString Defaults::dataFolder(const QString &name) const {
    return m_filePath == standardFilePath() ? QDir(AppPaths::applicationSupport()).filePath(name)
                                            : QFileInfo(m_filePath).dir().filePath(name);
}

Defaults &Defaults::standard() {
    // Owned by the application object so it is destroyed with it, never after.
    static Defaults *instance = new Defaults(standardFilePath(), QCoreApplication::instance());
    return *instance;
}

void Defaults::load() {
    m_values = {};
    m_written.clear();
    m_unreadableReason.clear();
    QFile file(m_filePath);
    if (!file.exists())
        return;
    // A file that is there but cannot be read is not an empty one: the settings work from memory
    // and never write over it (save), and the window says so.
    const auto unreadable = [&] {
        m_unreadableReason = SystemErrorText::describe(file);
        qCWarning(lcDefaults) << "cannot read settings" << m_filePath << m_unreadableReason;
        UnreadableFiles::instance().note(tr("설정"), m_filePath, m_unreadableReason);
    };
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable();
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        unreadable();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // Kept beside the new one instead of overwriting the user's settings; an earlier copy of
        // another unreadable file stays too.
        const std::optional<QString> aside = AtomicFile::keepAside(m_filePath);
        qCWarning(lcDefaults) << "settings file unreadable, kept as" << aside.value_or(QStringLiteral("(nothing)"));
        // Should that copy have failed, the first write tries again before it replaces the file.
        if (!aside) m_writer.keepAsideBeforeWriting(m_filePath);
        return;
    }
    m_values = doc.object();
}

void Defaults::reload() {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_writer.flush();
    load();
}

QByteArray Defaults::fileText() {
    // The file is put together from each key's text as last written: a change writes its own
    // value out, not every list the settings hold (the reviews seen of every app), so a key typed
    // in a reply costs what that reply costs. One key a line, in the object's order.
    QByteArray bytes = "{\n";
    const QStringList keys = m_values.keys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        auto written = m_written.find(keys.at(i));
        if (written == m_written.end()) {
            const QByteArray whole = QJsonDocument(QJsonObject{{keys.at(i), m_values.value(keys.at(i))}})
                                         .toJson(QJsonDocument::Compact);
            written = m_written.insert(keys.at(i), whole.sliced(1, whole.size() - 2));
        }
        bytes += "    " + *written + (i + 1 < keys.size() ? ",\n" : "\n");
    }
    bytes += "}\n";
    return bytes;
}

bool Defaults::save(Write when) {
    if (isUnreadable()) {
        // The file the program could not read stays as it was found: a change written at once is
        // refused, one written behind stays the settings' and unsaved.
        m_writeError = tr("설정 파일을 읽을 수 없습니다: %1").arg(m_unreadableReason);
        if (when == Write::Now) return false;
        if (m_failed != m_behind) {
            m_failed = m_behind;
            emit unsavedChanged();
        }
        return true;
    }
    QByteArray bytes = fileText();
    if (when == Write::Now) {
        if (!m_writer.writeNow(m_filePath, bytes, &m_writeError)) return false;
        m_writeError.clear();
        // The file holds every value now, those written behind too.
        saved();
        return true;
    }
    m_writer.write(m_filePath, [bytes = std::move(bytes)] { return std::optional<QByteArray>(bytes); });
    return true;
}

void Defaults::writtenBehind(bool allWritten) {
    if (!allWritten) {
        // Said by the page that owns the keys, in the system's words.
        m_writeError = m_writer.lastError();
        if (m_failed == m_behind) return;
        m_failed = m_behind;
        emit unsavedChanged();
        return;
    }
    // A later write may still wait: what it carries is not on disk before it is done.
    if (m_writer.isIdle()) saved();
}

void Defaults::saved() {
    m_behind.clear();
    if (m_failed.isEmpty()) return;
    m_failed.clear();
    emit unsavedChanged();
}

QString Defaults::string(const QString &key, const QString &fallback) const {
    return JsonReader(m_values).text(key, fallback);
}

double Defaults::number(const QString &key, double fallback) const {
    return JsonReader(m_values).lenientNumber(key).value_or(fallback);
}

qint64 Defaults::integer(const QString &key, qint64 fallback) const {
    // A stored fraction reads as its whole part, as a setting written as a number always has.
    const std::optional<double> d = JsonReader(m_values).lenientNumber(key);
    if (!d || !std::isfinite(*d) || *d < -9.2e18 || *d > 9.2e18)
        return fallback;
    return static_cast<qint64>(*d);
}

bool Defaults::boolean(const QString &key, bool fallback) const { return JsonReader(m_values).flag(key, fallback); }

QStringList Defaults::stringList(const QString &key) const { return JsonReader(m_values).textList(key); }

std::optional<double> Defaults::optionalNumber(const QString &key) const {
    return JsonReader(m_values).lenientNumber(key);
}

std::optional<QString> Defaults::optionalString(const QString &key) const {
    return JsonReader(m_values).lenientString(key);
}

bool Defaults::setValue(const QString &key, const QJsonValue &value, Write when) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (value.isUndefined() || value.isNull())
        return remove(key, when);
    if (m_values.contains(key) && m_values.value(key) == value)
        return true;
    // Only the key's old value is kept for taking the change back: a copy of the whole object
    // would make the insert copy every value the settings hold.
    const std::optional<QJsonValue> before =
        m_values.contains(key) ? std::optional<QJsonValue>(m_values.value(key)) : std::nullopt;
    m_values.insert(key, value);
    m_written.remove(key);
    if (when == Write::Behind) m_behind.insert(key);
    if (!save(when)) {
        if (before)
            m_values.insert(key, *before);
        else
            m_values.remove(key);
        m_written.remove(key);
        return false;
    }
    emit changed(key);
    return true;
}

bool Defaults::setValues(const QJsonObject &changes) {
    DOVENRIK_ASSERT_GUI_THREAD();
    // What each changed key held, to take the whole change back when it cannot be written.
    QHash<QString, std::optional<QJsonValue>> before;
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        const QString &key = it.key();
        const QJsonValue value = it.value();
        const bool removing = value.isNull() || value.isUndefined();
        if (removing ? !m_values.contains(key) : m_values.contains(key) && m_values.value(key) == value)
            continue;
        before.insert(key, m_values.contains(key) ? std::optional<QJsonValue>(m_values.value(key)) : std::nullopt);
        if (removing)
            m_values.remove(key);
        else
            m_values.insert(key, value);
        m_written.remove(key);
    }
    if (before.isEmpty())
        return true;
    if (!save(Write::Now)) {
        for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
            if (it.value())
                m_values.insert(it.key(), *it.value());
            else
                m_values.remove(it.key());
            m_written.remove(it.key());
        }
        return false;
    }
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        emit changed(it.key());
    return true;
}

bool Defaults::setStringList(const QString &key, const QStringList &value, Write when) {
    return setValue(key, QJsonArray::fromStringList(value), when);
}

bool Defaults::remove(const QString &key, Write when) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!m_values.contains(key))
        return true;
    const QJsonValue before = m_values.value(key);
    m_values.remove(key);
    m_written.remove(key);
    if (when == Write::Behind) m_behind.insert(key);
    if (!save(when)) {
        m_values.insert(key, before);
        return false;
    }
    emit changed(key);
    return true;
}

std::optional<QJsonValue> Defaults::jsonText(const QString &key) const {
    const QJsonValue v = m_values.value(key);
    if (!v.isString())
        return std::nullopt;
    const QByteArray text = v.toString().toUtf8();
    // QJsonDocument only parses objects and arrays; wrap to read any JSON value.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().first();
}

QString Defaults::jsonTextOf(const QJsonValue &value) {
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    text = text.mid(1, text.size() - 2); // strip the wrapping array
    return QString::fromUtf8(text);
}

bool Defaults::setJsonText(const QString &key, const QJsonValue &value) { return setString(key, jsonTextOf(value)); }

std::optional<QByteArray> Defaults::data(const QString &key) const {
    const QJsonValue v = m_values.value(key);
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    const QJsonValue encoded = o.value(QLatin1String("$data"));
    if (o.size() != 1 || !encoded.isString())
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(encoded.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

QJsonValue Defaults::dataValue(const QByteArray &bytes) {
    return QJsonObject{{QStringLiteral("$data"), QString::fromLatin1(bytes.toBase64())}};
}

bool Defaults::setData(const QString &key, const QByteArray &bytes, Write when) { return setValue(key, dataValue(bytes), when); }

namespace {

const QString unreadableSuffix = QStringLiteral(".unreadable");
// As many as the kept-aside copies of a file.
constexpr int unreadableSlots = 1000;

QString unreadableSlot(const QString &key, int n) {
    return key + unreadableSuffix + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
}

} // namespace

bool Defaults::preserveUnreadable(const QString &key) {
    if (!m_values.contains(key))
        return true;
    const QJsonValue raw = m_values.value(key);
    for (int n = 1; n <= unreadableSlots; ++n) {
        const QString slot = unreadableSlot(key, n);
        if (!m_values.contains(slot)) return setValue(slot, raw);
        if (m_values.value(slot) == raw) return true;
    }
    return false;
}

bool Defaults::isUnreadableSlot(const QString &key) {
    const qsizetype at = key.lastIndexOf(unreadableSuffix);
    if (at < 0) return false;
    const QStringView rest = QStringView(key).sliced(at + unreadableSuffix.size());
    if (rest.isEmpty()) return true;
    return rest.size() > 1 && rest.front() == u'-' &&
           std::all_of(rest.begin() + 1, rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
