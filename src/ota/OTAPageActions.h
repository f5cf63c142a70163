#pragma once

#include "inspection/ArtifactInspection.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Small steps both OTA page controllers take.
namespace OTAPageActions {

// Sets a field and tells whether it changed (the controllers announce only real changes).
template <typename T>
bool assign(T &field, const T &value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

// Replaces the clipboard's content with one plain text.
void copyToPasteboard(const QString &text);
// Selects the file in the file manager when it exists; nothing otherwise.
void revealIfExists(const QString &path);
// The app icon of the inspection's store-listing preview ("iconPNG", Base64), or none.
std::optional<QByteArray> storeIcon(const ArtifactInspection &inspection);

} // namespace OTAPageActions
