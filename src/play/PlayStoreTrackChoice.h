#pragma once

#include <QString>
#include <QStringList>

// A Play track as the user picks it: one of the three fixed kinds, or a closed testing track by
// its name. Track names carry a form-factor prefix ("wear:production"), so the kind is read from
// the last ":"-separated part.
struct PlayStoreTrackChoice {
    enum class Kind { internal, open, production, closed };
    Kind kind = Kind::internal;
    QString closedName; // closed only

    static PlayStoreTrackChoice internal() { return {Kind::internal, {}}; }
    static PlayStoreTrackChoice open() { return {Kind::open, {}}; }
    static PlayStoreTrackChoice production() { return {Kind::production, {}}; }
    static PlayStoreTrackChoice closed(const QString &name) { return {Kind::closed, name}; }

    // By the last non-empty ":"-piece (the whole name when there is none): "production" →
    // production, "qa" → internal, "beta" → open; anything else (also the empty name) → closed
    // with the whole name as given.
    static PlayStoreTrackChoice fromTrackName(const QString &trackName);

    // "internalTesting", "openTesting", "production" or "closed": the kind without the name.
    QString kindID() const;
    // "qa", "beta", "production" or the closed track's name.
    QString trackName() const;
    // The menu line: the kind's title, or the closed track's own name.
    QString menuTitle() const;
    // "내부 테스트", "공개 테스트", "프로덕션", "닫힌 테스트".
    static QString title(Kind kind);

    friend bool operator==(const PlayStoreTrackChoice &, const PlayStoreTrackChoice &) = default;
};
