#pragma once

#include "storeediting/HistoryRecord.h"

#include <QJsonObject>
#include <QString>

#include <optional>

enum class PlayStoreHistoryKind { imported, applied, release, replied, trackStatus, trackCreated, uploaded, setup };

// One line of the Play window's activity history, its owner the app's package name. The title
// and detail shown are rebuilt from the kind and the facts in info in the current display
// language; the texts stored when the entry was written are the fallback.
struct PlayStoreHistoryEntry : StoreEditing::HistoryLine<PlayStoreHistoryKind> {
    using Kind = PlayStoreHistoryKind;
    static QString kindKey(Kind kind);
    static std::optional<Kind> kindFromKey(const QString &key);

    QString displayTitle() const;
    QString displayDetail() const;

    QJsonObject toJson() const;
    // None when a member but "info" is missing, has another type, or the kind is unknown.
    static std::optional<PlayStoreHistoryEntry> fromJson(const QJsonObject &json);

    friend bool operator==(const PlayStoreHistoryEntry &, const PlayStoreHistoryEntry &) = default;
};

inline constexpr int playStoreHistoryLimit = 300;

// A rollout share as people read it: 0.125 → "13%" (halves away from zero); "—" for a value
// outside 0…1, NaN or infinite. Every screen that shows a share uses it.
QString rolloutPercentText(double fraction);
