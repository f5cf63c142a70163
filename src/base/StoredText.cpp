#include "base/StoredText.h"

#include "base/DateText.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

namespace {

// The program nests a text three deep at most (a row value whose argument is a translated kind
// inside pieces); a file asking for more was not written by it.
constexpr int maximumDepth = 8;
// QString::arg takes its arguments nine at a time; no stored text has more.
constexpr qsizetype maximumArguments = 9;

const QString contextKey = QStringLiteral("context");
const QString sourceKey = QStringLiteral("source");
const QString commentKey = QStringLiteral("comment");
const QString countKey = QStringLiteral("n");
const QString argsKey = QStringLiteral("args");
const QString dayKey = QStringLiteral("day");
const QString joinKey = QStringLiteral("join");
const QString partsKey = QStringLiteral("parts");
const QString nounKey = QStringLiteral("noun");
const QString particleKey = QStringLiteral("particle");

// The particles by the names a file keeps them under; the order of TextRules::Particle.
const QStringList particleNames{QStringLiteral("topic"), QStringLiteral("subject"), QStringLiteral("object"),
                                QStringLiteral("with"), QStringLiteral("toward"), QStringLiteral("at")};

// %1, %2… replaced in one pass, so an argument that itself holds "%1" is not replaced again.
QString withArguments(const QString &text, const QStringList &values) {
    switch (values.size()) {
    case 0: return text;
    case 1: return text.arg(values[0]);
    case 2: return text.arg(values[0], values[1]);
    case 3: return text.arg(values[0], values[1], values[2]);
    case 4: return text.arg(values[0], values[1], values[2], values[3]);
    case 5: return text.arg(values[0], values[1], values[2], values[3], values[4]);
    case 6: return text.arg(values[0], values[1], values[2], values[3], values[4], values[5]);
    case 7: return text.arg(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
    case 8: return text.arg(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]);
    default:
        return text.arg(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                        values[8]);
    }
}

qsizetype firstBreak(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (TextRules::isLineBreak(text[i].unicode()))
            return i;
    return -1;
}

} // namespace

StoredText StoredText::translated(const char *context, const char *source, const char *comment, int n) {
    StoredText t;
    t.m_kind = Kind::translated;
    t.m_context = context;
    t.m_text = QString::fromUtf8(source);
    if (comment)
        t.m_comment = comment;
    t.m_n = n < 0 ? -1 : n;
    return t;
}

StoredText StoredText::outside(const QString &text) {
    // Fewer UTF-16 units than the limit cannot hold more grapheme clusters than the limit.
    if (text.size() <= maximumOutsideLength || TextRules::graphemeCount(text) <= maximumOutsideLength)
        return StoredText(text);
    return StoredText(TextRules::graphemePrefix(text, maximumOutsideLength - 1) + QStringLiteral("…"));
}

StoredText StoredText::day(const QDateTime &instant) {
    StoredText t;
    t.m_kind = Kind::day;
    // Whole seconds in UTC, as the sidecars write every date.
    t.m_day = QDateTime::fromSecsSinceEpoch(instant.toSecsSinceEpoch(), QTimeZone::utc());
    return t;
}

StoredText StoredText::withParticle(const StoredText &noun, TextRules::Particle particle) {
    StoredText t;
    t.m_kind = Kind::particle;
    t.m_args = {noun};
    t.m_n = int(particle);
    return t;
}

StoredText StoredText::joined(const QList<StoredText> &parts, const QString &separator) {
    StoredText t;
    t.m_kind = Kind::joined;
    t.m_text = separator;
    t.m_args = parts;
    return t;
}

StoredText StoredText::bounded() const {
    return withVerbatimParts([](const QString &part) { return outside(part).m_text; });
}

StoredText StoredText::withVerbatimParts(const std::function<QString(const QString &)> &change) const {
    if (m_kind == Kind::verbatim) return StoredText(change(m_text));
    StoredText t = *this;
    for (StoredText &part : t.m_args)
        part = part.withVerbatimParts(change);
    return t;
}

StoredText StoredText::arg(const StoredText &value) const {
    StoredText t = *this;
    if (t.m_kind == Kind::translated && t.m_args.size() < maximumArguments)
        t.m_args.append(value);
    return t;
}

StoredText StoredText::firstLine() const {
    switch (m_kind) {
    case Kind::verbatim: {
        const qsizetype at = firstBreak(m_text);
        return at < 0 ? *this : StoredText(m_text.left(at));
    }
    case Kind::day: return *this;
    case Kind::particle: return withParticle(m_args.value(0).firstLine(), TextRules::Particle(m_n));
    case Kind::joined: {
        const bool separatorBreaks = firstBreak(m_text) >= 0;
        QList<StoredText> kept;
        for (const StoredText &part : m_args) {
            kept << part.firstLine();
            if (separatorBreaks || firstBreak(part.text()) >= 0)
                break;
        }
        return joined(kept, m_text);
    }
    case Kind::translated: break;
    }
    if (firstBreak(catalogueWords()) >= 0) {
        const QString words = text();
        return StoredText(words.left(firstBreak(words)));
    }
    StoredText t = *this;
    for (StoredText &argument : t.m_args)
        argument = argument.firstLine();
    return t;
}

bool StoredText::operator==(const StoredText &) const = default;

QString StoredText::catalogueWords() const {
    return QCoreApplication::translate(m_context.constData(), m_text.toUtf8().constData(),
                                       m_comment.isEmpty() ? nullptr : m_comment.constData(), m_n);
}

QString StoredText::text() const {
    QStringList values;
    for (const StoredText &a : m_args)
        values << a.text();
    switch (m_kind) {
    case Kind::verbatim: return m_text;
    case Kind::day: return DateText::day(m_day);
    case Kind::joined: return values.join(m_text);
    case Kind::particle: return TextRules::withParticle(values.value(0), TextRules::Particle(m_n));
    case Kind::translated: break;
    }
    return withArguments(catalogueWords(), values);
}

QJsonArray StoredText::listToJson(const QList<StoredText> &list) {
    QJsonArray array;
    for (const StoredText &t : list)
        array.append(t.toJson());
    return array;
}

QList<StoredText> StoredText::listFromJson(const QJsonValue &stored, const QStringList &words) {
    if (stored.isArray() && stored.toArray().size() == words.size()) {
        QList<StoredText> texts;
        for (const QJsonValue &entry : stored.toArray()) {
            std::optional<StoredText> t = fromJson(entry);
            if (!t)
                break;
            texts << *t;
        }
        if (texts.size() == words.size())
            return texts;
    }
    return {words.begin(), words.end()};
}

QStringList StoredText::texts(const QList<StoredText> &list) {
    QStringList words;
    for (const StoredText &t : list)
        words << t.text();
    return words;
}

QJsonValue StoredText::toJson() const {
    QJsonArray args;
    for (const StoredText &a : m_args)
        args.append(a.toJson());
    QJsonObject o;
    switch (m_kind) {
    case Kind::verbatim: return m_text;
    case Kind::day: o.insert(dayKey, m_day.toString(Qt::ISODate)); return o;
    case Kind::joined:
        o.insert(joinKey, m_text);
        o.insert(partsKey, args);
        return o;
    case Kind::particle:
        o.insert(nounKey, args.first());
        o.insert(particleKey, particleNames.value(m_n));
        return o;
    case Kind::translated: break;
    }
    o.insert(contextKey, QString::fromUtf8(m_context));
    o.insert(sourceKey, m_text);
    if (!m_comment.isEmpty())
        o.insert(commentKey, QString::fromUtf8(m_comment));
    if (m_n >= 0)
        o.insert(countKey, m_n);
    if (!args.isEmpty())
        o.insert(argsKey, args);
    return o;
}

std::optional<StoredText> StoredText::fromJson(const QJsonValue &json) { return fromJson(json, 0); }

std::optional<StoredText> StoredText::fromJson(const QJsonValue &json, int depth) {
    if (json.isString())
        return StoredText(json.toString());
    if (!json.isObject() || depth >= maximumDepth)
        return std::nullopt;
    const QJsonObject o = json.toObject();
    const auto list = [&](const QString &key, qsizetype limit) -> std::optional<QList<StoredText>> {
        const QJsonValue value = o.value(key);
        if (value.isUndefined())
            return QList<StoredText>();
        if (!value.isArray() || value.toArray().size() > limit)
            return std::nullopt;
        QList<StoredText> texts;
        for (const QJsonValue &element : value.toArray()) {
            std::optional<StoredText> t = fromJson(element, depth + 1);
            if (!t)
                return std::nullopt;
            texts << *t;
        }
        return texts;
    };
    StoredText t;
    if (o.value(dayKey).isString()) {
        const QDateTime instant = QDateTime::fromString(o.value(dayKey).toString(), Qt::ISODate);
        if (!instant.isValid())
            return std::nullopt;
        return day(instant);
    }
    if (o.contains(nounKey)) {
        const qsizetype particle = particleNames.indexOf(o.value(particleKey).toString());
        std::optional<StoredText> noun = fromJson(o.value(nounKey), depth + 1);
        if (particle < 0 || !noun)
            return std::nullopt;
        return withParticle(*noun, TextRules::Particle(particle));
    }
    if (o.value(joinKey).isString()) {
        // A long list of parts is still a list the program could have written (every framework of an app).
        std::optional<QList<StoredText>> parts = list(partsKey, 100000);
        if (!parts)
            return std::nullopt;
        return joined(*parts, o.value(joinKey).toString());
    }
    const QJsonValue context = o.value(contextKey), source = o.value(sourceKey), comment = o.value(commentKey),
                     n = o.value(countKey);
    if (!context.isString() || !source.isString() || !(comment.isUndefined() || comment.isString()) ||
        !(n.isUndefined() || (n.isDouble() && n.toDouble() >= 0 && n.toDouble() <= 1e9)))
        return std::nullopt;
    std::optional<QList<StoredText>> args = list(argsKey, maximumArguments);
    if (!args)
        return std::nullopt;
    t.m_kind = Kind::translated;
    t.m_context = context.toString().toUtf8();
    t.m_text = source.toString();
    t.m_comment = comment.toString().toUtf8();
    t.m_n = n.isUndefined() ? -1 : n.toInt();
    t.m_args = *args;
    return t;
}
