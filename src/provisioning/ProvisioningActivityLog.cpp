#include "provisioning/ProvisioningActivityLog.h"

#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <iterator>
#include <utility>

namespace {

struct ActivityTexts {
    Q_DECLARE_TR_FUNCTIONS(ProvisioningActivity)
};

// The history is at most a few hundred short entries; a file far larger than that is not ours.
constexpr qint64 maximumFileSize = 16 * 1024 * 1024;

const char *const kindNames[] = {"install", "addFile", "create", "regenerate", "registerDevice", "deleteLocal"};

// Each text under its key in the words of the day, which every version reads, and, when it is more
// than a verbatim name, as what it says under its stored key, which this one words when shown.
const std::pair<const char *, const char *> storedKeys[] = {
    {"title", "storedTitle"}, {"subtitle", "storedSubtitle"}, {"detail", "storedDetail"}, {"failure", "storedFailure"}};

void insertText(QJsonObject &o, const std::pair<const char *, const char *> &keys, const StoredText &text) {
    o.insert(QLatin1String(keys.first), text.text());
    if (!text.isVerbatim()) o.insert(QLatin1String(keys.second), text.toJson());
}

// What the stored key says when it is there and reads, else the words as they are.
StoredText readText(const QJsonObject &o, const std::pair<const char *, const char *> &keys, const QString &words) {
    return StoredText::fromJson(o.value(QLatin1String(keys.second))).value_or(StoredText(words));
}

QJsonObject toJson(const ProvisioningActivity &a) {
    QJsonObject o{{QStringLiteral("id"), a.id.toString(QUuid::WithoutBraces).toUpper()},
                  {QStringLiteral("date"), ProvisioningActivities::dateText(a.date)},
                  {QStringLiteral("kind"), ProvisioningActivities::rawValue(a.kind)},
                  {QStringLiteral("succeeded"), a.succeeded},
                  {QStringLiteral("account"), a.account}};
    insertText(o, storedKeys[0], a.title);
    insertText(o, storedKeys[1], a.subtitle);
    insertText(o, storedKeys[2], a.detail);
    if (a.failure) insertText(o, storedKeys[3], *a.failure);
    return o;
}

std::optional<QString> stringAt(const QJsonObject &o, const char *key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<ProvisioningActivity> fromJson(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto id = stringAt(o, "id");
    const auto date = stringAt(o, "date");
    const auto kind = stringAt(o, "kind");
    const auto title = stringAt(o, "title");
    const auto subtitle = stringAt(o, "subtitle");
    const auto detail = stringAt(o, "detail");
    const auto account = stringAt(o, "account");
    const QJsonValue succeeded = o.value(QLatin1String("succeeded"));
    const QJsonValue failure = o.value(QLatin1String("failure"));
    if (!id || !date || !kind || !title || !subtitle || !detail || !account || !succeeded.isBool() ||
        !(failure.isUndefined() || failure.isString()))
        return std::nullopt;
    ProvisioningActivity a;
    a.id = QUuid(*id);
    const auto when = ProvisioningActivities::dateFromText(*date);
    const auto k = ProvisioningActivities::kindFromRawValue(*kind);
    if (a.id.isNull() || id->size() != 36 || !when || !k) return std::nullopt;
    a.date = *when;
    a.kind = *k;
    a.title = readText(o, storedKeys[0], *title);
    a.subtitle = readText(o, storedKeys[1], *subtitle);
    a.detail = readText(o, storedKeys[2], *detail);
    a.succeeded = succeeded.toBool();
    if (failure.isString()) a.failure = readText(o, storedKeys[3], failure.toString());
    a.account = *account;
    return a;
}

} // namespace

namespace ProvisioningActivities {

QList<ProvisioningActivity::Kind> allKinds() {
    using K = ProvisioningActivity::Kind;
    return {K::install, K::addFile, K::create, K::regenerate, K::registerDevice, K::deleteLocal};
}

QString rawValue(ProvisioningActivity::Kind kind) {
    return QString::fromLatin1(kindNames[static_cast<int>(kind)]);
}

std::optional<ProvisioningActivity::Kind> kindFromRawValue(const QString &raw) {
    for (int i = 0; i < int(std::size(kindNames)); ++i)
        if (raw == QLatin1String(kindNames[i])) return static_cast<ProvisioningActivity::Kind>(i);
    return std::nullopt;
}

QString title(ProvisioningActivity::Kind kind) {
    using K = ProvisioningActivity::Kind;
    switch (kind) {
    case K::install:
        return ActivityTexts::tr("다운로드");
    case K::addFile:
        return ActivityTexts::tr("파일 추가");
    case K::create:
        return ActivityTexts::tr("생성");
    case K::regenerate:
        return ActivityTexts::tr("다시 만들기");
    case K::registerDevice:
        return ActivityTexts::tr("기기 등록");
    case K::deleteLocal:
        break;
    }
    return ActivityTexts::tr("삭제");
}

QList<ProvisioningActivity::Group> allGroups() {
    using G = ProvisioningActivity::Group;
    return {G::all, G::downloads, G::creations, G::devices, G::deletions};
}

QString rawValue(ProvisioningActivity::Group group) {
    using G = ProvisioningActivity::Group;
    switch (group) {
    case G::all:
        return QStringLiteral("전체");
    case G::downloads:
        return QStringLiteral("다운로드");
    case G::creations:
        return QStringLiteral("생성");
    case G::devices:
        return QStringLiteral("기기");
    case G::deletions:
        break;
    }
    return QStringLiteral("삭제");
}

QString title(ProvisioningActivity::Group group) {
    using G = ProvisioningActivity::Group;
    switch (group) {
    case G::all:
        return ActivityTexts::tr("전체");
    case G::downloads:
        return ActivityTexts::tr("다운로드");
    case G::creations:
        return ActivityTexts::tr("생성");
    case G::devices:
        return ActivityTexts::tr("기기");
    case G::deletions:
        break;
    }
    return ActivityTexts::tr("삭제");
}

bool includes(ProvisioningActivity::Group group, ProvisioningActivity::Kind kind) {
    using G = ProvisioningActivity::Group;
    using K = ProvisioningActivity::Kind;
    switch (group) {
    case G::all:
        return true;
    case G::downloads:
        return kind == K::install || kind == K::addFile;
    case G::creations:
        return kind == K::create || kind == K::regenerate;
    case G::devices:
        return kind == K::registerDevice;
    case G::deletions:
        break;
    }
    return kind == K::deleteLocal || kind == K::regenerate;
}

QString dateText(const QDateTime &date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<QDateTime> dateFromText(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    // Read as UTC from the start: read as local time first, an hour the clocks skip where the
    // user lives (2:30 on the night summer time begins) would be no time at all.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(day, time, Qt::UTC);
}

} // namespace ProvisioningActivities

ProvisioningActivityLog::ProvisioningActivityLog(std::optional<QString> filePath, QObject *parent)
    : QObject(parent), m_filePath(std::move(filePath)) {
    if (!m_filePath) return;
    QFile file(*m_filePath);
    if (!file.exists()) return;
    // From here on anything that does not read whole is kept aside before it is overwritten.
    m_setAsideBeforeSave = true;
    if (!file.open(QIODevice::ReadOnly)) {
        // Not an empty log: never written over (AtomicFile), and the window names it.
        UnreadableFiles::instance().note(tr("프로파일 활동 기록"), *m_filePath, SystemErrorText::describe(file));
        return;
    }
    if (file.size() > maximumFileSize) return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return;
    // Entry by entry: one that does not read is left out, the others stay. The file is still
    // kept aside before the next save, so the entry left out is not lost.
    QList<ProvisioningActivity> loaded;
    bool skipped = false;
    for (const QJsonValue &value : document.array()) {
        if (const auto entry = fromJson(value))
            loaded << *entry;
        else
            skipped = true;
    }
    m_entries = loaded;
    m_setAsideBeforeSave = skipped;
}

QString ProvisioningActivityLog::standardFilePath() {
    QString folder = AppPaths::applicationSupport();
    if (folder.isEmpty()) folder = QDir(QDir::tempPath()).filePath(QStringLiteral("Dovenrik"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("profile-activity.json"));
}

void ProvisioningActivityLog::append(const QList<ProvisioningActivity> &entries) {
    if (entries.isEmpty()) return;
    m_entries = entries + m_entries;
    if (m_entries.size() > maximumEntries) m_entries.resize(maximumEntries);
    save();
    emit entriesChanged();
}

void ProvisioningActivityLog::clear() {
    m_entries.clear();
    save();
    emit entriesChanged();
}

QList<ProvisioningActivity> ProvisioningActivityLog::filtered(ProvisioningActivity::Group group,
                                                              const QString &search) const {
    const SearchQuery text(TextRules::trimmed(search));
    QList<ProvisioningActivity> kept;
    for (const ProvisioningActivity &entry : m_entries) {
        if (!ProvisioningActivities::includes(group, entry.kind)) continue;
        if (!text.isEmpty()) {
            const QString haystack =
                QStringList{entry.title.text(), entry.subtitle.text(), entry.detail.text(), entry.account}.join(QLatin1Char(' '));
            if (!text.foundIn(haystack)) continue;
        }
        kept << entry;
    }
    return kept;
}

void ProvisioningActivityLog::save() {
    if (!m_filePath) return;
    if (m_setAsideBeforeSave) {
        // Under a name of its own: a copy kept aside on an earlier day stays as it was.
        AtomicFile::keepAside(*m_filePath);
        m_setAsideBeforeSave = false;
    }
    QJsonArray array;
    for (const ProvisioningActivity &entry : m_entries)
        array.append(toJson(entry));
    QDir().mkpath(QFileInfo(*m_filePath).absolutePath());
    // A history that cannot be saved stays in memory for this run; nothing else depends on it.
    AtomicFile::write(*m_filePath, QJsonDocument(array).toJson(QJsonDocument::Compact));
}
