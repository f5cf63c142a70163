#pragma once

#include "devices/DeviceInstaller.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A private folder with the fake device tools wired up: an SDK whose adb is the fake, a JDK
// whose java is the fake bundletool runner, xcrun and ditto fakes, and a temporary and home
// folder of its own. The fakes answer from files the test writes into control().
class DeviceToolsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("control"));
        QDir(dir.path()).mkpath(QStringLiteral("sdk/platform-tools"));
        QDir(dir.path()).mkpath(QStringLiteral("jdk/bin"));
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        ASSERT_TRUE(QFile::link(TestSupport::supportPath(QStringLiteral("devices/adb")), sdk() + "/platform-tools/adb"));
        ASSERT_TRUE(QFile::link(TestSupport::supportPath(QStringLiteral("devices/java")), jdk() + "/bin/java"));
        qputenv("FAKE_DEVICES_DIR", control().toUtf8());
        tools.xcrun = TestSupport::supportPath(QStringLiteral("devices/xcrun"));
        tools.ditto = TestSupport::supportPath(QStringLiteral("devices/ditto"));
        tools.unzip = QStringLiteral("/usr/bin/unzip");
        tools.temporaryFolder = temp();
        tools.homeFolder = dir.filePath(QStringLiteral("home"));
        tools.grace = std::chrono::milliseconds(500);
    }
    void TearDown() override { qunsetenv("FAKE_DEVICES_DIR"); }

    QString control() const { return dir.filePath(QStringLiteral("control")); }
    QString sdk() const { return dir.filePath(QStringLiteral("sdk")); }
    QString jdk() const { return dir.filePath(QStringLiteral("jdk")); }
    QString temp() const { return dir.filePath(QStringLiteral("tmp")); }

    void answer(const QString &file, const QByteArray &text) { TestSupport::writeFile(control() + "/" + file, text); }
    // Each call of a fake tool as its argument list.
    QList<QStringList> calls(const QString &tool) const {
        QList<QStringList> out;
        QFile file(control() + "/" + tool + ".calls");
        if (!file.open(QIODevice::ReadOnly))
            return out;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            QStringList args = line.split('\t');
            if (!args.isEmpty() && args.last().isEmpty())
                args.removeLast();
            out << args;
        }
        return out;
    }
    // Whether a fake tool slept to the end of its .sleep answer, rather than being stopped.
    bool woke(const QString &tool) const { return QFile::exists(control() + "/" + tool + ".woke"); }
    QStringList leftovers() const { return QDir(temp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    // The usbmuxd daemon installed (an executable stands in: only its presence is asked) or not,
    // and the kernel's USB list as a folder of the test's own, empty until a test fills it.
    void useDeviceService(bool installed = true) {
        tools.usbmuxd = dir.filePath(QStringLiteral("sbin/usbmuxd"));
        tools.usbDevicesFolder = dir.filePath(QStringLiteral("usb"));
        QFile::remove(tools.usbmuxd);
        if (installed) {
            TestSupport::writeFile(tools.usbmuxd, "#!/bin/sh\n");
            QFile(tools.usbmuxd).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }

    QTemporaryDir dir;
    DeviceInstaller::ToolPaths tools;
};
