#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One folder of the output preview: its name and the files one build writes into it. An item
// ending in " (있을 때)" is written only when present.
struct OutputPreviewGroup {
    QString title;
    QStringList items;
    friend bool operator==(const OutputPreviewGroup &, const OutputPreviewGroup &) = default;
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
