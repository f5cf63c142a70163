#include "app/AppContext.h"
#include "app/AppUpdater.h"
#include "app/views/DovenrikApp.h"
#include "history/BuildHistoryStore.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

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

TEST(DovenrikApp, HistoryFileWorkLeftUndoneIsReportedOnceAtATime) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    {
        DovenrikApp app(defaults);
        app.setQuitsWithoutTray(false);
        const QString message = QStringLiteral("히스토리 잠금 파일(/x/history.jsonl.lock)을 쓸 수 없어 <b>x</b>");
        emit app.context().history().fileWorkFailed(message);
        emit app.context().history().fileWorkFailed(message);
        QList<QMessageBox *> boxes;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            boxes.clear();
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                    boxes << box;
            return !boxes.isEmpty();
        }));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.first()->text(), message);
        EXPECT_EQ(boxes.first()->textFormat(), Qt::PlainText);
        boxes.first()->close();
    }
    VeskSettings::instance().use(nullptr);
}
