#include "storeediting/ApplyJournalFiles.h"

#include "platform/AtomicFile.h"
#include "platform/DraftFolder.h"
#include "platform/OffThreadTask.h"
#include "platform/OutsideFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace StoreEditing {

namespace {

const QString endedKey = QStringLiteral("ended");
// A journal names a few requests per language or entry: anything far larger is not one of ours.
constexpr qint64 largestJournalFile = 16 * 1024 * 1024;

} // namespace

ApplyJournalFiles::ApplyJournalFiles(QString folder) : m_folder(std::move(folder)) {}

QString ApplyJournalFiles::pathOf(const QString &key) const {
    return QDir(m_folder).filePath(DraftFolder::fileName(key) + QStringLiteral(".journal"));
}

ApplyJournalFiles::OnDisk ApplyJournalFiles::read(const QString &path) {
    // The program writes a record over a link, never through it: one standing there is not its own.
    if (QFileInfo(path).isSymLink()) return {};
    const OutsideFile::Result file = OutsideFile::read(path, largestJournalFile);
    if (file.status == OutsideFile::Status::missing) return {};
    if (file.status != OutsideFile::Status::ok) return {OnDisk::Kind::damaged, std::nullopt};
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes);
    const QJsonObject json = document.object();
    if (document.isObject() && json.value(endedKey).toBool()) return {OnDisk::Kind::ended, std::nullopt};
    const std::optional<ApplyJournal> journal = ApplyJournal::fromJson(json);
    if (!journal) return {OnDisk::Kind::damaged, std::nullopt};
    return {OnDisk::Kind::journal, journal};
}

OffThreadTask<ApplyJournalFiles::OnDisk> ApplyJournalFiles::readOffThread(const QString &key) const {
    return runOffThread([path = pathOf(key)] { return read(path); });
}

ApplyJournalFiles::AtStart ApplyJournalFiles::atStart(const QString &key, const std::optional<ApplyJournal> &inDraft) {
    return atStart(key, read(pathOf(key)), inDraft);
}

ApplyJournalFiles::AtStart ApplyJournalFiles::atStart(const QString &key, const OnDisk &onDisk,
                                                      const std::optional<ApplyJournal> &inDraft) {
    switch (onDisk.kind) {
    case OnDisk::Kind::none:
        m_kept.insert(key, std::nullopt);
        return {inDraft, std::nullopt};
    case OnDisk::Kind::ended:
        m_kept.insert(key, std::nullopt);
        return {};
    case OnDisk::Kind::journal:
        m_kept.insert(key, onDisk.journal);
        return {onDisk.journal->resumed(), std::nullopt};
    case OnDisk::Kind::damaged:
        break;
    }
    // Kept as it is before anything is written over it; the next journal of the key replaces it.
    const QString path = pathOf(key);
    const std::optional<QString> aside =
        QFileInfo(path).isFile() ? AtomicFile::keepAside(path) : std::optional<QString>();
    // An apply may have been under way: what it sent is found on the store, whatever the draft
    // holds of it.
    ApplyJournal unknown = inDraft ? inDraft->resumed() : ApplyJournal{QDateTime::currentDateTimeUtc(), {}, {}, {}};
    unknown.unread = true;
    // What stands at the name is no journal; the next keep() writes one in its place.
    m_kept.insert(key, ApplyJournal{});
    return {unknown, aside.value_or(path)};
}

bool ApplyJournalFiles::keep(const QString &key, const std::optional<ApplyJournal> &journal, QString *error) {
    const auto kept = m_kept.constFind(key);
    if (kept == m_kept.constEnd() || *kept == journal) {
        m_unwritten.remove(key);
        return true;
    }
    const QByteArray bytes =
        QJsonDocument(journal ? journal->toJson() : QJsonObject{{endedKey, true}}).toJson(QJsonDocument::Compact);
    if (!QDir().mkpath(m_folder) || !AtomicFile::writeRecord(pathOf(key), bytes, error)) {
        m_unwritten.insert(key);
        return false;
    }
    m_kept.insert(key, journal);
    m_unwritten.remove(key);
    return true;
}

QString ApplyJournalFiles::unwrittenText() {
    return tr("적용 기록을 디스크에 쓰지 못해, 다음 요청을 보내기 전에 적용을 멈췄습니다. 디스크 공간과 데이터 폴더의 "
              "권한을 확인한 뒤 다시 적용하세요.");
}

QString ApplyJournalFiles::damagedText(const QString &keptAt) {
    return tr("적용 기록을 읽지 못해 %1 에 따로 두었습니다. 끝나지 않은 적용이 있었을 수 있어, 스토어에 있는 것으로 "
              "확인했습니다.")
        .arg(QDir::toNativeSeparators(keptAt));
}

} // namespace StoreEditing
