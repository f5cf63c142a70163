#pragma once

#include "provisioning/ProvisioningProfileDetails.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Two installed profiles side by side, A and B: eleven fixed rows, the device and certificate
// lists compared as sets, and one record per entitlement key. Computed in one go and replaced,
// never updated, when either side changes.
struct ProfileDiff {
    struct ScalarRow {
        QString key;
        QString label;
        QString a;
        QString b;
        bool fixedWidth = false;
        bool differs() const { return a != b; }
        const QString &id() const { return key; }
        friend bool operator==(const ScalarRow &, const ScalarRow &) = default;
    };

    // Each list sorted ascending, each item once.
    struct SetDiff {
        QStringList onlyA;
        QStringList both;
        QStringList onlyB;
        friend bool operator==(const SetDiff &, const SetDiff &) = default;
    };

    struct EntitlementChange {
        enum class Kind { onlyA, onlyB, changed, same };
        QString key;
        std::optional<QString> a;
        std::optional<QString> b;
        Kind kind = Kind::same;
        // "a → b", a missing side written "—".
        QString transitionText() const;
        const QString &id() const { return key; }
        friend bool operator==(const EntitlementChange &, const EntitlementChange &) = default;
    };

    QList<ScalarRow> rows; // always the eleven rows, in their fixed order
    SetDiff devices;       // compared ignoring case
    SetDiff certificates;  // SHA-1 fingerprints, compared exactly
    QMap<QString, QString> certificateLabels; // fingerprint → "summary · 1234ABCD"
    QList<EntitlementChange> entitlementChanges; // by key

    ProfileDiff() = default;
    ProfileDiff(const ProvisioningProfileDetails &a, const ProvisioningProfileDetails &b);

    int differingRowCount() const;
    QList<EntitlementChange> onlyAEntitlements() const { return changesOf(EntitlementChange::Kind::onlyA); }
    QList<EntitlementChange> onlyBEntitlements() const { return changesOf(EntitlementChange::Kind::onlyB); }
    QList<EntitlementChange> changedEntitlements() const { return changesOf(EntitlementChange::Kind::changed); }
    QList<EntitlementChange> sameEntitlements() const { return changesOf(EntitlementChange::Kind::same); }

    // "yyyy-MM-dd", or "—".
    static QString dateText(const std::optional<QDateTime> &date);
    static SetDiff setDiff(const QStringList &a, const QStringList &b);
    // Compared by lower-cased form; each side keeps the first spelling it lists, and the items of
    // both sides are written as A writes them.
    static SetDiff caseInsensitiveSetDiff(const QStringList &a, const QStringList &b);

    friend bool operator==(const ProfileDiff &, const ProfileDiff &) = default;

private:
    QList<EntitlementChange> changesOf(EntitlementChange::Kind kind) const;
};
