#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One file of the output preview and, for a file written only sometimes, the note that says when
// ("있을 때"), drawn beside the name in its own words; empty for a file every build writes.
struct OutputPreviewItem {
    QString name;
    QString note;
    friend bool operator==(const OutputPreviewItem &, const OutputPreviewItem &) = default;
};

// One folder of the output preview: its name and the files one build writes into it.
struct OutputPreviewGroup {
    QString title;
    QList<OutputPreviewItem> items;
    friend bool operator==(const OutputPreviewGroup &, const OutputPreviewGroup &) = default;
    // Files every build writes, without notes.
    static QList<OutputPreviewItem> always(const QStringList &names) {
        QList<OutputPreviewItem> items;
        for (const QString &name : names)
            items.append({name, QString()});
        return items;
    }
};

// The tree of folders and files the output panel draws under the output folder.
namespace OutputStructurePreview {

struct StructureLine {
    int id = 0;        // position in the tree, from 0
    QString prefix;    // tree glyphs before the name
    QString name;      // a folder name ends in "/"
    QString note;      // empty for none
    bool isEllipsis = false; // the name starts with "…": a line standing for more files
    friend bool operator==(const StructureLine &, const StructureLine &) = default;
};

// The root line, then per group its title and its items with "├─ ", "└─ " and the indentation
// under the group ("│  " while groups follow, three spaces under the last).
QList<StructureLine> lines(const QString &root, const QList<OutputPreviewGroup> &groups);

} // namespace OutputStructurePreview
