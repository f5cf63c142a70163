#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Resolves a resource ID to a string (a label, an icon's file path) in either an APK's binary
// table or an app bundle's protobuf table, so callers need not know which they hold.
class AndroidResourceLookup {
public:
    virtual ~AndroidResourceLookup() = default;
    // Follows at most four references; prefers the default configuration.
    virtual std::optional<QString> resolveString(uint32_t resourceId) const = 0;
};
