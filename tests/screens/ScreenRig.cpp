#include "screens/ScreenRig.h"

#include "support/kit/LayoutAudit.h"
#include "ui/DeferredContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QTest>

namespace ScreenRig {

QString appearanceName(bool dark) {
    return dark ? QStringLiteral("dark") : QStringLiteral("light");
}

void savePicture(QWidget &window, const QString &name) {
    const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(800); // past the staggered fade-in of the screen's parts
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QStringList check(Shown &shown, const QString &label) {
    QStringList failures;
    // A restyle posts layout requests that post more (a row grows, then its window refits):
    // let every round of them run, as the event loop does before the next frame.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    if (shown.ownCheck) {
        for (const QString &problem : shown.ownCheck())
            failures << label + QStringLiteral(" · ") + problem;
    }
    for (auto &window : shown.windows) {
        if (window->layout())
            window->layout()->activate();
        QCoreApplication::processEvents();
        for (const LayoutAudit::Finding &finding : LayoutAudit::audit(window.get()))
            failures << label + QStringLiteral(" · ") + finding.toString();
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            if (qobject_cast<QMenu *>(menu->parent()))
                continue; // a sub-menu is read with its menu
            for (const LayoutAudit::Finding &finding : LayoutAudit::auditMenu(menu))
                failures << label + QStringLiteral(" · ") + finding.toString();
        }
    }
    return failures;
}

bool deferredContentLoaded(const Shown &shown) {
    for (const auto &window : shown.windows)
        for (const DeferredContent *content : window->findChildren<DeferredContent *>())
            if (content->isVisible() && !content->isLoaded())
                return false;
    return true;
}

} // namespace ScreenRig
