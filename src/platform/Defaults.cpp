#include "platform/Defaults.h"

#include "platform/AtomicFile.h"
#include "platform/JsonReader.h"
#include "platform/GuiThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cmath>

Q_LOGGING_CATEGORY(lcDefaults, "dovenrik.defaults")

Defaults::Defaults(QString filePath, QObject *parent) : QObject(parent), m_filePath(std::move(filePath)) {
    load();
}

QString Defaults::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/defaults.json");
}

Defaults &Defaults::standard() {
    // Owned by the application object so it is destroyed with it, never after.
    static Defaults *instance = new Defaults(standardFilePath(), QCoreApplication::instance());
    return *instance;
}

void Defaults::load() {
    m_values = {};
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDefaults) << "cannot read settings" << m_filePath << file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // Keep the unreadable file beside the new one instead of overwriting the user's settings.
        const QString aside = m_filePath + QStringLiteral(".unreadable");
        QFile::remove(aside);
        QFile::copy(m_filePath, aside);
        qCWarning(lcDefaults) << "settings file unreadable, kept as" << aside;
        return;
    }
    m_values = doc.object();
}

void Defaults::reload() {
    DOVENRIK_ASSERT_GUI_THREAD();
    load();
}

bool Defaults::save() {
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    const QByteArray bytes = QJsonDocument(m_values).toJson(QJsonDocument::Indented);
    QString error;
    if (AtomicFile::write(m_filePath, bytes, &error, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    qCWarning(lcDefaults) << "cannot write settings" << m_filePath << error;
    return false;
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

bool Defaults::setValue(const QString &key, const QJsonValue &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (value.isUndefined() || value.isNull())
        return remove(key);
    if (m_values.contains(key) && m_values.value(key) == value)
        return true;
    const QJsonObject before = m_values;
    m_values.insert(key, value);
    if (!save()) {
        m_values = before;
        return false;
    }
    emit changed(key);
    return true;
}

bool Defaults::setStringList(const QString &key, const QStringList &value) {
    return setValue(key, QJsonArray::fromStringList(value));
}

bool Defaults::remove(const QString &key) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!m_values.contains(key))
        return true;
    const QJsonObject before = m_values;
    m_values.remove(key);
    if (!save()) {
        m_values = before;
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

bool Defaults::setJsonText(const QString &key, const QJsonValue &value) {
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    text = text.mid(1, text.size() - 2); // strip the wrapping array
    return setString(key, QString::fromUtf8(text));
}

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

bool Defaults::setData(const QString &key, const QByteArray &bytes) {
    return setValue(key, QJsonObject{{QStringLiteral("$data"), QString::fromLatin1(bytes.toBase64())}});
}

bool Defaults::preserveUnreadable(const QString &key) {
    if (!m_values.contains(key))
        return true;
    return setValue(key + QStringLiteral(".unreadable"), m_values.value(key));
}
