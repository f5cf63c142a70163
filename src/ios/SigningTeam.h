#pragma once

#include <QHashFunctions>
#include <QString>

// One development team that can sign a build, as the build form offers it.
struct SigningTeam {
    QString teamID;
    QString teamName; // empty when no name was found
    bool isEnterprise = false;

    const QString &id() const { return teamID; }

    // "Acme (ABCDE12345) · Enterprise", or "ABCDE12345 · AppStore" without a name; not translated.
    QString displayName() const {
        QString text = teamName.isEmpty() ? teamID + QStringLiteral(" · ")
                                          : teamName + QStringLiteral(" (") + teamID + QStringLiteral(") · ");
        return text + (isEnterprise ? QStringLiteral("Enterprise") : QStringLiteral("AppStore"));
    }

    friend bool operator==(const SigningTeam &, const SigningTeam &) = default;
};

inline size_t qHash(const SigningTeam &t, size_t seed = 0) { return qHashMulti(seed, t.teamID, t.teamName, t.isEnterprise); }
