#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectCredentials.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// One icon of a build as App Store Connect lists it: the caller fills the template's "{w}", "{h}"
// and "{f}" to get a file.
struct StoreBuildIcon {
    QString iconType;    // "" when App Store Connect names none
    QString templateURL; // never empty

    // The icons of a build-icons answer, in order; resources without a usable template are left out.
    static QList<StoreBuildIcon> parseList(const QByteArray &body);
    // The App Store icon (its type compared in capitals), else the first one.
    static std::optional<StoreBuildIcon> preferred(const QList<StoreBuildIcon> &icons);
    // The template filled for a 128-point PNG; none when the result is not a usable address.
    std::optional<QUrl> downloadURL() const;

    friend bool operator==(const StoreBuildIcon &, const StoreBuildIcon &) = default;
};
size_t qHash(const StoreBuildIcon &icon, size_t seed = 0) noexcept;

namespace StoreConnect {
// The icons of one build (GET /v1/builds/{id}/icons, one page of at most 20).
QCoro::Task<QList<StoreBuildIcon>> buildIcons(QString buildID, AppleConnectCredentials credentials,
                                              AppleConnectClient::Connection connection = {});
} // namespace StoreConnect
