#include "platform/FileReveal.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

// A desktop without a file manager: no FileManager1 answers on the session bus, and xdg-open
// finds no program for a folder. The reveal says so instead of ending without a word.
namespace {

QString fakeOpener(const QTemporaryDir &dir, int status) {
    const QString path = dir.filePath(QStringLiteral("xdg-open"));
    TestSupport::writeFile(path, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"%1\"\n%2exit %3\n")
                                     .arg(dir.filePath(QStringLiteral("opened")),
                                          status ? QStringLiteral("echo 'xdg-open: no method available for opening' >&2\n")
                                                 : QString())
                                     .arg(status)
                                     .toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(FileReveal, NoFileManagerAndNoOpenerForTheFolderIsReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("out/App.ipa"));
    TestSupport::writeFile(file, "ipa");
    const struct {
        const char *name;
        QString opener;
    } cases[] = {
        {"xdg-open finds nothing to open the folder with", fakeOpener(dir, 3)},
        {"no xdg-open at all", QString()},
    };
    for (const auto &c : cases) {
        QFile::remove(dir.filePath(QStringLiteral("opened")));
        FreedesktopFileReveal reveal(nullptr, c.opener);
        QSignalSpy failed(&reveal, &FileReveal::revealFailed);
        reveal.reveal({file});
        ASSERT_TRUE(failed.wait(20000)) << c.name;
        EXPECT_EQ(failed.first().first().toString(), file) << c.name;
        if (!c.opener.isEmpty()) {
            EXPECT_EQ(TestSupport::readFile(dir.filePath(QStringLiteral("opened"))), QFile::encodeName(dir.filePath("out")))
                << c.name << ": the opener is given the file's folder";
        }

        // A reveal nobody asked for just now (after a finished build) tells its caller alone: the
        // window shows no dialog for it.
        std::optional<QString> told;
        reveal.revealUnasked({file}, [&](const QString &path) { told = path; });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return told.has_value(); }, 20000)) << c.name;
        EXPECT_EQ(*told, file) << c.name;
        EXPECT_EQ(failed.count(), 1) << c.name << ": the window was told of a reveal nobody asked for";
    }
}
