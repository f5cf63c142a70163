#include "jobs/JobQueueFile.h"

#include "history/BuildHistoryStore.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobQueueContext.h"
#include "platform/AtomicFile.h"
#include "platform/JsonReader.h"
#include "platform/OffThreadTask.h"
#include "platform/SafePath.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQueueFile, "dovenrik.queue")

namespace {
std::optional<QUuid> canonicalUuid(const QString &text) {
    if (!SafePath::isCanonicalUuid(text)) return std::nullopt;
    return QUuid::fromString(text);
}

} // namespace

// The progress lines are written twice: as the words of the day under "progressLines", which
// every version reads, and as what they say under "storedProgressLines", which this one words
// in the display language when it shows them.
QJsonObject JobQueueFile::PersistedJob::toJson() const {
    return QJsonObject{{QStringLiteral("recordID"), BuildRecord::idText(recordID)},
                       {QStringLiteral("createdAt"), BuildHistoryStore::dateText(createdAt)},
                       {QStringLiteral("progressLines"), QJsonArray::fromStringList(StoredText::texts(progressLines))},
                       {QStringLiteral("storedProgressLines"), StoredText::listToJson(progressLines)}};
}

std::optional<JobQueueFile::PersistedJob> JobQueueFile::PersistedJob::fromJson(const QJsonValue &json) {
    if (!json.isObject()) return std::nullopt;
    JsonReader r(json.toObject());
    const auto id = r.requiredParsed<QUuid>(u"recordID", &canonicalUuid);
    // queue.json is written and read with the history's date form, like history.jsonl beside it.
    const auto date = r.requiredParsed<IsoDate::Micros>(u"createdAt", &BuildHistoryStore::parseDate);
    const QStringList words = r.requiredStringList(u"progressLines");
    if (!id || !date) return std::nullopt;
    const QList<StoredText> lines = StoredText::listFromJson(r.value(u"storedProgressLines"), words);
    return r.finish(PersistedJob{*id, *date, lines}, nullptr);
}

JobQueueFile::JobQueueFile(JobQueueContext &context, const JobHistoryWriter &history)
    : m_context(context), m_history(history) {}

JobQueueFile::~JobQueueFile() = default;

QString JobQueueFile::path() const {
    const BuildHistoryStore *history = m_history.history();
    return history ? history->directory() + QStringLiteral("/queue.json") : QString();
}

QList<JobQueueFile::PersistedJob> JobQueueFile::persistedJobs(const QList<IPAJob> &jobs) {
    QList<PersistedJob> out;
    for (const IPAJob &j : jobs)
        if (IPAJobStatuses::isFinished(j.status) && j.historyRecordID)
            out << PersistedJob{*j.historyRecordID, j.createdAt, j.progressLines};
    if (out.size() > 50) out = out.mid(out.size() - 50);
    return out;
}

QList<JobQueueFile::PersistedJob> JobQueueFile::read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // There but not readable: never written over (AtomicFile), and the window names it.
        if (file.exists())
            UnreadableFiles::instance().note(QCoreApplication::translate("JobQueueFile", "작업 목록"), path,
                                             SystemErrorText::describe(file));
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isArray()) return {};
    QList<PersistedJob> out;
    for (const QJsonValue &entry : doc.array()) {
        const auto job = PersistedJob::fromJson(entry);
        if (!job) return {};
        out << *job;
    }
    return out;
}

void JobQueueFile::startSaving() {
    m_lastPersisted = persistedJobs(m_context.queue.jobs());
    connect(&m_context.queue, &IPAJobQueue::jobsChanged, this, &JobQueueFile::changed);
}

// A debounce alone would never end while the queue changes more often than it lasts (a running
// build's phase and messages): the deadline set by the first change waiting ends it.
void JobQueueFile::changed() {
    if (m_debounce) m_debounce->cancel();
    m_debounce = m_context.timers->after(std::chrono::milliseconds(m_context.queue.persistDebounceMs), this,
                                         [this] { save(); });
    if (!m_deadline || !m_deadline->isPending())
        m_deadline = m_context.timers->after(std::chrono::milliseconds(m_context.queue.persistMaxDelayMs), this,
                                             [this] { save(); });
}

void JobQueueFile::save() {
    if (m_debounce) m_debounce->cancel();
    if (m_deadline) m_deadline->cancel();
    if (!m_history.history()) return;
    const QList<PersistedJob> list = persistedJobs(m_context.queue.jobs());
    if (list == m_lastPersisted) return;
    m_lastPersisted = list;
    write(list, false);
}

void JobQueueFile::write(const QList<PersistedJob> &list, bool wait) {
    const QString file = path();
    if (file.isEmpty()) return;
    QJsonArray array;
    for (const PersistedJob &j : list)
        array.append(j.toJson());
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Compact);
    auto writing = runOffThread(m_writes, [file, bytes] {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QString error;
        // The file keeps its last good list; the next change of the queue tries again.
        if (!AtomicFile::write(file, bytes, &error))
            qCWarning(lcQueueFile) << "cannot write" << file << error;
    });
    if (wait) {
        (void)writing.waitForOutcome();
        return;
    }
    writing.then(this, [this](const Outcome<void> &) { Q_EMIT persisted(); });
}

void JobQueueFile::flush() {
    // A change made just before quitting would otherwise miss its debounced save.
    if (m_debounce && m_debounce->isPending()) {
        m_debounce->cancel();
        if (m_deadline) m_deadline->cancel();
        const QList<PersistedJob> list = persistedJobs(m_context.queue.jobs());
        if (m_history.history() && list != m_lastPersisted) {
            m_lastPersisted = list;
            write(list, true);
        }
    }
    m_writes.waitForDone();
}
