#include "releaseform/OutputStructurePreview.h"

namespace OutputStructurePreview {

QList<StructureLine> lines(const QString &root, const QList<OutputPreviewGroup> &groups) {
    QList<StructureLine> result;
    auto add = [&result](const QString &prefix, const QString &name, const QString &note) {
        const int id = static_cast<int>(result.size());
        result.append({id, prefix, name, note, name.startsWith(QChar(0x2026))});
    };
    add(QString(), root + QLatin1Char('/'), QString());
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const bool lastGroup = i == groups.size() - 1;
        add(lastGroup ? QStringLiteral("└─ ") : QStringLiteral("├─ "), groups[i].title + QLatin1Char('/'), QString());
        const QString indent = lastGroup ? QStringLiteral("   ") : QStringLiteral("│  ");
        const QList<OutputPreviewItem> &items = groups[i].items;
        for (qsizetype j = 0; j < items.size(); ++j) {
            const QString branch = j == items.size() - 1 ? QStringLiteral("└─ ") : QStringLiteral("├─ ");
            add(indent + branch, items[j].name, items[j].note);
        }
    }
    return result;
}

} // namespace OutputStructurePreview
