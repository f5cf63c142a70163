#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Helpers of the artifact inspector that the readers and views share. The inspector's entry
// points, which run the platform tools, live beside these when they are built.
class ArtifactInspector {
public:
    // Lower-cased, with every character that is not a hexadecimal digit removed. Digests are
    // stored and compared in this form.
    static QString hexDigitsOnly(const QString &text);

    // "SDK 24–33" or "SDK 24+" from a text holding minSdkVersion=… and maybe maxSdkVersion=….
    static std::optional<QString> sdkRangeText(const QString &text);

    // "yyyy-MM-dd" in the POSIX locale, independent of the user's.
    static QString dayText(const QDateTime &date);
};
