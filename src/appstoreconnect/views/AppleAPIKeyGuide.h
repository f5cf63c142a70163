#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "credentials/views/KeyGuide.h"

#include <QList>
#include <QUrl>

#include <optional>

// The guide to making an App Store Connect team API key and finding its Issuer ID, Key ID and
// Team ID. Given a key, it also runs the live key check and shows each step's state.
class AppleAPIKeyGuide : public KeyGuide {
    Q_OBJECT
public:
    AppleAPIKeyGuide(bool expanded, std::optional<AppleConnectCredentials> credentials, KeySetupCheck::Probes probes,
                     QWidget *parent = nullptr);

    static const QList<Step> &steps();
    static QUrl apiKeysPageURL();
    static QUrl accountPageURL();

    // The key to check; the checker keeps its report only while the key stays the same.
    void setCredentials(const std::optional<AppleConnectCredentials> &credentials);
    std::optional<KeySetupCheck::Source> currentSource() const override;

private:
    static void addClosing(QVBoxLayout *column, QWidget *owner);

    std::optional<AppleConnectCredentials> m_credentials;
};
