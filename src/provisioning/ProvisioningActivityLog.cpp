#include "provisioning/ProvisioningActivityLog.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/IsoDate.h"
#include "platform/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iterator>

namespace {

// The history is a few hundred short entries; a file far larger than that is not ours.
constexpr qint64 maximumFileSize = 16 * 1024 * 1024;

QJsonObject toJson(const ProvisioningActivity &a) {
    QJsonObject o{{QStringLiteral("id"), a.id.toString(QUuid::WithoutBraces).toUpper()},
                  {QStringLiteral("date"), IsoDate::toJson(IsoDate::fromDateTime(a.date))},
                  {QStringLiteral("kind"), ProvisioningActivities::rawValue(a.kind)},
                  {QStringLiteral("title"), a.title},
                  {QStringLiteral("subtitle"), a.subtitle},
                  {QStringLiteral("detail"), a.detail},
                  {QStringLiteral("succeeded"), a.succeeded},
                  {QStringLiteral("account"), a.account}};
    if (a.failure)
        o.insert(QStringLiteral("failure"), *a.failure);
    return o;
}

std::optional<ProvisioningActivity> fromJson(const QJsonObject &object) {
    JsonReader r(object);
    ProvisioningActivity a;
    a.id = QUuid(r.requiredString(u"id"));
    const auto date = IsoDate::fromJson(object.value(QStringLiteral("date")));
    const auto kind = ProvisioningActivities::kindFromRawValue(r.requiredString(u"kind"));
    a.title = r.requiredString(u"title");
    a.subtitle = r.requiredString(u"subtitle");
    a.detail = r.requiredString(u"detail");
    a.succeeded = r.requiredBool(u"succeeded");
    a.failure = r.optionalString(u"failure");
    a.account = r.requiredString(u"account");
    if (!r.ok() || a.id.isNull() || !date || !kind)
        return std::nullopt;
    a.date = IsoDate::toDateTime(*date);
    a.kind = *kind;
    return a;
}

const char *const kindNames[] = {"install", "addFile", "create", "regenerate", "registerDevice", "deleteLocal"};

} // namespace

namespace ProvisioningActivities {

QString rawValue(ProvisioningActivity::Kind kind) {
    return QString::fromLatin1(kindNames[static_cast<int>(kind)]);
}

std::optional<ProvisioningActivity::Kind> kindFromRawValue(const QString &raw) {
    for (int i = 0; i < int(std::size(kindNames)); ++i)
        if (raw == QLatin1String(kindNames[i]))
            return static_cast<ProvisioningActivity::Kind>(i);
    return std::nullopt;
}

} // namespace ProvisioningActivities

ProvisioningActivityLog::ProvisioningActivityLog(std::optional<QString> filePath, QObject *parent)
    : QObject(parent), m_filePath(std::move(filePath)) {
    if (!m_filePath)
        return;
    QFile file(*m_filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumFileSize)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // A damaged entry is left out; the rest of the history stays readable.
    for (const QJsonValue &value : document.array())
        if (auto entry = fromJson(value.toObject()))
            m_entries << *entry;
    if (m_entries.size() > maximumEntries)
        m_entries.resize(maximumEntries);
}

QString ProvisioningActivityLog::standardFilePath() {
    QString folder = AppPaths::applicationSupport();
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("profile-activity.json"));
}

void ProvisioningActivityLog::append(const QList<ProvisioningActivity> &entries) {
    if (entries.isEmpty())
        return;
    m_entries = entries + m_entries;
    if (m_entries.size() > maximumEntries)
        m_entries.resize(maximumEntries);
    save();
    emit entriesChanged();
}

void ProvisioningActivityLog::save() const {
    if (!m_filePath)
        return;
    QJsonArray array;
    for (const ProvisioningActivity &entry : m_entries)
        array.append(toJson(entry));
    QDir().mkpath(QFileInfo(*m_filePath).absolutePath());
    // A history that cannot be saved stays in memory for this run; nothing else depends on it.
    AtomicFile::write(*m_filePath, QJsonDocument(array).toJson(QJsonDocument::Compact));
}
