#pragma once

#include "credentials/GoogleServiceAccount.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <variant>

// The live check of a registered key, reported per step of the key guides. Every problem
// becomes the state of a step with a sentence that says what to do; a check never throws.
namespace KeySetupCheck {

struct State {
    enum class Kind { ok, failed, warning, notCheckable, waiting };
    Kind kind = Kind::waiting;
    QString text; // detail (ok), what to do (failed), why (warning, notCheckable); none for waiting

    static State ok(QString detail = {}) { return {Kind::ok, std::move(detail)}; }
    static State failed(QString text) { return {Kind::failed, std::move(text)}; }
    static State warning(QString text) { return {Kind::warning, std::move(text)}; }
    static State notCheckable(QString text = {}) { return {Kind::notCheckable, std::move(text)}; }
    static State waiting() { return {Kind::waiting, {}}; }
    friend bool operator==(const State &, const State &) = default;
};

using Steps = QMap<int, State>;

struct Report {
    Steps steps; // a step without an entry was not judged by this run
    QDateTime checkedAt;

    int passedCount() const;
    // The step has a failed or warning state.
    bool hasProblem(int step) const;
    friend bool operator==(const Report &, const Report &) = default;
};

// Sets waiting on the listed steps that have no state yet.
void markWaiting(std::initializer_list<int> stepNumbers, Steps &steps);

// The App Store Connect key a check is given, as the key screens keep it.
struct AppleKey {
    QString issuerID;
    QString keyID;
    QString keyPath;
    std::optional<QByteArray> keyBookmark;
    QString label;
    friend bool operator==(const AppleKey &, const AppleKey &) = default;
};

// Reads and parses a service-account key; throws what reading or parsing throws.
using AccountLoader = std::function<GoogleServiceAccount()>;

struct PlaySource {
    QString id;
    QString packageName;
    AccountLoader loader;
};

using Source = std::variant<PlaySource, AppleKey>;

// "play|" + id + "|" + package, or "apple|" + issuer + "|" + key ID + "|" + key path, as stored.
QString cacheKey(const Source &source);

// The two probes, plugged in by the application (they live with the store clients they use).
struct Probes {
    std::function<QCoro::Task<Report>(QString packageName, AccountLoader loader, QDateTime date)> play;
    std::function<QCoro::Task<Report>(AppleKey key, QDateTime date)> apple;
};

} // namespace KeySetupCheck
