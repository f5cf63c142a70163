// libFuzzer target: an apply journal read back from its file at a start (the App Store's,
// TestFlight's and Google Play's all keep one), whatever a kill, a full disk or another program
// left there: the reader of the file, the journal it decodes, the journal resumed for settling,
// and Google Play's save record decoded from it. Read twice, a journal reads as the same one.
#include "play/PlayStoreSaveJournal.h"
#include "storeediting/ApplyJournal.h"
#include "storeediting/ApplyJournalFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void check(const StoreEditing::ApplyJournal &journal) {
    using StoreEditing::ApplyJournal;
    if (journal.underWay.size() > ApplyJournal::largestList || journal.sent.size() > ApplyJournal::largestList ||
        journal.meanwhile.size() > ApplyJournal::largestList)
        std::abort();
    // Every request sent is under way once resumed, each once.
    const ApplyJournal resumed = journal.resumed();
    const QSet<QString> underWay(resumed.underWay.begin(), resumed.underWay.end());
    if (underWay.size() != resumed.underWay.size()) std::abort();
    for (const QString &key : journal.sent)
        if (!underWay.contains(key)) std::abort();
    // Written and read again, it is the same journal.
    const std::optional<ApplyJournal> again = ApplyJournal::fromJson(journal.toJson());
    if (!again || again->underWay != journal.underWay || again->sent != journal.sent ||
        again->meanwhile != journal.meanwhile || again->sends != journal.sends || again->unread != journal.unread)
        std::abort();
    (void)journal.meanwhileMarks();
    (void)PlayStoreSaveJournal::fromApplyJournal(journal);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const std::optional<StoreEditing::ApplyJournal> journal =
            StoreEditing::ApplyJournal::fromJson(QJsonDocument::fromJson(bytes).object()))
        check(*journal);
    if (const std::optional<PlayStoreSaveJournal> saving =
            PlayStoreSaveJournal::fromJson(QJsonDocument::fromJson(bytes).object()))
        check(saving->toApplyJournal());
    // The file's reader, as a start takes a journal in.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("V1.journal"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return 0;
    file.close();
    const StoreEditing::ApplyJournalFiles::OnDisk onDisk = StoreEditing::ApplyJournalFiles::read(path);
    if ((onDisk.kind == StoreEditing::ApplyJournalFiles::OnDisk::Kind::journal) != onDisk.journal.has_value())
        std::abort();
    if (onDisk.journal) check(*onDisk.journal);
    return 0;
}
