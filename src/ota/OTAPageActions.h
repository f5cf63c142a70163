#pragma once

#include "inspection/ArtifactInspection.h"
#include "platform/Outcome.h"
#include "platform/ResultGuard.h"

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

// Applies a write's outcome unless a newer write or file superseded it: ends the making state
// and sets the output, or the failure text ("…: %1" with the error). False when it is stale.
template <typename T>
bool applyWriteOutcome(const ResultGuard &guard, const Outcome<T> &outcome, bool &isGenerating,
                       std::optional<T> &output, QString &generateError, const QString &failureText) {
    if (!guard.stillCurrent())
        return false;
    isGenerating = false;
    if (outcome)
        output = *outcome;
    else
        generateError = failureText.arg(outcome.errorText());
    return true;
}

} // namespace OTAPageActions
