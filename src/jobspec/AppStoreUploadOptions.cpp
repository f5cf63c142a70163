#include "jobspec/AppStoreUploadOptions.h"

#include "platform/JsonReader.h"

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
    const JsonReader r(json.toObject());
    options.enabled = r.flag(u"enabled", false);
    options.method = r.lenientEnum(u"method", AppStoreUploader::methodFromRawValue, AppStoreUploader::Method::xcodebuild);
    options.validateFirst = r.flag(u"validateFirst", false);
    options.credentials = AppStoreUploader::Credentials::fromJson(r.value(u"credentials"));
    options.useLegacyAltool = r.flag(u"useLegacyAltool", false);
    options.uploadSymbols = r.flag(u"uploadSymbols", true);
    return options;
}

size_t qHash(const AppStoreUploadOptions &o, size_t seed) {
    seed = qHashMulti(seed, o.enabled, o.method, o.validateFirst, o.credentials.has_value());
    if (o.credentials)
        seed = qHash(*o.credentials, seed);
    return qHashMulti(seed, o.useLegacyAltool, o.uploadSymbols);
}
