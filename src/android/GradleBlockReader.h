#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Cuts named blocks ("android { … }", "release { … }", "create(\"free\") { … }") out of Groovy and
// Kotlin build scripts by counting braces. Nothing here parses the languages; every function is
// pure and cannot fail.
namespace AndroidProjectInspector {

struct ChildBlock {
    QString name;
    QString body;
    bool operator==(const ChildBlock &) const = default;
};

// Comments removed, string literals (single, double and triple quoted) kept; line breaks
// normalised to LF. A block comment on one line becomes one space, one spanning lines keeps
// its line feeds.
QString stripComments(const QString &text);

// The body of the first "name {" block, brace-matched; nullopt without such a block or when the
// text ends before it closes. The name is pattern text, not escaped.
std::optional<QString> findBlock(const QString &name, const QString &text);

// The name of a child block from its header: the create/getByName/register/named/maybeCreate
// call forms, a bare (optionally quoted) name, or Kotlin's "val name by getting/creating".
std::optional<QString> blockName(const QString &header);

// The named top-level child blocks of a body, in source order.
QList<ChildBlock> childBlocks(const QString &body);
QStringList childBlockNames(const QString &body, const QStringList &excluded = {});

// The script with the bodies of the named blocks blanked out (line feeds kept), wherever they
// stand.
QString withoutBlocks(const QString &text, const QStringList &names);
// The script with the bodies of all its blocks blanked out: what stands at its top level.
QString topLevelText(const QString &text);
// The script with the bodies of its build-type and flavour blocks blanked out, so that readers
// of module-wide values never take a value one variant declares.
QString withoutVariantBlocks(const QString &text);

} // namespace AndroidProjectInspector
