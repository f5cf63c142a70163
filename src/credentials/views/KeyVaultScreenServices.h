#pragma once

#include "credentials/KeySetupCheck.h"
#include "credentials/KeyVaultBackend.h"

#include <QString>

#include <functional>
#include <memory>

class Defaults;
class QWidget;

// What the key-vault screens work with: the settings store and keyring backend of the vault, the
// live-check probes, and the system's pickers (tests hand in their own answers).
struct KeyVaultScreenServices {
    Defaults *defaults = nullptr;
    std::shared_ptr<KeyVaultBackend> backend;
    KeySetupCheck::Probes probes;
    // Each picker returns an empty path when the user cancels.
    std::function<QString(QWidget *parent)> pickJSONFile;
    std::function<QString(QWidget *parent)> pickFolder;
    std::function<QString(QWidget *parent, const QString &suggestedName)> pickBackupLocation;
    std::function<void(const QString &path)> openFile;

    // The file dialogs and desktop of the system.
    static KeyVaultScreenServices withSystemPickers(Defaults &defaults, std::shared_ptr<KeyVaultBackend> backend,
                                                    KeySetupCheck::Probes probes);
};
