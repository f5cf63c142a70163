#pragma once

#include <QList>
#include <QString>

// The string literals of a C++ source text, for the tests that read the sources' own texts.
// Comments, character literals and digit separators are skipped; raw strings are read whole.
namespace SourceLiterals {

struct Literal {
    int line; // where the literal starts
    QString text; // as written between its quotes: escapes are kept ("a\"b")
    // Written right after the literal before it, with only blanks between: the compiler joins
    // the two into one string ("a " "b" is "a b").
    bool continues = false;
};

QList<Literal> of(const QString &source);

} // namespace SourceLiterals
