#include "support/DisplayLanguage.h"

#include "app/AppLanguage.h"
#include "base/DateText.h"
#include "platform/Defaults.h"
#include "platform/WorkQueue.h"
#include "storeimages/StorePictureQueue.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>

namespace TestSupport {

namespace {

// Qt's default locale and the display locale are read by any thread without a lock: the program
// sets them once at start-up, before any work runs. A test sets them while it runs, so it waits
// first until the program's workers have finished what they were given (the fit a closed screen
// let go, the reads a page started): a worker copying a locale while it is replaced takes hold
// of freed memory. The event loop turns meanwhile, for work that reports back before it ends.
void letTheWorkersFinish() {
    const QThreadPool *pools[] = {WorkQueue::shared().pool(), WorkQueue::waiting().pool(), storePictureQueue().pool()};
    EXPECT_TRUE(waitUntil([&pools] {
        return std::all_of(std::begin(pools), std::end(pools), [](const QThreadPool *pool) { return pool->activeThreadCount() == 0; });
    })) << "the display language changes while the workers still run";
}

} // namespace

DisplayLanguage::DisplayLanguage(const QString &code) : m_locale(QLocale()), m_displayLocale(DateText::displayLocale()) {
    letTheWorkersFinish();
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("language.json")));
    AppLanguages::apply(defaults, code);
    m_installed = AppLanguages::installTranslator(defaults, m_ours).has_value();
    AppLanguages::installQtTranslator(defaults, m_qt);
    AppLanguages::applyDisplayLocale(defaults);
}

DisplayLanguage::~DisplayLanguage() {
    letTheWorkersFinish();
    QCoreApplication::removeTranslator(&m_ours);
    QCoreApplication::removeTranslator(&m_qt);
    QLocale::setDefault(m_locale);
    DateText::setDisplayLocale(m_displayLocale);
}

std::unique_ptr<DisplayLanguage> languageFromEnvironment() {
    const QString code = qEnvironmentVariable("DOVENRIK_TEST_LANGUAGE");
    if (code.isEmpty()) return nullptr;
    return std::make_unique<DisplayLanguage>(code);
}

} // namespace TestSupport
