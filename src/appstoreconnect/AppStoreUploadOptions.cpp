#include "appstoreconnect/AppStoreUploadOptions.h"

#include "platform/JobJson.h"

QJsonObject AppStoreUploadOptions::toJson() const {
    QJsonObject o{{QStringLiteral("enabled"), enabled},
                  {QStringLiteral("method"), AppStoreUploader::rawValue(method)},
                  {QStringLiteral("validateFirst"), validateFirst},
                  {QStringLiteral("useLegacyAltool"), useLegacyAltool},
                  {QStringLiteral("uploadSymbols"), uploadSymbols}};
    if (credentials)
        o.insert(QStringLiteral("credentials"), credentials->toJson());
    return o;
}

AppStoreUploadOptions AppStoreUploadOptions::fromJson(const QJsonValue &json) {
    AppStoreUploadOptions options;
    if (!json.isObject())
        return options;
    const QJsonObject o = json.toObject();
    options.enabled = JobJson::flag(o, "enabled", false);
    options.method = JobJson::lenientEnum(o, "method", AppStoreUploader::methodFromRawValue,
                                          AppStoreUploader::Method::xcodebuild);
    options.validateFirst = JobJson::flag(o, "validateFirst", false);
    options.credentials = AppStoreUploader::Credentials::fromJson(o.value(QStringLiteral("credentials")));
    options.useLegacyAltool = JobJson::flag(o, "useLegacyAltool", false);
    options.uploadSymbols = JobJson::flag(o, "uploadSymbols", true);
    return options;
}

size_t qHash(const AppStoreUploadOptions &o, size_t seed) {
    seed = qHashMulti(seed, o.enabled, o.method, o.validateFirst, o.credentials.has_value());
    if (o.credentials)
        seed = qHash(*o.credentials, seed);
    return qHashMulti(seed, o.useLegacyAltool, o.uploadSymbols);
}
