#include "ShotPageSweep.h"

#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreShotControls.h"
#include "storeimages/views/StoreShotList.h"
#include "support/LayoutWatch.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>

void ShotPageSweep::announce(const QString &step) {
    std::printf("%s\n", qPrintable(step));
    std::fflush(stdout);
}

QStringList ShotPageSweep::pictures(const QString &folder, const QByteArray &png, int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) {
        paths << QDir(folder).filePath(QStringLiteral("shot-%1.png").arg(i, 2, 10, QLatin1Char('0')));
        TestSupport::writeFile(paths.last(), png);
    }
    return paths;
}

bool ShotPageSweep::choose(const QString &code) const {
    for (QAbstractButton *chip : chips())
        if (static_cast<StoreShotLocaleChip *>(chip)->code() == code) chip->click();
    return language() == code;
}

bool ShotPageSweep::tilesShown(int count) const {
    if (grid->tiles().size() != count) return false;
    for (const StoreShotEntry &entry : entries())
        if (!entry.imageURL || !images->image(*entry.imageURL)) return false;
    return true;
}

void ShotPageSweep::settle(const QString &step, int files) const {
    announce(step);
    LayoutWatch watch;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tilesShown(files); })) << step.toStdString();
    ASSERT_TRUE(watch.settle()) << step.toStdString() << ": the layouts never came to rest; asked by "
                                << watch.receivers().toStdString();
}

void ShotPageSweep::stageEveryLanguage(const QStringList &languages, const QString &folder, const QByteArray &png,
                                       int files, const QString &label) const {
    for (const QString &code : languages) {
        const QString step = label + QStringLiteral(", staging ") + code;
        announce(step);
        ASSERT_TRUE(choose(code)) << step.toStdString();
        addFiles(pictures(QDir(folder).filePath(code), png, files));
        settle(step, files);
        if (::testing::Test::HasFatalFailure()) return;
    }
}
