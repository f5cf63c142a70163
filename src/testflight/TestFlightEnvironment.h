#pragma once

#include "testflight/TestFlightAPI.h"

#include <QString>

#include <memory>
#include <optional>

class BusyGate;
class KeyVaultBackend;

// Where the TestFlight controller's requests go, where the demo-account passwords of a stored
// draft are kept and whose one-action-at-a-time rule it follows. Left empty: App Store Connect,
// the system keyring and a gate of its own.
struct TestFlightEnvironment {
    std::optional<TestFlightAPI> api;
    std::shared_ptr<KeyVaultBackend> passwords;
    // The App Store editor's gate, so a TestFlight action and an App Store write never overlap.
    std::shared_ptr<BusyGate> busy;
    // Where the drafts are kept; empty: "TestFlightDrafts" beside the settings (Defaults::dataFolder).
    QString draftFolder;
};
