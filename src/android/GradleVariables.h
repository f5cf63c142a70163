#pragma once

#include <QHash>
#include <QString>

#include <optional>

// One module's variable table: names to values from the properties files, the build scripts'
// ext properties and assignments, the buildSrc Versions files and the version catalog.
// gradle.properties is one of its sources, and projects keep signing passwords there: the table
// has no debug or text output on purpose, and nothing that holds one may log or store it.
class GradleVariables {
public:
    void set(const QString &name, const QString &value);
    std::optional<QString> value(const QString &name) const;
    bool contains(const QString &name) const { return m_values.contains(name); }
    // Any key equal to name without regard to case; which one of several answers is not fixed.
    std::optional<QString> valueIgnoringCase(const QString &name) const;
    bool isEmpty() const { return m_values.isEmpty(); }
    qsizetype size() const { return m_values.size(); }

private:
    QHash<QString, QString> m_values;
    QHash<QString, QString> m_folded; // lower-cased key → value of the latest such key
};
