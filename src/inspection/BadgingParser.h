#pragma once

#include "inspection/AndroidArtifactDetails.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reads the feature, locale and density lines of "aapt2 dump badging" and sorts permission
// names by how sensitive they are.
namespace AndroidArtifactAnalyzer {

struct BadgingFacts {
    QList<AndroidArtifactDetails::Feature> features;
    std::optional<qint64> localeCount;
    QStringList densities;
};

BadgingFacts parseBadging(const QString &output);
// The texts between single quotes: "'a' 'b c' ''" gives a, "b c" and "".
QStringList splitQuoted(const QString &text);
AndroidArtifactDetails::PermissionKind permissionKind(const QString &name);

} // namespace AndroidArtifactAnalyzer
