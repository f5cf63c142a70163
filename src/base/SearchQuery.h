#pragma once

#include <QString>
#include <QStringView>

// What every search box of the program finds. A field holds the typed text when both read the
// same once composed (NFC) and case-folded by Unicode's full folding: so "İstanbul" finds
// "İstanbul" (a lower-cased query turns "İ" into two code points a case-insensitive compare never
// meets), "ß" and "ss" find "STRASSE" and "Straße" alike, and a Korean name stored decomposed, as
// macOS writes file names, finds the name as typed.
//
// Fields come from outside (a cloned project's library names, a store's reviews), so what is
// folded is bounded first: only a field's first readLimit code units are searched, and of a run
// of combining marks only the first markRunLimit, which is more than any written language stacks
// on one letter (composing a long run of marks costs the square of its length); no more than
// scanLimit code units are looked at for those. A search then costs in proportion to the text it
// reads, however the field was made.
class SearchQuery {
public:
    SearchQuery() = default;
    // The text as the search box holds it, already trimmed by the caller's rule.
    explicit SearchQuery(QStringView typed) : m_folded(folded(typed)) {}

    bool isEmpty() const { return m_folded.isEmpty(); }
    const QString &text() const { return m_folded; }

    // Whether field holds the query; an empty query is in every field.
    bool foundIn(QStringView field) const;
    // The same for a field kept folded already (a list that folds each row once).
    bool foundInFolded(QStringView foldedField) const { return foldedField.contains(m_folded); }

    // The form both sides are compared in, of the bounded text.
    static QString folded(QStringView text);
    // The part of text that is folded: each run of marks cut to markRunLimit, then the first
    // readLimit code units of that (a pair never cut in two).
    static QString bounded(QStringView text);
    static constexpr qsizetype readLimit = 8192;
    static constexpr qsizetype scanLimit = 16 * readLimit;
    static constexpr int markRunLimit = 30;

    friend bool operator==(const SearchQuery &, const SearchQuery &) = default;

private:
    QString m_folded;
};
