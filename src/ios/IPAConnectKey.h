#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"

#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// Which App Store Connect key an upload of the iOS form would use, and what the form says of it.
namespace IPAConnectKey {

// The two key lookups, callable from any thread.
struct ConnectKeyLookup {
    std::function<std::optional<AppleConnectCredentials>(const QString &teamID)> keySetForTeam;
    std::function<AppleConnectCredentials()> selectedKeySet;
};

// What the key check found for one team.
struct ConnectKeyState {
    QString teamID; // trimmed of blanks and line breaks
    std::optional<AppleConnectCredentials> key;
    AppleConnectCredentials selectedKey;
    bool isComplete = false;
    bool keyFileExists = false;
    friend bool operator==(const ConnectKeyState &, const ConnectKeyState &) = default;
};

struct ConnectKeyStatus {
    QString text;
    bool isReady = false;
    bool isChecking = false;
    friend bool operator==(const ConnectKeyStatus &, const ConnectKeyStatus &) = default;
};

// Looks the team's key up and checks that its file is there (any thread).
ConnectKeyState computeConnectKeyState(const QString &teamID, const ConnectKeyLookup &lookup);
// The team's own key, else the selected one unless it belongs to another team.
std::optional<AppleConnectCredentials> effectiveConnectKey(const QString &teamID,
                                                           const std::optional<AppleConnectCredentials> &found,
                                                           const AppleConnectCredentials &selected);
QString connectKeyDescription(const AppleConnectCredentials &key);
QString connectKeyProblemText(const QString &description, const AppleConnectCredentials &key, bool keyFileExists);
QPair<QString, bool> connectKeyStatusText(const QString &teamID, const std::optional<AppleConnectCredentials> &key,
                                          const AppleConnectCredentials &selected, bool isComplete, bool keyFileExists);
// Why no upload can start with this key, or none.
std::optional<QString> uploadKeyBlockingMessage(const ConnectKeyState &state);

} // namespace IPAConnectKey
