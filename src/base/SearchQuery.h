#pragma once

#include <QString>
#include <QStringView>

// What every search box of the program finds. A field holds the typed text when both read the
// same once composed (NFC) and case-folded by Unicode's full folding: so "İstanbul" finds
// "İstanbul" (a lower-cased query turns "İ" into two code points a case-insensitive compare never
// meets), "ß" and "ss" find "STRASSE" and "Straße" alike, and a Korean name stored decomposed, as
// macOS writes file names, finds the name as typed.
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

    // The form both sides are compared in.
    static QString folded(QStringView text);

    friend bool operator==(const SearchQuery &, const SearchQuery &) = default;

private:
    QString m_folded;
};
