#include "app/AppBundleInfo.h"
#include "app/AppUpdater.h"
#include "app/UpdaterConfiguration.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QString key32 = QString::fromLatin1(QByteArray(32, 'k').toBase64());
}

TEST(UpdaterConfiguration, FeedURLIsTrimmedAndMustBeHttps) {
    const struct {
        std::optional<QString> text;
        bool accepted;
    } cases[] = {
        {std::nullopt, false},
        {QStringLiteral("  https://example.com/appcast.xml\n"), true},
        {QStringLiteral("HTTPS://example.com/appcast.xml"), true},
        {QStringLiteral("http://example.com/appcast.xml"), false},
        {QStringLiteral("example.com/appcast.xml"), false},
        {QStringLiteral("   "), false},
        {QString::fromLatin1(AppBundleInfo::placeholderFeedURL), false},
        {QStringLiteral(" ") + QString::fromLatin1(AppBundleInfo::placeholderFeedURL), false},
        {QStringLiteral("https://exa mple.com/%%"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpdaterConfiguration::validatedFeedURL(c.text).has_value(), c.accepted)
            << c.text.value_or(QStringLiteral("<absent>")).toStdString();
}

TEST(UpdaterConfiguration, PublicKeyMustBeStrictBase64OfExactly32Bytes) {
    const QString key31 = QString::fromLatin1(QByteArray(31, 'k').toBase64());
    const QString key33 = QString::fromLatin1(QByteArray(33, 'k').toBase64());
    QString withBreak = key32;
    withBreak.insert(10, QLatin1Char('\n'));
    const struct {
        std::optional<QString> text;
        bool accepted;
    } cases[] = {
        {key32, true},
        {QStringLiteral("\t") + key32 + QStringLiteral("\n"), true},
        {key31, false},
        {key33, false},
        {withBreak, false},
        {QString::fromLatin1(AppBundleInfo::placeholderPublicKey), false},
        {QStringLiteral(""), false},
        {std::nullopt, false},
        {key32.left(20) + QStringLiteral("*") + key32.mid(21), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpdaterConfiguration::validatedPublicKey(c.text).has_value(), c.accepted)
            << c.text.value_or(QStringLiteral("<absent>")).toStdString();
    EXPECT_EQ(UpdaterConfiguration::validatedPublicKey(QStringLiteral(" ") + key32), key32);
}

TEST(UpdaterConfiguration, VersionTextJoinsShortVersionAndBuild) {
    const struct {
        QVariant shortVersion, build;
        const char *expected;
    } cases[] = {
        {QStringLiteral("2.1"), QStringLiteral("57"), "2.1 (57)"},
        {QStringLiteral("2.1"), QStringLiteral("2.1"), "2.1"},
        {QVariant(), QStringLiteral("57"), "57"},
        {QVariant(), QVariant(), ""},
        {QVariant(21), QStringLiteral("57"), "57"},  // not a string: absent
    };
    for (const auto &c : cases) {
        QVariantMap info;
        if (c.shortVersion.isValid())
            info.insert(QStringLiteral("CFBundleShortVersionString"), c.shortVersion);
        if (c.build.isValid())
            info.insert(QStringLiteral("CFBundleVersion"), c.build);
        EXPECT_EQ(UpdaterConfiguration::readVersionText(info), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(AppUpdater, NeedsBothSettingsAndStartsOnlyOnce) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QVariantMap validFeedBadKey{{QStringLiteral("SUFeedURL"), QStringLiteral("https://example.com/a.xml")},
                                      {QStringLiteral("SUPublicEDKey"), QStringLiteral("short")}};
    AppUpdater unconfigured(UpdaterConfiguration::resolve(validFeedBadKey), defaults);
    EXPECT_FALSE(unconfigured.isConfigured());
    EXPECT_FALSE(unconfigured.hasStarted());
    EXPECT_FALSE(unconfigured.canCheckForUpdates());
    unconfigured.setAutomaticallyChecksForUpdates(true);
    EXPECT_FALSE(unconfigured.automaticallyChecksForUpdates());
    unconfigured.checkForUpdates();  // no checker: nothing happens

    // The placeholders of the program's own property list leave updating off.
    AppUpdater placeholder(UpdaterConfiguration::resolve(AppBundleInfo::values()), defaults);
    EXPECT_FALSE(placeholder.isConfigured());

    const QVariantMap configured{{QStringLiteral("SUFeedURL"), QStringLiteral("https://127.0.0.1:1/a.xml")},
                                 {QStringLiteral("SUPublicEDKey"), key32}};
    AppUpdater updater(UpdaterConfiguration::resolve(configured), defaults);
    EXPECT_TRUE(updater.isConfigured());
    SoftwareUpdater *first = updater.updater();
    ASSERT_NE(first, nullptr);
    updater.startIfNeeded();
    EXPECT_EQ(updater.updater(), first);
    EXPECT_FALSE(updater.canCheckForUpdates());  // published on a later turn
    QCoreApplication::processEvents();
    EXPECT_TRUE(updater.canCheckForUpdates());
}
