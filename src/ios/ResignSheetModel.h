#pragma once

#include "base/IPAProvisioningProfile.h"
#include "ios/ResignQueue.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class Defaults;

// The re-sign sheet's state and rules: it reads the archive's bundles and the installed profiles,
// offers each bundle the unexpired profiles that match it and suit the job's export method,
// picks one first, and hands the choice to the queue. The sheet only observes the job after that.
class ResignSheetModel : public QObject {
    Q_OBJECT
public:
    struct Loaded {
        QStringList bundleIDs;
        QList<IPAProvisioningProfile> profiles;
    };
    // Reads the archive's bundle IDs and every installed profile; runs off the GUI thread.
    using Loader = std::function<Loaded(const QString &archivePath)>;

    ResignSheetModel(QUuid jobID, ResignQueue &queue, Defaults &defaults, QObject *parent = nullptr);

    // Seams for tests: the disk reader, the clock and the file manager.
    Loader loader;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<void(const QString &path)> reveal;

    const QUuid &jobID() const { return m_jobID; }
    const QStringList &bundleIDs() const { return m_bundleIDs; }
    const QList<IPAProvisioningProfile> &profiles() const { return m_profiles; }
    const QMap<QString, QString> &selection() const { return m_selection; }
    bool isLoading() const { return m_isLoading; }
    bool didStart() const { return m_didStart; }

    std::optional<ResignJob> job() const { return m_queue ? m_queue->job(m_jobID) : std::nullopt; }
    IPAExportMethod exportMethod() const;
    QList<IPAProvisioningProfile> candidates(const QString &bundleID) const;
    std::optional<IPAProvisioningProfile> selectedProfile(const QString &bundleID) const;
    QString choice(const QString &bundleID) const { return m_selection.value(bundleID); }
    void setChoice(const QString &bundleID, const QString &uuid);
    QString bundleLabel(const QString &bundleID, bool isMain) const;
    bool isDone() const;
    std::optional<QString> failureText() const;
    std::optional<QString> validationMessage() const;
    std::optional<QString> archiveProblem() const;

    // Reads the archive and the profiles once; finishes on the GUI thread (changed()).
    void load();
    void startResign();
    void cancelResign();
    void revealIPA();

    // The first choice of each bundle: the previous build's profile, the remembered one, else
    // the best candidate.
    static QMap<QString, QString> defaultSelection(const QStringList &bundleIDs, IPAExportMethod method,
                                                   const QMap<QString, QString> &previousNames,
                                                   const QList<IPAProvisioningProfile> &profiles, const QDateTime &now,
                                                   Defaults &defaults);
    static bool isResignCandidate(const IPAProvisioningProfile &profile, const QString &bundleID, IPAExportMethod method,
                                  const QDateTime &now);
    // A log or status line without its leading mark ("✅ ", "❌ ", "⚠️ ", "⏹ ") or "──" rule.
    static QString stripStatusPrefix(const QString &line);

Q_SIGNALS:
    void changed();

private:
    void applyLoaded(const Loaded &loaded, IPAExportMethod method, const QMap<QString, QString> &previous);

    QUuid m_jobID;
    QPointer<ResignQueue> m_queue;
    Defaults &m_defaults;
    QStringList m_bundleIDs;
    QList<IPAProvisioningProfile> m_profiles;
    QMap<QString, QString> m_selection;
    bool m_isLoading = true;
    bool m_didStart = false;
    bool m_loadStarted = false;
    std::optional<QString> m_refusal;
};
