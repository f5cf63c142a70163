#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Defaults;
class QDBusVariant;

// The settings store the kit reads its appearance from, and the one place that tells open
// views to restyle. Views connect to styleChanged() and redraw; the caches of the text scale
// and the colour theme are marked stale on every change of the store, whichever code wrote it.
class VeskSettings : public QObject {
    Q_OBJECT
public:
    static inline const QString textScaleKey = QStringLiteral("Dovenrik.textScale");
    static inline const QString colorThemeKey = QStringLiteral("Dovenrik.colorTheme");
    static inline const QString appearanceModeKey = QStringLiteral("appearanceMode");
    static inline const QString subMenuStyleKey = QStringLiteral("Dovenrik.subMenuStyle");

    static VeskSettings &instance();

    // Defaults::standard() until use() names another store (tests use a private one).
    Defaults &store();
    void use(Defaults *store);

    // Whether the desktop prefers a dark appearance: the freedesktop portal's colour scheme
    // when it answers with a preference, else the lightness of the window palette the
    // application started with (Qt 6.4 has no colour-scheme hint of its own).
    bool systemPrefersDark() const;
    // Tests pin the system preference; nullopt returns to the detected one.
    void setSystemPrefersDarkOverride(std::optional<bool> dark);

signals:
    // The text scale, the colour theme or the effective light/dark appearance changed.
    void styleChanged();
    // The text scale changed (just before styleChanged): what follows only the fonts (a text's
    // lines, a row's height) has nothing to do on a change of the colours alone.
    void textScaleChanged();
    // Any stored key changed (for views that follow one setting, such as the sub-menu style).
    void settingChanged(const QString &key);

private Q_SLOTS:
    void onPortalSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    VeskSettings();
    void attach(Defaults *store);
    void onStoreChanged(const QString &key);
    void queryPortal();
    void askPortal();
    void applyPortalValue(uint scheme);

    QPointer<Defaults> m_store;
    QMetaObject::Connection m_storeConnection;
    bool m_paletteDark = false;
    std::optional<bool> m_portalDark;
    std::optional<bool> m_override;
};
