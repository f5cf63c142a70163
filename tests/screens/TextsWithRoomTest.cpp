// Texts that a screen draws itself show whole where the screen has room for them, in the
// languages whose texts run longest and at the largest text size: a row grows with its font,
// wraps, or gives the text the width it needs.

#include "screens/BuildFormScreens.h"
#include "screens/PlayPageScreens.h"
#include "screens/PlayScreens.h"
#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"
#include "screens/StoreScreens.h"

#include "base/AppPlatform.h"
#include "base/RootTab.h"
#include "credentials/views/KeyVaultManagerView.h"
#include "dependencies/views/DependencyTreeRows.h"
#include "android/APKFormController.h"
#include "jobs/IPAJobQueue.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "playlisting/views/PlayStoreFieldEditor.h"
#include "releaseeditor/views/StoreFieldEditor.h"
#include "support/TestSupport.h"
#include "ui/VeskLabel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

void settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The labels of window whose text starts with start.
QList<VeskLabel *> labelsStarting(QWidget &window, const QString &start) {
    QList<VeskLabel *> found;
    for (VeskLabel *label : window.findChildren<VeskLabel *>())
        if (label->isVisible() && label->text().startsWith(start)) found << label;
    return found;
}

// Whether label shows its text whole: neither cut short with an ellipsis nor drawn past its edges.
bool showsWhole(const VeskLabel &label) {
    if (label.isCut()) return false;
    if (label.hasHeightForWidth()) return label.heightForWidth(label.width()) <= label.height();
    double widest = 0;
    for (const QString &line : label.text().split(u'\n'))
        widest = std::max(widest, QFontMetricsF(label.currentFont()).horizontalAdvance(line));
    return widest <= label.contentsRect().width() + 0.5;
}

} // namespace

// The plan panel's screenshot change names its display type in full beside its counts.
TEST(TextsWithRoom, ThePlanPanelNamesAScreenshotChangeInFull) {
    for (const char *code : {"en", "es"}) {
        ScreenRig::DisplayLanguage language{QString::fromLatin1(code)};
        ASSERT_TRUE(language.installed()) << code;
        ScreenRig::ScreenWorld world;
        world.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
        ScreenRig::Shown shown = StoreScreens::editorPiece(std::nullopt);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
        settle();
        QWidget &panel = *shown.windows.front();
        const QString start = QCoreApplication::translate("StoreReleasePlan", "스크린샷 · %1").section(QStringLiteral("%1"), 0, 0);
        const QList<VeskLabel *> titles = labelsStarting(panel, start);
        ASSERT_FALSE(titles.isEmpty()) << code << ": no label starts with " << start.toStdString();
        for (const VeskLabel *title : titles)
            EXPECT_TRUE(showsWhole(*title)) << code << ": " << title->text().toStdString() << " in " << title->width() << " px";
    }
}

// What a picture of the chosen kind must be (sizes, format, count) reads in full above the
// pictures: the App Store sizes wrap under the controls; the Google Play line, which shares its
// line with the page's buttons, shows whole or holds its whole text in its tooltip.
TEST(TextsWithRoom, TheImageRequirementsReadInFull) {
    const struct {
        const char *name;
        std::function<ScreenRig::Shown(ScreenRig::ScreenWorld &)> open;
        QString marker; // a part of the requirement the heading shows
        bool tipWhenCut;
    } screens[] = {
        {"App Store screenshots", [](ScreenRig::ScreenWorld &) { return StoreScreens::screenshots(StoreImagesPage::Mode::grid, false); },
         QStringLiteral("1320×2868"), false},
        {"Google Play images", [](ScreenRig::ScreenWorld &) { return PlayScreens::images(StoreImagesPage::Mode::grid); },
         QStringLiteral("3840"), true},
        {"Google Play page",
         [](ScreenRig::ScreenWorld &world) {
             return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::imagesEmptied);
         },
         QStringLiteral("3840"), true},
    };
    for (const char *code : {"en", "es"}) {
        ScreenRig::DisplayLanguage language{QString::fromLatin1(code)};
        ASSERT_TRUE(language.installed()) << code;
        for (const auto &screen : screens) {
            ScreenRig::ScreenWorld world;
            world.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
            ScreenRig::Shown shown = screen.open(world);
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
            settle();
            QList<VeskLabel *> found;
            for (VeskLabel *label : shown.windows.front()->findChildren<VeskLabel *>())
                if (label->isVisible() && label->text().contains(screen.marker)) found << label;
            ASSERT_FALSE(found.isEmpty()) << code << " " << screen.name;
            for (const VeskLabel *label : found)
                EXPECT_TRUE(showsWhole(*label) || (screen.tipWhenCut && label->toolTip() == label->text().toHtmlEscaped()))
                    << code << " " << screen.name << ": " << label->text().toStdString() << " in " << label->width() << "×"
                    << label->height() << ", tooltip " << label->toolTip().toStdString();
        }
    }
}

// A listing text's title is never cut beside its tag, counter and revert button: it takes a
// second line where the column is too narrow for it on one.
TEST(TextsWithRoom, EveryListingTextNamesItsFieldInFull) {
    for (const char *code : {"en", "es"}) {
        ScreenRig::DisplayLanguage language{QString::fromLatin1(code)};
        ASSERT_TRUE(language.installed()) << code;
        ScreenRig::ScreenWorld world;
        const struct {
            const char *name;
            std::function<ScreenRig::Shown()> open;
        } screens[] = {
            {"App Store", [] { return StoreScreens::editorPiece(StoreReleaseNavigation::TextMode::byLanguage); }},
            {"Google Play", [&world] { return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::text); }},
        };
        for (const auto &screen : screens) for (double scale : {1.2, 1.5}) {
            world.defaults.setNumber(VeskSettings::textScaleKey, scale);
            ScreenRig::Shown shown = screen.open();
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
            settle();
            QList<QWidget *> editors;
            for (QWidget *editor : shown.windows.front()->findChildren<StoreFieldEditor *>()) editors << editor;
            for (QWidget *editor : shown.windows.front()->findChildren<PlayStoreFieldEditor *>()) editors << editor;
            ASSERT_FALSE(editors.isEmpty()) << code << " " << screen.name;
            for (QWidget *editor : editors)
                for (const VeskLabel *label : editor->findChildren<VeskLabel *>())
                    EXPECT_TRUE(!label->isVisible() || showsWhole(*label))
                        << code << " " << screen.name << " " << scale << ": " << label->text().toStdString() << " in " << label->width() << " px";
        }
    }
}

// The key list's column grows with the text: its title, its add button and what it says while
// it holds no key show whole in Spanish at the largest size.
TEST(TextsWithRoom, TheKeyListColumnHoldsItsTexts) {
    ScreenRig::DisplayLanguage language{QStringLiteral("es")};
    ASSERT_TRUE(language.installed());
    ScreenRig::ScreenWorld world;
    world.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
    ScreenRig::Shown shown = ScreenRig::workspace(world, AppPlatform::android, RootTab::apiKeys);
    ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
    ASSERT_TRUE(TestSupport::waitUntil([&shown] { return ScreenRig::deferredContentLoaded(shown); }, 30000));
    settle();
    auto *keys = shown.windows.front()->findChild<KeyVaultManagerView *>();
    ASSERT_NE(keys, nullptr);
    auto *add = keys->findChild<QAbstractButton *>(QStringLiteral("addKey"));
    ASSERT_NE(add, nullptr);
    EXPECT_GE(add->width(), add->sizeHint().width()) << add->text().toStdString();
    int shownLabels = 0;
    for (const VeskLabel *label : keys->findChildren<VeskLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        ++shownLabels;
        EXPECT_TRUE(showsWhole(*label)) << label->text().toStdString() << " in " << label->width() << " px";
    }
    EXPECT_GT(shownLabels, 0);
}

// A direct library's tree says in full how many libraries come with it and how many it shares:
// the counts take a second line beside the library's name and the details button.
TEST(TextsWithRoom, ADirectLibrarysTreeCountsWhatComesWithItInFull) {
    ScreenRig::DisplayLanguage language{QStringLiteral("en")};
    ASSERT_TRUE(language.installed());
    ScreenRig::ScreenWorld world;
    const QString okhttp = QStringLiteral("com.squareup.okhttp3:okhttp");
    const QString retrofit = QStringLiteral("com.squareup.retrofit2:retrofit");
    DependencyGraph graph;
    graph.addEdge(QString(), okhttp);
    graph.addEdge(QString(), retrofit);
    for (const char *child : {"com.squareup.okio:okio", "org.jetbrains.kotlin:kotlin-stdlib", "com.example:native-sdk"})
        graph.addEdge(okhttp, QString::fromLatin1(child));
    graph.addEdge(retrofit, QStringLiteral("org.jetbrains.kotlin:kotlin-stdlib"));
    graph.versions = {{okhttp, QStringLiteral("4.11.0")}};
    graph.computeDescendants();
    const QHash<QString, QStringList> shared{{QStringLiteral("org.jetbrains.kotlin:kotlin-stdlib"), {retrofit}}};
    for (double scale : {1.35, 1.5}) {
        world.defaults.setNumber(VeskSettings::textScaleKey, scale);
        DirectDependencyTreeView view(graph, okhttp, graph.subtree(okhttp, 500), shared, {});
        view.resize(700, 400);
        view.show();
        settle();
        auto *counts = view.findChild<VeskLabel *>(QStringLiteral("directTreeCounts"));
        ASSERT_NE(counts, nullptr);
        EXPECT_TRUE(showsWhole(*counts)) << scale << ": " << counts->text().toStdString() << " in " << counts->width() << " px";
    }
}

// The build form's status box says its whole sentence under its title, in the real main window
// at its size, in the languages whose sentences run longest and at every text size the program
// offers: what this computer lacks to build for iOS, and how many of the jobs started from the
// form failed (both forms share the box).
TEST(TextsWithRoom, TheBuildFormsStatusSaysItsWholeSentence) {
    const auto iosLacksAMac = [](ScreenRig::ScreenWorld &world) {
        return BuildFormScreens::iosProject(world, [](ExportFormView &) {});
    };
    // A build the form starts fails at once: the project's Gradle wrapper gives up.
    const auto androidJobFailed = [](ScreenRig::ScreenWorld &world) {
        APKFormController *model = &world.context->apkForm();
        ScreenRig::Shown shown = BuildFormScreens::androidProject(world, [model](APKExportFormView &form) {
            IPAReleaseMetadata release = model->state().metadata;
            release.appName = QStringLiteral("Sprout");
            model->setMetadata(release);
            form.startBuild();
        });
        const QString wrapper = world.dir.filePath(QStringLiteral("Sprout/gradlew"));
        TestSupport::writeFile(wrapper, "#!/bin/sh\necho 'FAILURE: Build failed with an exception.' >&2\nexit 1\n");
        QFile::setPermissions(wrapper, QFile::permissions(wrapper) | QFile::ExeOwner);
        IPAJobQueue *queue = &world.context->jobQueue();
        auto chosen = shown.settled;
        shown.settled = [chosen, queue] {
            if (!chosen()) return false;
            const QList<IPAJob> jobs = queue->jobs();
            return !jobs.isEmpty() && std::all_of(jobs.begin(), jobs.end(), [](const IPAJob &job) { return job.status == IPAJobStatus::failed; });
        };
        return shown;
    };
    const struct {
        const char *code;
        const char *name;
        std::function<ScreenRig::Shown(ScreenRig::ScreenWorld &)> open;
        const char *context, *sentence;
    } rows[] = {
        {"en", "iOS", iosLacksAMac, "ExportFormView", "아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다."},
        {"ja", "iOS", iosLacksAMac, "ExportFormView", "아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다."},
        {"en", "Android", androidJobFailed, "APKExportFormView",
         "이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요."},
    };
    for (const auto &row : rows) {
        ScreenRig::DisplayLanguage language{QString::fromLatin1(row.code)};
        ASSERT_TRUE(language.installed()) << row.code;
        const QString sentence = QCoreApplication::translate(row.context, row.sentence).arg(1);
        for (double scale : VeskTextScale::steps) {
            const std::string name = std::string(row.code) + " " + row.name + " at " + std::to_string(scale);
            ScreenRig::ScreenWorld world;
            world.defaults.setNumber(VeskSettings::textScaleKey, scale);
            ScreenRig::Shown shown = row.open(world);
            QWidget &window = *shown.windows.front();
            // What the box and the queue say instead, when the form never got there.
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << name << ": " << [&] {
                QStringList texts;
                for (VeskLabel *label : window.findChildren<VeskLabel *>(QStringLiteral("statusDetail"))) texts << label->text();
                for (const IPAJob &job : world.context->jobQueue().jobs()) texts << IPAJobStatuses::rawValue(job.status) + QStringLiteral(" ") + job.errorMessage.text();
                return texts.join(u'|').toStdString();
            }();
            ASSERT_EQ(window.size(), ScreenRig::mainWindowSize);
            settle();
            ScreenRig::savePicture(window, QStringLiteral("build-status-%1-%2-%3").arg(QLatin1String(row.code), QLatin1String(row.name)).arg(scale));
            QList<VeskLabel *> details;
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                settle();
                details = labelsStarting(window, sentence);
                return details.size() == 1;
            }, 30000)) << name << ": " << sentence.toStdString();
            EXPECT_TRUE(showsWhole(*details.front()))
                << name << ": " << sentence.toStdString() << " in " << details.front()->width() << "×" << details.front()->height() << " px";
        }
    }
}
