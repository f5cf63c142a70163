#pragma once

#include "credentials/KeySetupCheck.h"

#include <QUrl>

#include <functional>
#include <memory>

class Defaults;
class KeyVaultBackend;
struct AppleConnectCredentials;
struct KeyVaultEntry;

// The App Store Connect half of the live key check: makes a token from the key (vault body or
// key file) and reads one app and one profile with it. Reads only; changes nothing.
namespace AppleKeySetupCheck {

struct Context {
    QUrl baseURL;                             // the API host
    Defaults *defaults = nullptr;             // where the vault's entries are
    std::shared_ptr<KeyVaultBackend> backend; // where their bodies are
    // Reads the key body and signs the first token; runs off the GUI thread because the read
    // can wait for a keyring unlock prompt. Empty means AppleConnectClient::makeToken.
    std::function<QString(const AppleConnectCredentials &, const KeyVaultEntry &, KeyVaultBackend &,
                          const QDateTime &)>
        makeToken = {};
};

QUrl appsProbeURL(const QUrl &base);
QUrl profilesProbeURL(const QUrl &base);

QCoro::Task<KeySetupCheck::Report> checkApple(KeySetupCheck::AppleKey key, QDateTime date, Context context);

} // namespace AppleKeySetupCheck
