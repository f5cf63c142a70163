#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A plain-language explanation of one inspection finding, opened behind an (i) button.
struct InspectionExplanation {
    QString title;
    std::optional<QString> code; // the raw identifier explained, shown as code
    QString summary;
    QStringList details;
    std::optional<QString> caution; // a store policy or a risk, shown apart

    bool operator==(const InspectionExplanation &) const = default;

    // Rows of an inspection, by their exact displayed label. The grouped layout asks
    // forInspectionRow first and forRow only when that has nothing; the store-listing card asks
    // forRow alone.
    static std::optional<InspectionExplanation> forInspectionRow(const QString &label, bool android);
    static std::optional<InspectionExplanation> forRow(const QString &label, bool android);

    // Android details view. forPermission and forFeature always give a record: a name nobody
    // catalogued still gets a generic one.
    static InspectionExplanation forPermission(const QString &name);
    static InspectionExplanation forFeature(const QString &name, bool required, const std::optional<QString> &reason);
    static std::optional<InspectionExplanation> forManifestAttribute(const QString &key);
    static std::optional<InspectionExplanation> forComponent(const QString &kind);
    static std::optional<InspectionExplanation> forComposition(const QString &label);
    static std::optional<InspectionExplanation> forFingerprint(const QString &kind);
    // The explanation behind the 16 KB page-size checks.
    static InspectionExplanation pageSize16KB();

    // iOS details view and the store-listing privacy card. The record lookups always give a
    // record; the label lookups fall back to the best readable text, down to the input itself.
    static InspectionExplanation forUsageDescription(const QString &key);
    static QString usageDescriptionTitle(const QString &key);
    static InspectionExplanation forEntitlement(const QString &key);
    static InspectionExplanation forBackgroundMode(const QString &value);
    static QString collectedDataTypeLabel(const QString &type);
    static QString accessedAPICategoryLabel(const QString &category);
};

inline size_t qHash(const InspectionExplanation &e, size_t seed = 0) {
    return qHashMulti(seed, e.title, e.code.value_or(QString()), e.code.has_value(), e.summary, e.details,
                      e.caution.value_or(QString()), e.caution.has_value());
}

// Key text → explanation. Built once from literal pieces and never changed afterwards.
using ExplanationCatalogue = QHash<QString, InspectionExplanation>;
using ExplanationPiece = QList<std::pair<QString, InspectionExplanation>>;

// Merges the later pieces into the first, in order; a key already present keeps its entry.
ExplanationCatalogue mergeCatalogue(const QList<ExplanationPiece> &pieces);
