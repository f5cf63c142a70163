#pragma once

#include "base/TextRules.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>
#include <optional>

// A text that is kept and shown again later, held as what it says rather than in the words of
// the day it was made: a catalogue text with its arguments, a day, pieces put side by side, or a
// verbatim text (a name, an identifier, a number, or what an older version wrote). text() gives
// the words in the display language of the moment, so a file written under one language reads in
// the one chosen since.
class StoredText {
public:
    StoredText() = default;
    // Verbatim. Implicit, so a value the program does not word (a version, a package name) is
    // given where a text is taken as it is.
    StoredText(const QString &text) : m_text(text) {}
    StoredText(const char *) = delete; // a catalogue text goes through translated()

    // The text of `source` under `context` in the display language; its %n is n, its %1, %2…
    // are the arguments added with arg(), each rendered when this is.
    static StoredText translated(const char *context, const char *source, const char *comment = nullptr, int n = -1);
    // Outside text (a tool's output line, a file's name) kept verbatim, cut to at most
    // maximumOutsideLength user-perceived characters with "…": a record holds it, not a whole log.
    static constexpr int maximumOutsideLength = 500;
    static StoredText outside(const QString &text);
    // A day, written as DateText::day writes it when shown.
    static StoredText day(const QDateTime &instant);
    // A noun (a tool's run, a file's name) with the Korean particle its sound takes, worded as
    // TextRules::withParticle words it when shown: bare in another display language.
    static StoredText withParticle(const StoredText &noun, TextRules::Particle particle);
    // The parts one after another, `separator` between two.
    static StoredText joined(const QList<StoredText> &parts, const QString &separator = {});

    // The same text with every verbatim part in it cut as outside() cuts it.
    StoredText bounded() const;
    // The same text with every verbatim part in it (an argument, a joined piece) replaced by what
    // `change` makes of it, given the parts in the order they were added.
    StoredText withVerbatimParts(const std::function<QString(const QString &)> &change) const;

    // The text up to its first line break, kept as what it says, for a place that shows one line
    // of it: a verbatim part is cut before its break and the parts after one are left out; a
    // catalogue text keeps its words with each argument so cut, unless its own words break, when
    // it is cut as the words of the moment. The same text when none of it breaks.
    StoredText firstLine() const;

    // The next %-argument of a translated text; ignored by the other kinds.
    StoredText arg(const StoredText &value) const;
    template <std::integral Number> StoredText arg(Number value) const { return arg(StoredText(QString::number(value))); }
    template <typename... More>
        requires(sizeof...(More) > 0)
    StoredText arg(const StoredText &first, const More &...more) const {
        return arg(first).arg(more...);
    }

    QString text() const;
    static QStringList texts(const QList<StoredText> &list);
    // The words of a text there may be none of, for a screen that shows it now.
    static std::optional<QString> textOf(const std::optional<StoredText> &stored) {
        return stored ? std::optional(stored->text()) : std::nullopt;
    }
    bool isEmpty() const { return text().isEmpty(); }
    bool isVerbatim() const { return m_kind == Kind::verbatim; }
    // The catalogue source of a translated text; empty for the other kinds.
    QString source() const { return m_kind == Kind::translated ? m_text : QString(); }

    // Defined where the class is: a file whose first comparison is of two lists of texts would
    // otherwise define it while still deciding whether those lists compare, and find it deleted.
    bool operator==(const StoredText &) const;
    // Comparing with a shown text must say which of the two is meant: text() or source().
    bool operator==(const QString &) const = delete;

    // A verbatim text is a JSON string; the others are objects.
    QJsonValue toJson() const;
    // Nothing for a value that is none of the forms toJson writes, or nests deeper than the
    // program ever writes.
    static std::optional<StoredText> fromJson(const QJsonValue &json);
    // A list as a record keeps it beside its words: an array of toJson() values.
    static QJsonArray listToJson(const QList<StoredText> &list);
    // The list kept under `stored` when it holds as many entries as `words` and each one reads;
    // else the words as they are (a file an earlier version wrote, or one another version
    // edited, whose two lists no longer match).
    static QList<StoredText> listFromJson(const QJsonValue &stored, const QStringList &words);

private:
    enum class Kind { verbatim, translated, day, joined, particle };
    static std::optional<StoredText> fromJson(const QJsonValue &json, int depth);
    // A translated text's own words in the display language, before its arguments.
    QString catalogueWords() const;

    Kind m_kind = Kind::verbatim;
    QString m_text; // the verbatim text, the catalogue source or the separator
    QByteArray m_context;
    QByteArray m_comment;
    int m_n = -1; // the count, or the particle
    QDateTime m_day;
    QList<StoredText> m_args; // the arguments, the joined parts, or the noun
};
