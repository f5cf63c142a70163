#include "ios/views/ExportFormView.h"
#include "kit/VeskSettings.h"
#include "support/DisplayLanguage.h"
#include "support/ios/IPAFormSupport.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskForm.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Section = IPAFormSections::Section;

// The form's delayed steps, run when the test says so.
struct ManualScheduler {
    struct Pending {
        int delayMs;
        std::function<void()> action;
    };
    QList<Pending> pending;
    ReleaseFormModel::Scheduler scheduler() {
        return [this](int delayMs, QObject *, std::function<void()> action) { pending.append({delayMs, std::move(action)}); };
    }
    // Runs every step due within the given time, in the order they were asked for; steps they
    // schedule wait for the next call.
    void advance(int ms) {
        QList<Pending> due;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->delayMs <= ms) {
                due << *it;
                it = pending.erase(it);
            } else {
                it->delayMs -= ms;
                ++it;
            }
        }
        for (const Pending &step : due)
            step.action();
    }
};

class ExportFormViewTest : public IPAFormFixture {
protected:
    QList<IPAJobSpec> queued;
    QList<QUuid> failed;
    ManualScheduler timers;

    ExportFormView::QueuePort port() {
        ExportFormView::QueuePort p;
        p.enqueue = [this](const IPAJobSpec &spec) {
            queued << spec;
            return QUuid::createUuid();
        };
        p.failedJobs = [this](const QList<QUuid> &jobs) {
            return static_cast<int>(std::count_if(jobs.begin(), jobs.end(), [this](const QUuid &id) { return failed.contains(id); }));
        };
        p.runningJobs = [] { return 0; };
        p.queuedJobs = [this] { return static_cast<int>(queued.size()); };
        p.isBuilding = [](const QString &) { return false; };
        p.openQueue = [] {};
        return p;
    }

    std::unique_ptr<ExportFormView> show(IPAFormController &form) {
        form.setScheduler(timers.scheduler());
        auto view = std::make_unique<ExportFormView>(form, port());
        view->resize(1100, 800);
        view->show();
        settle(*view);
        return view;
    }

    static void settle(ExportFormView &view) {
        QTest::qWait(20);
        view.refreshNow();
        QTest::qWait(20);
    }

    // Keeps a picture for a person to look at when DOVENRIK_SCREENSHOT_DIR is set.
    static void saveShot(QWidget &widget, const QString &name) {
        const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        widget.grab().save(QDir(folder).filePath(name));
    }
};

TEST_F(ExportFormViewTest, BuildQueuesOneJobAndSaysSo) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    auto view = show(*form);
    EXPECT_EQ(view->statusTitle(), "준비됨");
    EXPECT_EQ(view->buildButtonHelp(), "Ctrl+Return 으로도 실행할 수 있습니다");
    QTest::keyClick(view.get(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued.first().scheme, "App");
    EXPECT_EQ(queued.first().bundleID, bundle);
    EXPECT_EQ(form->state().notice, "작업을 대기열에 추가했습니다.");
    EXPECT_TRUE(form->toastMessage().isEmpty());
    settle(*view);
    EXPECT_EQ(view->statusTitle(), "대기 1개");
    EXPECT_EQ(view->statusDetail(), "작업을 대기열에 추가했습니다.");
}

// A profile about to expire leads the notice, joined to its sentence as each language writes it.
TEST_F(ExportFormViewTest, AnExpiryWarningLeadsTheNoticeAsEachLanguageJoinsThem) {
    // The notice is worded when the job is queued: the whole form runs in the language shown.
    const auto detailAfterQueueing = [this] {
        forgetFormSettings();
        queued.clear();
        profiles = {profile("App Enterprise", bundle, ProfileCertKind::enterprise, now.addDays(3))};
        auto form = readyForm();
        auto view = show(*form);
        QTest::keyClick(view.get(), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(queued.size(), 1);
        settle(*view);
        return view->statusDetail();
    };
    EXPECT_EQ(detailAfterQueueing(), "⚠ 프로파일 만료 D-3 · 작업을 대기열에 추가했습니다.");
    {
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_EQ(detailAfterQueueing(), "⚠ Profile expires in 3 days — Added the job to the queue.");
    }
    const TestSupport::DisplayLanguage spanish(QStringLiteral("es"));
    ASSERT_TRUE(spanish.installed());
    EXPECT_EQ(detailAfterQueueing(), "⚠ El perfil caduca en 3 días. Trabajo añadido a la cola.");
}

// Without xcodebuild the form still fills in for inspection, OTA, profiles and the stores, but it
// says before the build that archiving and signing need a Mac, and promises no Organizer.
TEST_F(ExportFormViewTest, WithoutXcodeTheFormSaysTheBuildNeedsAMac) {
    archiveTools = false;
    auto form = readyForm();
    auto view = show(*form);
    EXPECT_EQ(view->statusTitle(), "Mac 필요");
    EXPECT_TRUE(view->statusDetail().startsWith("아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다."))
        << view->statusDetail().toStdString();
    EXPECT_EQ(view->statusDotColor(), VeskColor::warn);
    ASSERT_TRUE(form->outputNote());
    EXPECT_FALSE(form->outputNote()->contains("Organizer")) << form->outputNote()->toStdString();
    EXPECT_TRUE(form->outputNote()->startsWith("IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다."));

    archiveTools = true;
    settle(*view);
    EXPECT_EQ(view->statusTitle(), "준비됨");
    EXPECT_TRUE(form->outputNote()->contains("Organizer"));
}

// A job the page started that fails is named on the page, in red, until the next build; the
// status box is the way to the queue that holds its log.
TEST_F(ExportFormViewTest, AFailedJobItStartedShowsOnThePage) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    bool opened = false;
    form->setScheduler(timers.scheduler());
    ExportFormView::QueuePort p = port();
    QList<QUuid> started;
    p.enqueue = [&](const IPAJobSpec &spec) {
        queued << spec;
        started << QUuid::createUuid();
        return started.last();
    };
    p.openQueue = [&] { opened = true; };
    ExportFormView view(*form, p);
    view.resize(1100, 800);
    view.show();
    settle(view);
    view.startBuild();
    ASSERT_EQ(started.size(), 1);
    failed << QUuid::createUuid();
    queued.clear();
    settle(view);
    EXPECT_EQ(view.statusTitle(), "준비됨") << "another job's failure is not this page's";

    failed << started.first();
    view.queueChanged();
    settle(view);
    EXPECT_EQ(view.statusTitle(), "작업 1개 실패");
    EXPECT_EQ(view.statusDetail(), "이 화면에서 시작한 작업 1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.");
    EXPECT_EQ(view.statusDotColor(), VeskColor::bad);
    auto *box = view.findChild<FormStatusBox *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(opened);

    view.startBuild();
    queued.clear();
    settle(view);
    EXPECT_EQ(view.statusTitle(), "준비됨") << "a new build starts a new count";
}

TEST_F(ExportFormViewTest, ARefusedBuildSwitchesToTheProblemsStepThenFlashesItsField) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    auto view = show(*form);
    view->selectSection(Section::options);
    settle(*view);
    form->setSelectedScheme({});
    view->buildButton()->click();
    EXPECT_TRUE(queued.isEmpty());
    EXPECT_EQ(form->toastMessage(), "스킴을 선택하세요.");
    EXPECT_EQ(form->state().notice, "스킴을 선택하세요.");
    EXPECT_EQ(view->section(), Section::project);
    EXPECT_FALSE(view->highlightedField()) << "the new panel is built before the field is shown";
    timers.advance(0);
    EXPECT_EQ(view->highlightedField(), FormFocusTarget::scheme);
    ASSERT_NE(view->anchor(FormFocusTarget::scheme), nullptr);
    ASSERT_EQ(view->rings().size(), 1);
    EXPECT_TRUE(view->rings().first()->isActive());
    EXPECT_EQ(view->sectionSummary(Section::project), "스킴 없음 · Release · 1.2.0 (42)");

    // A second press within the toast's time keeps its own toast for its full time.
    timers.advance(1000);
    view->buildButton()->click();
    timers.advance(2000);
    EXPECT_EQ(view->highlightedField(), FormFocusTarget::scheme) << "the second press flashes for its own 2.2 s";
    timers.advance(200);
    EXPECT_EQ(form->toastMessage(), "스킴을 선택하세요.") << "the first toast's clearing found a newer request";
    EXPECT_FALSE(view->highlightedField());
    timers.advance(1000);
    EXPECT_TRUE(form->toastMessage().isEmpty());
}

TEST_F(ExportFormViewTest, PointingAtTheTeamOpensTheAdvancedSigningSettings) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    auto view = show(*form);
    form->setSigningStyle(IPASigningStyle::manual);
    form->setShowAdvancedSigning(false);
    form->setTeamID({});
    view->startBuild();
    timers.advance(0);
    EXPECT_TRUE(form->state().showAdvancedSigning);
    EXPECT_EQ(view->section(), Section::signing);
    EXPECT_EQ(view->highlightedField(), FormFocusTarget::team);
    EXPECT_NE(view->anchor(FormFocusTarget::team), nullptr);
}

TEST_F(ExportFormViewTest, AProblemOnTheVersionPutsTheCursorInTheMarketingField) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    auto view = show(*form);
    QApplication::setActiveWindow(view.get());
    view->reveal(FormFocusTarget::version);
    auto *field = view->panel()->findChild<QLineEdit *>("marketingVersion");
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->hasFocus());
    timers.advance(ExportFormView::focusDelayMs);
    EXPECT_TRUE(field->hasFocus());
    // Typing goes on in the field while the panel is rebuilt around it.
    QTest::keyClicks(field, "9");
    settle(*view);
    auto *after = view->panel()->findChild<QLineEdit *>("marketingVersion");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(form->state().marketingVersion, "1.2.09");
}

TEST_F(ExportFormViewTest, RefillingAPickerNeverWritesBackIntoTheForm) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    auto view = show(*form);
    int writes = 0;
    QObject::connect(form.get(), &IPAFormController::selectedSchemeChanged, [&] { ++writes; });
    for (int i = 0; i < 3; ++i)
        view->refreshNow();
    EXPECT_EQ(writes, 0);
    auto *schemes = view->panel()->findChild<QComboBox *>("schemePicker");
    ASSERT_NE(schemes, nullptr);
    EXPECT_EQ(schemes->currentText(), "App");
}

TEST_F(ExportFormViewTest, TheLinuxDesktopHasNoKeychainAndTheFormSaysSo) {
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    form->setSigningStyle(IPASigningStyle::manual);
    form->setShowAdvancedSigning(true);
    auto view = show(*form);
    view->selectSection(Section::signing);
    settle(*view);
    auto *identities = view->panel()->findChild<QComboBox *>("identityPicker");
    ASSERT_NE(identities, nullptr);
    EXPECT_FALSE(identities->isEnabled());
    EXPECT_EQ(identities->currentText(), "인증서 없음");
}

// Pictures of every step at the smallest and largest text sizes a person checks, light and dark.
TEST_F(ExportFormViewTest, EveryStepRendersAtTextSizesOneAndOneAndAHalf) {
    const QString widget = bundle + ".widget";
    profiles << profile("App Enterprise", bundle, ProfileCertKind::enterprise)
             << profile("App AdHoc", bundle, ProfileCertKind::adHoc,
                        QDateTime(QDate(2026, 6, 11), QTime(0, 0), Qt::UTC))
             << profile("Widget Old", widget, ProfileCertKind::enterprise,
                        QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC));
    targets = QList<ExportTarget>{{"App", bundle}, {"Widget", widget}};
    auto form = readyForm();
    form->setSigningStyle(IPASigningStyle::manual);
    form->setShowAdvancedSigning(true);
    OTAConfig ota;
    ota.enabled = true;
    ota.ipaURL = "http://cdn.example.com/app/";
    form->setOption(&IPAFormState::ota, ota);
    auto view = show(*form);
    for (const double scale : {1.0, 1.5})
        for (const bool dark : {false, true}) {
            defaults().setNumber(VeskSettings::textScaleKey, scale);
            VeskSettings::instance().setSystemPrefersDarkOverride(dark);
            for (const Section step : IPAFormSections::all()) {
                view->selectSection(step);
                settle(*view);
                ASSERT_NE(view->panel(), nullptr);
                EXPECT_GT(view->panel()->sizeHint().height(), 100);
                saveShot(*view, QStringLiteral("ios-form-%1-%2-%3.png")
                                    .arg(IPAFormSections::rawValue(step), QString::number(scale),
                                         dark ? QStringLiteral("dark") : QStringLiteral("light")));
            }
        }
    VeskSettings::instance().setSystemPrefersDarkOverride(false);
    defaults().setNumber(VeskSettings::textScaleKey, 1.0);
}

TEST_F(ExportFormViewTest, TheReleaseStepNamesTheOutputFolderWithOrWithoutATrailingSlash) {
    auto form = makeForm();
    auto view = show(*form);
    EXPECT_EQ(view->sectionSummary(Section::release), "저장 폴더 없음");
    form->chooseOutputFolder(folder.filePath("Builds") + "/");
    EXPECT_EQ(view->sectionSummary(Section::release), "Builds");
    form->chooseOutputFolder(folder.filePath("Builds"));
    EXPECT_EQ(view->sectionSummary(Section::release), "Builds");
}

TEST_F(ExportFormViewTest, WithoutAProjectTheGitBarFlashesOnceTheFirstLookHasLasted) {
    auto form = makeForm();
    auto view = show(*form);
    EXPECT_EQ(view->statusTitle(), "대기");
    EXPECT_EQ(view->sectionSummary(Section::project), "프로젝트를 선택하세요");
    saveShot(*view, "ios-form-empty.png");
    timers.advance(ExportFormView::firstFlashDelayMs);
    EXPECT_EQ(view->highlightedField(), FormFocusTarget::project);
}

} // namespace

// A profile with Xcode's long automatic name fits its picker where the step has the room: at
// 100 % a cap of 420 points cut it to "… 만료 2027-0".
TEST_F(ExportFormViewTest, TheProfilePickerShowsAWholeLongNameWhereThereIsRoom) {
    profiles << profile("iOS Team Enterprise Provisioning Profile: com.acme.app", bundle, ProfileCertKind::enterprise);
    auto form = readyForm();
    auto view = show(*form);
    view->resize(1280, 860);
    view->selectSection(Section::signing);
    settle(*view);
    auto *picker = view->panel()->findChild<QComboBox *>("profilePicker:" + bundle);
    ASSERT_NE(picker, nullptr);
    const QString shown = picker->currentText();
    ASSERT_TRUE(shown.contains("iOS Team Enterprise Provisioning Profile")) << shown.toStdString();
    // What the style needs to show the whole text, padding and chevrons included.
    const auto policy = picker->sizeAdjustPolicy();
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int needed = picker->sizeHint().width();
    picker->setSizeAdjustPolicy(policy);
    saveShot(*view, QStringLiteral("ios-form-long-profile.png"));
    EXPECT_GE(picker->width(), needed) << "picker " << picker->width() << " px for " << needed << " px";
}
