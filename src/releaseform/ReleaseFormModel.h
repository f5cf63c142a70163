#pragma once

#include "base/AppPlatform.h"
#include "base/IPAReleaseMetadata.h"
#include "jobspec/IPABuildPhase.h"
#include "platform/ResultGuard.h"
#include "releaseform/FormFocusTarget.h"
#include "releaseform/OutputStructurePreview.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What the release panels, the output preview and the problem report of both build screens need
// of a build form's model, and the state both forms keep alike: the toast and the field a refused
// build points at, and how far the project read has come. The iOS and the Android form each derive
// from it; the shared panels and operations reach a form only through this, so neither form's area
// depends on the other.
class ReleaseFormModel : public QObject {
    Q_OBJECT
public:
    // Runs an action after a delay on the GUI thread; tests replace it to drive time themselves.
    using Scheduler = std::function<void(int delayMs, QObject *context, std::function<void()> action)>;

    explicit ReleaseFormModel(QObject *parent = nullptr);

    virtual AppPlatform platform() const = 0;
    QString toastMessage() const { return m_toastMessage; }
    void setToastMessage(const QString &message);
    std::optional<FormFocusTarget> focusTarget() const { return m_focusTarget; }
    void setFocusTarget(std::optional<FormFocusTarget> target);
    // Grows with every focus request, so asking twice for the same field is still a change.
    qint64 focusNonce() const { return m_focusNonce; }
    void setFocusNonce(qint64 nonce);
    virtual IPAReleaseMetadata metadata() const = 0;
    virtual void setMetadata(const IPAReleaseMetadata &metadata) = 0;
    // What stands in for an empty package ID, version and build number.
    virtual QString defaultPackageID() const = 0;
    virtual QString defaultVersion() const = 0;
    virtual QString defaultBuildNumber() const = 0;
    // The note under the output preview; none or empty shows nothing.
    virtual std::optional<QString> outputNote() const = 0;
    virtual QList<OutputPreviewGroup> outputPreviewGroups() const = 0;
    // "IPA", "APK" or "AAB": the artifact kind in texts such as the folder placeholder.
    virtual QString artifactLabel() const = 0;

    // The metadata with each empty package ID, version and build number (zero length, no
    // trimming) replaced by the form's default; the app name is never replaced.
    IPAReleaseMetadata resolvedMetadata() const;
    // "<app>_<version>" from the resolved metadata, each part cleaned for a folder name.
    QString releaseFolderName() const;

    // The first empty field of the metadata (spaces and tabs trimmed) as a message, or none.
    static std::optional<QString> releaseMetadataProblem(const IPAReleaseMetadata &metadata);
    // The same check as the field to point at: appName, version or packageId, or none.
    static std::optional<FormFocusTarget> missingReleaseField(const IPAReleaseMetadata &metadata);
    // One part of the release folder name: the characters a file name cannot hold become "-",
    // blanks are trimmed, spaces become "_", at most 80 characters; "item" when nothing is left.
    static QString folderNamePart(const QString &text);

    // Shows a refused build's reason: the toast, the field to point at and a new focus request.
    // The toast is cleared 3.2 s later unless a newer request has replaced it.
    void revealFirstProblem(const QString &message, std::optional<FormFocusTarget> target);
    static constexpr int toastDurationMs = 3200;

    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }
    const Scheduler &scheduler() const { return m_scheduler; }

    // How far the read of the chosen project has come, and why it failed.
    IPABuildPhase discoverPhase() const { return m_discoverPhase; }
    const QString &discoverError() const { return m_discoverError; }
    // Grows with every project read; only the newest read's result lands.
    quint64 loadProjectGeneration() const { return m_loadProjectGeneration.current(); }

signals:
    // Any value the panels show has changed.
    void formChanged();
    void toastMessageChanged();
    // focusNonce grew: the screen reveals focusTarget.
    void focusRequested();

protected:
    void setDiscoverPhase(IPABuildPhase phase);
    void setDiscoverError(const QString &error);
    Generation m_loadProjectGeneration;

private:
    Scheduler m_scheduler;
    QString m_toastMessage;
    std::optional<FormFocusTarget> m_focusTarget;
    qint64 m_focusNonce = 0;
    IPABuildPhase m_discoverPhase = IPABuildPhase::idle;
    QString m_discoverError;
};
