#include "storeediting/StagingFolder.h"

#include "platform/SafePath.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace {

// Digit runs are compared by hand because Qt's collator cannot count digits on every system.
bool fileNameLess(const QString &a, const QString &b) {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = a[i].isDigit();
        const bool digitB = b[j].isDigit();
        qsizetype endA = i;
        qsizetype endB = j;
        while (endA < a.size() && a[endA].isDigit() == digitA)
            ++endA;
        while (endB < b.size() && b[endB].isDigit() == digitB)
            ++endB;
        const QStringView runA = QStringView(a).sliced(i, endA - i);
        const QStringView runB = QStringView(b).sliced(j, endB - j);
        if (digitA && digitB) {
            // Leading zeros aside, a longer run is the larger number.
            const auto withoutLeadingZeros = [](QStringView run) {
                while (run.size() > 1 && run.front() == QLatin1Char('0'))
                    run = run.sliced(1);
                return run;
            };
            const QStringView numberA = withoutLeadingZeros(runA);
            const QStringView numberB = withoutLeadingZeros(runB);
            if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
            if (const int order = numberA.compare(numberB); order != 0) return order < 0;
        } else if (const int order = collator.compare(runA, runB); order != 0) {
            return order < 0;
        }
        i = endA;
        j = endB;
    }
    if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
    return collator.compare(a, b) < 0;
}

} // namespace

std::optional<QString> StagingFolder::makeItemFolder() const {
    if (!QDir().mkpath(m_root)) return std::nullopt;
    const QString folder = QDir(m_root).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    if (!QDir().mkdir(folder)) return std::nullopt;
    return folder;
}

std::optional<QString> StagingFolder::itemFolderOf(const QString &path) const {
    const QString root = QFileInfo(m_root).canonicalFilePath();
    if (root.isEmpty() || path.isEmpty()) return std::nullopt;
    // The first component below the root, read from the path as written once "." and ".." are
    // resolved; the folder it names is then judged on its own canonical path.
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString rootAsWritten = QDir::cleanPath(QFileInfo(m_root).absoluteFilePath());
    QString relative;
    if (cleaned.startsWith(rootAsWritten + QLatin1Char('/')))
        relative = cleaned.mid(rootAsWritten.size() + 1);
    else if (cleaned.startsWith(root + QLatin1Char('/')))
        relative = cleaned.mid(root.size() + 1);
    else
        return std::nullopt;
    const QString first = relative.section(QLatin1Char('/'), 0, 0);
    if (!SafePath::isCanonicalUuid(first)) return std::nullopt;
    const QString folder = QDir(m_root).filePath(first);
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || !SafePath::isStrictlyInside(folder, m_root)) return std::nullopt;
    return folder;
}

int StagingFolder::discard(const QStringList &paths) const {
    QSet<QString> folders;
    for (const QString &path : paths)
        if (std::optional<QString> folder = itemFolderOf(path)) folders.insert(*folder);
    int removed = 0;
    for (const QString &folder : folders)
        if (SafePath::removeInside(folder, m_root)) ++removed;
    return removed;
}

int StagingFolder::discardAllExcept(const QStringList &keptPaths, const QList<QByteArray> &namedIn) const {
    QSet<QString> kept;
    for (const QString &path : keptPaths)
        if (std::optional<QString> folder = itemFolderOf(path)) kept.insert(*folder);
    QStringList orphans;
    const QStringList names = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        // Judged as a path inside it: only a UUID-named folder of its own, never a link out of it.
        const std::optional<QString> folder = itemFolderOf(QDir(m_root).filePath(name) + QStringLiteral("/x"));
        // A UUID is no word of a draft's own: one that spells it names this folder.
        const auto named = [&name](const QByteArray &bytes) { return bytes.contains(name.toLatin1()); };
        if (folder && !kept.contains(*folder) && std::none_of(namedIn.cbegin(), namedIn.cend(), named))
            orphans << *folder;
    }
    int removed = 0;
    for (const QString &folder : orphans)
        if (SafePath::removeInside(folder, m_root)) ++removed;
    return removed;
}

void StagingFolder::sortAsListed(QStringList &paths) {
    std::stable_sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        return fileNameLess(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
}
