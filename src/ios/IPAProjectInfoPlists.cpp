#include "ios/IPAProjectInspector.h"

#include "base/TextRules.h"
#include "ios/IPAProjectFiles.h"
#include "platform/PropertyList.h"

#include <algorithm>

namespace IPAProjectInspector {

using namespace IPAProjectFiles;

namespace {

bool holdsReference(const QString &text) {
    return text.contains(QLatin1String("$(")) || text.contains(QLatin1String("${"));
}

bool isSecondaryBundle(const QString &bundleID) {
    static const char *const words[] = {"test",   "tests",     "uitest",    "uitests", "notiservice", "notification",
                                        "widget", "intent",    "extension", "watchkit", "tvos"};
    const QString lower = bundleID.toLower();
    return std::any_of(std::begin(words), std::end(words), [&](const char *word) { return lower.contains(QLatin1String(word)); });
}

// Every Info.plist dictionary below a folder, in walk order, until visit returns false.
void forEachInfoPlist(const QString &folder, const std::function<bool(const QVariantMap &)> &visit) {
    walk(folder, 8000, [&](const QFileInfo &entry) {
        if (entry.fileName() != QLatin1String("Info.plist") || isSkippedPath(entry.filePath()))
            return true;
        const auto dict = readPropertyList(entry.filePath());
        return !dict || visit(*dict);
    });
}

} // namespace

bool isEmbeddableProductType(const QString &productType) {
    static const char *const fragments[] = {"app-extension", "extensionkit-extension", "watchapp", "watchkit",
                                            "on-demand-install-capable"};
    for (const char *fragment : fragments)
        if (productType.contains(QLatin1String(fragment)))
            return true;
    return productType == QLatin1String("com.apple.product-type.application.messages");
}

namespace {

// An extension's Info.plist, or one whose literal package type is not an app's ("BNDL" of a
// test bundle, "FMWK"), belongs to no app; a package type from a setting decides nothing.
bool mayBelongToApp(const QVariantMap &info) {
    if (info.contains(QStringLiteral("NSExtension")) || info.contains(QStringLiteral("EXAppExtensionAttributes")))
        return false;
    if (const auto type = PropertyList::string(info, QStringLiteral("CFBundlePackageType"))) {
        const QString trimmed = TextRules::trimmed(*type);
        if (!trimmed.isEmpty() && !holdsReference(trimmed) && trimmed != QLatin1String("APPL"))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> appNameFromInfoPlist(const QVariantMap &info) {
    if (!mayBelongToApp(info))
        return std::nullopt;
    for (const char *key : {"CFBundleDisplayName", "CFBundleName"})
        if (const auto name = PropertyList::string(info, QString::fromLatin1(key))) {
            const QString trimmed = TextRules::trimmed(*name);
            if (!trimmed.isEmpty() && !holdsReference(trimmed))
                return trimmed;
        }
    return std::nullopt;
}

std::optional<QString> appNameFromInfoPlists(const QString &folder) {
    std::optional<QString> found;
    forEachInfoPlist(folder, [&](const QVariantMap &info) {
        found = appNameFromInfoPlist(info);
        return !found;
    });
    return found;
}

std::optional<QString> bestBundleID(const QStringList &bundleIDs) {
    QStringList distinct;
    for (const QString &id : bundleIDs)
        if (!distinct.contains(id))
            distinct << id;
    if (distinct.isEmpty())
        return std::nullopt;
    // Identifiers without a secondary word first, then the shorter; equal ranks keep their order.
    std::stable_sort(distinct.begin(), distinct.end(), [](const QString &a, const QString &b) {
        const bool aSecondary = isSecondaryBundle(a);
        const bool bSecondary = isSecondaryBundle(b);
        if (aSecondary != bSecondary)
            return !aSecondary;
        return TextRules::graphemeCount(a) < TextRules::graphemeCount(b);
    });
    return distinct.first();
}

std::optional<QString> bundleIDFromInfoPlists(const QString &folder) {
    QStringList found;
    forEachInfoPlist(folder, [&](const QVariantMap &info) {
        if (const auto id = PropertyList::string(info, QStringLiteral("CFBundleIdentifier"));
            id && isUsableBundleID(*id) && mayBelongToApp(info))
            found << *id;
        return true;
    });
    return bestBundleID(found);
}

} // namespace IPAProjectInspector
