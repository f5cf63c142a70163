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

// Every line outside views/ that pattern matches, as "file:line: text".
QStringList linesOutsideViews(const QString &srcRoot, const QRegularExpression &pattern) {
    return matchingLines(srcRoot, pattern, [](const QString &relative, const QString &) { return inViews(relative); });
}

// Every QPointer made from `this` outside views/.
QStringList handGuards(const QString &srcRoot) {
    // QPointer<T> name(this), QPointer<T> name{this}, QPointer<T> name = this, and the unnamed
    // QPointer<T>(this) of a lambda capture; const or not, with the type deduced or written.
    static const QRegularExpression guard(QStringLiteral(
        "\\bQPointer\\s*(?:<[^;(){}=]*>)?\\s*(?:\\w+\\s*)?(?:\\(\\s*this\\s*\\)|\\{\\s*this\\s*\\}|=\\s*this\\b)"));
    return linesOutsideViews(srcRoot, guard);
}

// Every shared flag of plain bool outside views/: the owner sets it false when it goes, and its
// work asks it after a co_await, the same hand-written guard in another form. A flag of
// std::atomic<bool> that a worker thread is told to stop by is not one.
QStringList aliveFlags(const QString &srcRoot) {
    static const QRegularExpression flag(QStringLiteral(
        "\\b(?:shared_ptr|weak_ptr|make_shared|QSharedPointer|QWeakPointer)\\s*<\\s*(?:const\\s+)?bool\\s*(?:const\\s*)?>"));
    return linesOutsideViews(srcRoot, flag);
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

TEST(ResultGuardRules, NoOwnerComesBackThroughASharedAliveFlagOutsideTheScreens) {
    const QStringList found = aliveFlags(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << "come back through ResultGuard (platform/ResultGuard.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(ResultGuardRules, FindsEveryFormOfTheAliveFlagAndOnlyThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/cleanup/Scan.cpp", "void Scan::start() {\n"
                                                      "    m_alive = std::make_shared<bool>(true);\n"
                                                      "    std::weak_ptr<bool> alive = m_alive;\n"
                                                      "    std::shared_ptr<const bool> seen;\n"
                                                      "    QSharedPointer<bool> flag;\n"
                                                      "    QWeakPointer< bool > weak;\n"
                                                      "    auto stop = std::make_shared<std::atomic<bool>>(false);\n"
                                                      "    std::shared_ptr<BusyGate *> gate;\n"
                                                      "    std::shared_ptr<boolean> other;\n"
                                                      "    const ResultGuard owner(this);\n"
                                                      "}\n");
    TestSupport::writeFile(src + "/cleanup/views/ScanView.cpp", "std::shared_ptr<bool> m_alive;\n");

    EXPECT_EQ(aliveFlags(src), QStringList({
                                   "cleanup/Scan.cpp:2: m_alive = std::make_shared<bool>(true);",
                                   "cleanup/Scan.cpp:3: std::weak_ptr<bool> alive = m_alive;",
                                   "cleanup/Scan.cpp:4: std::shared_ptr<const bool> seen;",
                                   "cleanup/Scan.cpp:5: QSharedPointer<bool> flag;",
                                   "cleanup/Scan.cpp:6: QWeakPointer< bool > weak;",
                               }));
}
