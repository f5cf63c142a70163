#pragma once

// The program-wide "add a key" request that another screen leaves for the App Store Connect key
// manager: set before the API-keys tab opens, read and cleared by the manager each time it is
// shown. A manager already on screen answers the notification instead.
namespace AppleKeyAddRequest {
bool &pending();
} // namespace AppleKeyAddRequest
