#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A plain-language explanation of one inspection finding, opened behind an (i) button.
struct InspectionExplanation {
    QString title;
    std::optional<QString> code; // the raw identifier explained, shown as code
    QString summary;
    QStringList details;
    std::optional<QString> caution; // a store policy or a risk, shown apart

    bool operator==(const InspectionExplanation &) const = default;

    // The explanation behind the 16 KB page-size checks.
    static InspectionExplanation pageSize16KB();
};
