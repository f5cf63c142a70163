#include "storeediting/ApplyJournalFiles.h"

#include "platform/AtomicFile.h"
#include "platform/DraftFolder.h"
#include "platform/OutsideFile.h"

#include <QDir>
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

std::optional<ApplyJournal> ApplyJournalFiles::atStart(const QString &key, const std::optional<ApplyJournal> &inDraft) {
    // Never blocks a start on what stands at its name (a FIFO, a link to a device).
    const OutsideFile::Result file = OutsideFile::read(pathOf(key), largestJournalFile);
    if (file.status != OutsideFile::Status::ok) return inDraft;
    const QJsonObject json = QJsonDocument::fromJson(file.bytes).object();
    if (json.value(endedKey).toBool()) {
        m_kept.insert(key, std::nullopt);
        return std::nullopt;
    }
    const std::optional<ApplyJournal> journal = ApplyJournal::fromJson(json);
    if (!journal) return inDraft;
    m_kept.insert(key, journal);
    return journal->resumed();
}

bool ApplyJournalFiles::keep(const QString &key, const std::optional<ApplyJournal> &journal, QString *error) {
    const auto kept = m_kept.constFind(key);
    if (kept == m_kept.constEnd() ? !journal : *kept == journal) {
        m_unwritten.remove(key);
        return true;
    }
    const QByteArray bytes =
        QJsonDocument(journal ? journal->toJson() : QJsonObject{{endedKey, true}}).toJson(QJsonDocument::Compact);
    if (!QDir().mkpath(m_folder) || !AtomicFile::write(pathOf(key), bytes, error)) {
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

} // namespace StoreEditing
