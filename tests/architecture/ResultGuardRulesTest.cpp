#include "SourceFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

// Background work comes back to its owner through ResultGuard and Generation only. A QPointer
// to the owner itself, taken to ask after a co_await whether the owner still exists, is the
// hand-written guard that keeps coming back: it checks the owner but not whether the result
// still belongs to what is selected. Screens (the views/ folders) may still hold one.
namespace {

bool inViews(const QString &relativePath) {
    return relativePath.split(QLatin1Char('/')).contains(QStringLiteral("views"));
}

// Every QPointer made from `this` outside views/, as "file:line: text".
QStringList handGuards(const QString &srcRoot) {
    // QPointer<T> name(this), QPointer<T> name{this}, QPointer<T> name = this, and the unnamed
    // QPointer<T>(this) of a lambda capture; const or not, with the type deduced or written.
    static const QRegularExpression guard(QStringLiteral(
        "\\bQPointer\\s*(?:<[^;(){}=]*>)?\\s*(?:\\w+\\s*)?(?:\\(\\s*this\\s*\\)|\\{\\s*this\\s*\\}|=\\s*this\\b)"));
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        const QString &relative = file.relative;
        if (inViews(relative)) continue;
        if (!file.readable) {
            found << relative + QStringLiteral(": unreadable");
            continue;
        }
        for (qsizetype i = 0; i < file.lines.size(); ++i) {
            const QString text = QString::fromUtf8(file.lines.at(i)).trimmed();
            if (guard.match(text).hasMatch()) found << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(text);
        }
    }
    found.sort();
    return found;
}

} // namespace

TEST(ResultGuardRules, NoOwnerComesBackThroughAPointerToItselfOutsideTheScreens) {
    const QStringList found = handGuards(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << "come back through ResultGuard (platform/ResultGuard.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(ResultGuardRules, FindsEveryFormOfTheGuardAndOnlyThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/portal/Browser.cpp", "void Browser::load() {\n"
                                                        "    QPointer<Browser> self(this);\n"
                                                        "    const QPointer<Browser> guard{this};\n"
                                                        "    QPointer<const Outer<Browser>> typed = this;\n"
                                                        "    QPointer self2(this);\n"
                                                        "    auto done = [self = QPointer<Browser>(this)] {};\n"
                                                        "    QPointer<ProfileLibraryController> library(&m_library);\n"
                                                        "    QPointer<QObject> context = thisContext;\n"
                                                        "    const ResultGuard owner(this);\n"
                                                        "}\n");
    TestSupport::writeFile(src + "/portal/views/BrowserView.cpp", "QPointer<BrowserView> self(this);\n");
    TestSupport::writeFile(src + "/store/Listing.cpp", "QPointer<Listing> self(this);\n");

    EXPECT_EQ(handGuards(src),
              QStringList({
                  "portal/Browser.cpp:2: QPointer<Browser> self(this);",
                  "portal/Browser.cpp:3: const QPointer<Browser> guard{this};",
                  "portal/Browser.cpp:4: QPointer<const Outer<Browser>> typed = this;",
                  "portal/Browser.cpp:5: QPointer self2(this);",
                  "portal/Browser.cpp:6: auto done = [self = QPointer<Browser>(this)] {};",
                  "store/Listing.cpp:1: QPointer<Listing> self(this);",
              }));
}
