#include "app/AppUpdater.h"
#include "app/views/DovenrikApp.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

TEST(DovenrikApp, AFailedUpdateCheckShowsTheServersWordsAsPlainText) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    {
        DovenrikApp app(defaults);
        app.setQuitsWithoutTray(false);
        std::optional<Qt::TextFormat> format;
        QString shown;
        // The box runs its own event loop; this timer reads it from inside that loop and closes it.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible() && !format) {
                    format = box->textFormat();
                    shown = box->text();
                    box->done(0);
                }
            }
        });
        poll.start();

        SoftwareUpdater::Result result;
        result.outcome = SoftwareUpdater::Outcome::failed;
        result.message = QStringLiteral("업데이트 정보를 받지 못했습니다. <a href=\"https://attacker.example/\">여기서 받으세요</a>");
        emit AppUpdater::shared().checkFinished(result);

        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(*format, Qt::PlainText);
        EXPECT_EQ(shown, result.message);
    }
    VeskSettings::instance().use(nullptr);
}
