#include "app/KeyCheckProbes.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleKeySetupCheck.h"
#include "credentials/KeyVaultBackend.h"
#include "play/PlayEditGate.h"
#include "play/PlayKeySetupCheck.h"
#include "play/PlayStoreClient.h"

namespace KeyCheckProbes {

KeySetupCheck::Probes make(Defaults &defaults) {
    KeySetupCheck::Probes probes;
    probes.play = [](QString packageName, KeySetupCheck::AccountLoader loader, QDateTime date) {
        return PlayKeySetupCheck::checkPlay(std::move(packageName), std::move(loader), PlayEditGate::shared(), date,
                                            PlayStoreClient::defaultBaseURL());
    };
    Defaults *store = &defaults;
    probes.apple = [store](KeySetupCheck::AppleKey key, QDateTime date) {
        return AppleKeySetupCheck::checkApple(
            std::move(key), date,
            AppleKeySetupCheck::Context{AppleConnectClient::defaultBaseURL(), store, KeyVault::sharedBackendPointer()});
    };
    return probes;
}

} // namespace KeyCheckProbes
