#pragma once

#include "storeediting/HistoryRecord.h"

#include <QJsonObject>
#include <QString>

#include <optional>

enum class StoreHistoryKind {
    imported,
    applied,
    screenshot,
    build,
    submitted,
    resubmitted,
    released,
    stateChanged,
    rejectionNote,
    versionCreated,
    testflight
};

// One line of an app's App Store activity, its owner the app's id. The title and detail shown
// are recomposed from the kind and the small info map in the current display language; the texts
// stored at recording time are the fallback when info lacks what the recomposition needs.
struct StoreHistoryEntry : StoreEditing::HistoryLine<StoreHistoryKind> {
    using Kind = StoreHistoryKind;
    static QString kindName(Kind kind);
    static std::optional<Kind> kindFromName(const QString &name);

    QString displayTitle() const;
    QString displayDetail() const;

    // "date" is seconds since 2001-01-01 UTC; "info" only when present.
    QJsonObject toJson() const;
    static std::optional<StoreHistoryEntry> fromJson(const QJsonObject &json);

    friend bool operator==(const StoreHistoryEntry &, const StoreHistoryEntry &) = default;
};

inline constexpr int storeHistoryLimit = 300;
