#include "platform/DraftFolder.h"

#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString draftSuffix = QStringLiteral(".json");
const QString hashedPrefix = QStringLiteral("long~");
// A draft is a few texts per language or a list of testers: anything far larger is not one of ours.
constexpr qint64 largestDraftFile = 64 * 1024 * 1024;
// A name may have 255 bytes; its temporary adds 38 (AtomicFile::temporaryName) and a copy kept
// aside up to sixteen (".unreadable-1000"), so a plain name stays below.
constexpr qsizetype longestPlainName = 200;

bool isHashedName(const QString &name) {
    if (name.size() != hashedPrefix.size() + 64 + draftSuffix.size() || !name.startsWith(hashedPrefix) ||
        !name.endsWith(draftSuffix))
        return false;
    for (qsizetype i = hashedPrefix.size(); i < hashedPrefix.size() + 64; ++i) {
        const QChar c = name.at(i);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

struct DraftFolderTexts {
    Q_DECLARE_TR_FUNCTIONS(DraftFolder)
};

// A draft's file there but not readable stays as it is (the writer never replaces what it cannot
// read), and the window names it (named).
std::optional<QByteArray> readCapped(const QString &path, bool named = true) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (named && file.exists())
            UnreadableFiles::instance().note(DraftFolderTexts::tr("초안"), path, SystemErrorText::describe(file));
        return std::nullopt;
    }
    if (file.size() > largestDraftFile) return std::nullopt;
    return file.readAll();
}

} // namespace

DraftFolder::DraftFolder(QString folder, const QString &queueName)
    : m_folder(std::move(folder)), m_writer(queueName) {}

QString DraftFolder::fileName(const QString &key) {
    const QString plain =
        QString::fromLatin1(QUrl::toPercentEncoding(key, QByteArray("-_"), QByteArray(".~"))) + draftSuffix;
    if (plain.size() <= longestPlainName) return plain;
    return hashedPrefix + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex()) +
           draftSuffix;
}

QList<DraftFolder::File> DraftFolder::files() const {
    QList<File> found;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({QStringLiteral("*") + draftSuffix}, QDir::Files)) {
        File file{name, std::nullopt, std::nullopt};
        if (!isHashedName(name)) {
            const QString key = QUrl::fromPercentEncoding(name.chopped(draftSuffix.size()).toLatin1());
            // Only names this folder gives: another file in it is no draft.
            if (key.isEmpty() || fileName(key) != name) continue;
            file.key = key;
        }
        file.bytes = readCapped(folder.filePath(name));
        found << file;
    }
    return found;
}

std::optional<QByteArray> DraftFolder::read(const QString &key) const {
    return readCapped(QDir(m_folder).filePath(fileName(key)));
}

bool DraftFolder::holds(const QString &key) const {
    return QFile::exists(QDir(m_folder).filePath(fileName(key)));
}

QList<QByteArray> DraftFolder::keptAside() const {
    QList<QByteArray> kept;
    const QDir folder(m_folder);
    const QRegularExpression copy(QStringLiteral("\\.json\\.unreadable(-[0-9]+)?\\z"));
    for (const QString &name : folder.entryList(QDir::Files)) {
        if (!copy.match(name).hasMatch()) continue;
        if (std::optional<QByteArray> bytes = readCapped(folder.filePath(name), false)) kept << *bytes;
    }
    return kept;
}

void DraftFolder::unreadable(const QString &name) {
    m_writer.keepAsideBeforeWriting(QDir(m_folder).filePath(name));
}

void DraftFolder::write(const QString &key, WriteBehind::Content content) {
    m_writer.write(QDir(m_folder).filePath(fileName(key)), std::move(content));
}
