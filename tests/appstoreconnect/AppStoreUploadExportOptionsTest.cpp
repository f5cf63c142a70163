#include "appstoreconnect/AppStoreUploadExportOptions.h"

#include <plist/plist.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The property list read back with libplist, as key → text ("true"/"false" for booleans,
// "k=v;…" for the profile map).
QMap<QString, QString> readBack(const QByteArray &xml) {
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, &plist_free);
    QMap<QString, QString> values;
    if (!root || plist_get_node_type(root) != PLIST_DICT)
        return values;
    const auto text = [](plist_t node) -> QString {
        if (plist_get_node_type(node) == PLIST_BOOLEAN) {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return b ? "true" : "false";
        }
        char *s = nullptr;
        plist_get_string_val(node, &s);
        const QString value = QString::fromUtf8(s);
        std::free(s);
        return value;
    };
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root, &it);
    char *key = nullptr;
    plist_t node = nullptr;
    for (plist_dict_next_item(root, it, &key, &node); node; plist_dict_next_item(root, it, &key, &node)) {
        QString value;
        if (plist_get_node_type(node) == PLIST_DICT) {
            plist_dict_iter inner = nullptr;
            plist_dict_new_iter(node, &inner);
            char *k = nullptr;
            plist_t v = nullptr;
            for (plist_dict_next_item(node, inner, &k, &v); v; plist_dict_next_item(node, inner, &k, &v)) {
                value += QString::fromUtf8(k) + "=" + text(v) + ";";
                std::free(k);
                k = nullptr;
            }
            std::free(inner);
        } else {
            value = text(node);
        }
        values.insert(QString::fromUtf8(key), value);
        std::free(key);
        key = nullptr;
    }
    std::free(it);
    return values;
}

} // namespace

TEST(AppStoreUploadExportOptions, WritesTheUploadExportOptions) {
    const struct {
        const char *name;
        QString team, style;
        QMap<QString, QString> profiles;
        std::optional<QString> certificate;
        bool symbols;
        QMap<QString, QString> expected;
    } cases[] = {
        {"manual with a trailing blank and no profiles", " T1\n", "Manual ", {}, QString(" Apple Distribution "), true,
         {{"method", "app-store-connect"}, {"destination", "upload"}, {"uploadSymbols", "true"},
          {"manageAppVersionAndBuildNumber", "false"}, {"testFlightInternalTestingOnly", "false"}, {"teamID", "T1"},
          {"signingStyle", "manual"}, {"signingCertificate", "Apple Distribution"}}},
        {"automatic with profiles turns manual; empty team and certificate are left out", "", "Automatic",
         {{"com.example.app", "App Store Profile"}}, QString(" "), false,
         {{"method", "app-store-connect"}, {"destination", "upload"}, {"uploadSymbols", "false"},
          {"manageAppVersionAndBuildNumber", "false"}, {"testFlightInternalTestingOnly", "false"},
          {"signingStyle", "manual"}, {"provisioningProfiles", "com.example.app=App Store Profile;"}}},
        {"automatic without profiles", "T2", "Automatic", {}, std::nullopt, true,
         {{"method", "app-store-connect"}, {"destination", "upload"}, {"uploadSymbols", "true"},
          {"manageAppVersionAndBuildNumber", "false"}, {"testFlightInternalTestingOnly", "false"}, {"teamID", "T2"},
          {"signingStyle", "automatic"}}},
    };
    for (const auto &c : cases) {
        const QByteArray xml =
            AppStoreUploader::makeUploadExportOptions(c.team, c.style, c.profiles, c.certificate, c.symbols);
        EXPECT_TRUE(xml.startsWith("<?xml")) << c.name;
        EXPECT_EQ(readBack(xml), c.expected) << c.name;
    }
}
