#include "appstoreconnect/AppStoreUploadExportOptions.h"

#include "base/DovenrikError.h"
#include "base/TextRules.h"

#include <QCoreApplication>

#include <plist/plist.h>

#include <memory>

namespace AppStoreUploader {

QByteArray makeUploadExportOptions(const QString &teamID, const QString &signingStyle,
                                   const QMap<QString, QString> &profiles,
                                   const std::optional<QString> &signingCertificate, bool uploadSymbols) {
    const std::unique_ptr<void, decltype(&plist_free)> dict(plist_new_dict(), &plist_free);
    const auto setString = [&](const char *key, const QString &value) {
        plist_dict_set_item(dict.get(), key, plist_new_string(value.toUtf8().constData()));
    };
    setString("method", QStringLiteral("app-store-connect"));
    setString("destination", QStringLiteral("upload"));
    plist_dict_set_item(dict.get(), "uploadSymbols", plist_new_bool(uploadSymbols));
    plist_dict_set_item(dict.get(), "manageAppVersionAndBuildNumber", plist_new_bool(false));
    plist_dict_set_item(dict.get(), "testFlightInternalTestingOnly", plist_new_bool(false));
    const QString team = TextRules::trimmed(teamID);
    if (!team.isEmpty())
        setString("teamID", team);
    const bool manual =
        TextRules::trimmed(signingStyle).toLower() == QLatin1String("manual") || !profiles.isEmpty();
    setString("signingStyle", manual ? QStringLiteral("manual") : QStringLiteral("automatic"));
    if (!profiles.isEmpty()) {
        plist_t map = plist_new_dict();
        for (auto it = profiles.begin(); it != profiles.end(); ++it)
            plist_dict_set_item(map, it.key().toUtf8().constData(), plist_new_string(it.value().toUtf8().constData()));
        plist_dict_set_item(dict.get(), "provisioningProfiles", map);
    }
    if (signingCertificate) {
        const QString certificate = TextRules::trimmed(*signingCertificate);
        if (!certificate.isEmpty())
            setString("signingCertificate", certificate);
    }

    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(dict.get(), &xml, &length);
    if (!xml || length == 0) {
        if (xml)
            plist_to_xml_free(xml);
        throw DovenrikError(
            QCoreApplication::translate("AppStoreUploader", "업로드용 ExportOptions 를 만들지 못했습니다"));
    }
    QByteArray bytes(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    return bytes;
}

} // namespace AppStoreUploader
