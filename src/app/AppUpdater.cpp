#include "app/AppUpdater.h"

#include "app/AppBundleInfo.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QTimer>

AppUpdater::AppUpdater(UpdaterConfiguration::Resolved configuration, Defaults &defaults, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_defaults(defaults) {
    m_isConfigured = m_configuration.feedURL.has_value() && m_configuration.publicKey.has_value();
    m_versionDescription = m_configuration.versionText;
    startIfNeeded();
}

AppUpdater::~AppUpdater() = default;

AppUpdater &AppUpdater::shared() {
    static AppUpdater *instance = new AppUpdater(UpdaterConfiguration::resolve(AppBundleInfo::values()),
                                                 Defaults::standard(), QCoreApplication::instance());
    return *instance;
}

void AppUpdater::startIfNeeded() {
    if (!m_isConfigured || m_updater)
        return;
    const QByteArray key = QByteArray::fromBase64(m_configuration.publicKey->toLatin1());
    const QString current = QCoreApplication::applicationVersion();
    m_updater = std::make_unique<SoftwareUpdater>(*m_configuration.feedURL, key, current, m_defaults);
    // The flag is published on a later turn of the event loop, as the checker's own callbacks are;
    // the timer's context is this object, so nothing runs once it is gone.
    auto publish = [this](bool canCheck) {
        QTimer::singleShot(0, this, [this, canCheck] {
            if (m_canCheckForUpdates == canCheck)
                return;
            m_canCheckForUpdates = canCheck;
            emit canCheckForUpdatesChanged(canCheck);
        });
    };
    connect(m_updater.get(), &SoftwareUpdater::canCheckForUpdatesChanged, this, publish);
    connect(m_updater.get(), &SoftwareUpdater::checkFinished, this, &AppUpdater::checkFinished);
    m_updater->start();
    publish(m_updater->canCheckForUpdates());
}

void AppUpdater::checkForUpdates() {
    if (m_updater)
        m_updater->checkForUpdates();
}

bool AppUpdater::automaticallyChecksForUpdates() const {
    return m_updater ? m_updater->automaticallyChecksForUpdates() : false;
}

bool AppUpdater::setAutomaticallyChecksForUpdates(bool on) {
    if (!m_updater)
        return true;
    const bool saved = m_updater->setAutomaticallyChecksForUpdates(on);
    emit automaticallyChecksForUpdatesChanged();
    return saved;
}
