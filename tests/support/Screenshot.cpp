#include "Screenshot.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace TestSupport {

bool isFading(QWidget &widget) {
    const auto fading = [](QWidget *item) {
        if (!item->isVisible()) return false;
        if (item->objectName() == QLatin1String("fadeVeil")) return true;
        const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(item->graphicsEffect());
        return effect && effect->isEnabled() && effect->opacity() < 1.0;
    };
    if (fading(&widget))
        return true;
    const QList<QWidget *> children = widget.findChildren<QWidget *>();
    return std::any_of(children.begin(), children.end(), fading);
}

void keepScreenshot(QWidget &widget, const QString &name) {
    const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // A widget may keep a translucent part for good; its picture is then taken as it stands.
    waitUntil([&] { return !isFading(widget); }, 3000);
    ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

} // namespace TestSupport
