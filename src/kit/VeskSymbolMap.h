#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The table that binds each symbol name the screens use to one icon of the vendored icon set
// (resources/symbols/symbol-map.txt). One binding a line: the name, then the icon as
// "outline/<icon>" or "filled/<icon>"; blank lines and lines starting with "#" are skipped.
// A name bound a second time keeps its first binding and is reported, as is a malformed line,
// so a test can hold the table to one binding per name.
class VeskSymbolMap {
public:
    struct Binding {
        QString name;
        QString icon; // "outline/trash"
        int line = 0;
    };

    static VeskSymbolMap parse(const QString &text);

    const QList<Binding> &bindings() const { return m_bindings; }
    // One sentence per duplicate or malformed line, with its line number.
    const QStringList &problems() const { return m_problems; }
    std::optional<QString> iconFor(const QString &name) const;
    bool contains(const QString &name) const { return m_index.contains(name); }

private:
    QList<Binding> m_bindings;
    QHash<QString, qsizetype> m_index;
    QStringList m_problems;
};
