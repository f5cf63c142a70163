#include "inspection/ExplanationCatalogues.h"

#include <QCoreApplication>

namespace ExplanationCatalogues {

namespace {
bool explanationTextIsAscii(const char *text) {
    for (const char *c = text; *c; ++c) {
        if (static_cast<unsigned char>(*c) > 0x7f)
            return false;
    }
    return true;
}
} // namespace

QString localisedIn(const char *context, const char *text) {
    return explanationTextIsAscii(text) ? QString::fromLatin1(text) : QCoreApplication::translate(context, text);
}

ExplanationPiece explanationPiece(std::span<const ExplanationRow> rows, QString (*keyText)(const char *)) {
    ExplanationPiece piece;
    piece.reserve(qsizetype(rows.size()));
    for (const ExplanationRow &row : rows) {
        const QString key = keyText(row.key);
        InspectionExplanation explanation;
        explanation.title = row.title ? explanationText(row.title) : key;
        if (row.code)
            explanation.code = QString::fromUtf8(row.code);
        explanation.summary = explanationText(row.summary);
        for (const char *line : row.details) {
            if (line)
                explanation.details << explanationText(line);
        }
        if (row.caution)
            explanation.caution = explanationText(row.caution);
        piece.append({key, explanation});
    }
    return piece;
}

} // namespace ExplanationCatalogues
