#pragma once

#include "app/UpdaterConfiguration.h"
#include "platform/SoftwareUpdater.h"

#include <QObject>

#include <memory>

class Defaults;

// The one owner of the update checker. It starts the checker once, and only when this build is
// configured for updates; the menu item and the settings section read whether a check may start.
class AppUpdater : public QObject {
    Q_OBJECT
public:
    AppUpdater(UpdaterConfiguration::Resolved configuration, Defaults &defaults, QObject *parent = nullptr);
    ~AppUpdater() override;

    // The process-wide instance, created on first use from the program's property list.
    static AppUpdater &shared();

    bool canCheckForUpdates() const { return m_canCheckForUpdates; }
    bool isConfigured() const { return m_isConfigured; }
    // The build names a feed address or a key but not both: a fault of whoever made the build.
    // A build made without any update feed is not faulty; it just does not update itself.
    bool isPartlyConfigured() const {
        return !m_isConfigured && (m_configuration.feedURL.has_value() || m_configuration.publicKey.has_value());
    }
    const QString &versionDescription() const { return m_versionDescription; }
    bool hasStarted() const { return m_updater != nullptr; }
    SoftwareUpdater *updater() const { return m_updater.get(); }

    void startIfNeeded();
    void checkForUpdates();
    bool automaticallyChecksForUpdates() const;
    // False when the settings could not keep the choice (Defaults::writeError says why).
    bool setAutomaticallyChecksForUpdates(bool on);

signals:
    void canCheckForUpdatesChanged(bool canCheck);
    void automaticallyChecksForUpdatesChanged();
    void checkFinished(const SoftwareUpdater::Result &result);

private:
    UpdaterConfiguration::Resolved m_configuration;
    Defaults &m_defaults;
    bool m_canCheckForUpdates = false;
    bool m_isConfigured = false;
    QString m_versionDescription;
    std::unique_ptr<SoftwareUpdater> m_updater;
};
