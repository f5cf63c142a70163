#pragma once

#include "inspection/AndroidArtifactDetails.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The Android manifest as tools print it ("aapt2 dump xmltree" text, or manifest XML from
// bundletool) and the security facts derived from it.
namespace AndroidArtifactAnalyzer {

struct ManifestNode {
    QString name;
    QMap<QString, QString> attributes; // "android:name" for attributes of the Android namespace
    QList<ManifestNode> children;

    bool operator==(const ManifestNode &) const = default;
};

// Elements nested deeper than this are dropped with their subtree; real manifests are a few
// levels deep, and the cap keeps recursive walks and destruction bounded.
constexpr int maximumManifestDepth = 256;

std::optional<ManifestNode> parseXmlTree(const QString &output);
std::optional<std::pair<QString, QString>> parseXmlTreeAttribute(const QString &text);
std::optional<ManifestNode> parseManifestXML(const QString &xml);
std::optional<bool> boolAttribute(const QString &name, const QMap<QString, QString> &attributes);
AndroidArtifactDetails::ManifestSecurity manifestFacts(const ManifestNode &root, std::optional<qint64> targetSdk);

} // namespace AndroidArtifactAnalyzer
