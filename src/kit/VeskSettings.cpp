#include "kit/VeskSettings.h"

#include "kit/VeskColorTheme.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants depending on its version.
uint unwrapScheme(QVariant value) {
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}
} // namespace

VeskSettings &VeskSettings::instance() {
    // Parented to the application so it dies with it. A first read from a worker thread still
    // creates it on (and hands it to) the application's thread, where the store's signals arrive.
    static VeskSettings *settings = [] {
        auto *created = new VeskSettings();
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return created;
        // The portal is asked from the application's thread, where the answer is taken.
        if (created->thread() == app->thread()) {
            created->setParent(app);
            created->queryPortal();
        } else {
            created->moveToThread(app->thread());
            QMetaObject::invokeMethod(
                app,
                [created, app] {
                    created->setParent(app);
                    created->queryPortal();
                },
                Qt::QueuedConnection);
        }
        return created;
    }();
    return *settings;
}

VeskSettings::VeskSettings() : QObject(nullptr) {
    // Taken once, before anyone restyles the application palette for a forced appearance.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_paletteDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

Defaults &VeskSettings::store() {
    if (!m_store)
        attach(&Defaults::standard());
    return *m_store;
}

void VeskSettings::use(Defaults *store) {
    DOVENRIK_ASSERT_GUI_THREAD();
    attach(store ? store : &Defaults::standard());
    emit textScaleChanged();
    emit styleChanged();
}

void VeskSettings::attach(Defaults *store) {
    disconnect(m_storeConnection);
    m_store = store;
    m_storeConnection = connect(store, &Defaults::changed, this, &VeskSettings::onStoreChanged, Qt::DirectConnection);
    VeskTextScale::invalidate();
    VeskColorThemes::invalidate();
}

void VeskSettings::onStoreChanged(const QString &key) {
    // Any change marks both caches stale, so a value written by any code takes effect at the next read.
    VeskTextScale::invalidate();
    VeskColorThemes::invalidate();
    emit settingChanged(key);
    if (key == textScaleKey)
        emit textScaleChanged();
    if (key == textScaleKey || key == colorThemeKey || key == appearanceModeKey)
        emit styleChanged();
}

bool VeskSettings::systemPrefersDark() const {
    if (m_override)
        return *m_override;
    if (m_portalDark)
        return *m_portalDark;
    return m_paletteDark;
}

void VeskSettings::setSystemPrefersDarkOverride(std::optional<bool> dark) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_override == dark)
        return;
    m_override = dark;
    emit styleChanged();
}

void VeskSettings::queryPortal() {
    // Joining the session bus waits for its handshake, which under load takes a good part of
    // the start-up: it is done off the GUI thread, so the first frame never waits for it.
    runOffThread([] { return QDBusConnection::sessionBus().isConnected(); })
        .then(this, [this](const Outcome<bool> &joined) {
            if (joined.valueOr(false))
                askPortal();
        });
}

void VeskSettings::askPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, QStringLiteral("Read"));
    call << appearanceNamespace << colorSchemeKey;
    // Asynchronous: a missing portal must never hold up the first paint.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<QVariant> reply = *w;
        if (reply.isError())
            return;
        applyPortalValue(unwrapScheme(reply.value()));
    });
}

void VeskSettings::applyPortalValue(uint scheme) {
    // 1 prefers dark, 2 prefers light, 0 states no preference (then the palette decides).
    std::optional<bool> dark;
    if (scheme == 1)
        dark = true;
    else if (scheme == 2)
        dark = false;
    if (dark == m_portalDark)
        return;
    const bool before = systemPrefersDark();
    m_portalDark = dark;
    if (before != systemPrefersDark())
        emit styleChanged();
}

void VeskSettings::onPortalSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value) {
    if (nameSpace == appearanceNamespace && key == colorSchemeKey)
        applyPortalValue(unwrapScheme(value.variant()));
}
