// The Google Play page of the store tab: which prompt or section it shows, the package-name field
// that applies when the user is done typing, and the busy banner's upload line.

#include "playlisting/views/PlayStoreReleaseView.h"
#include "ui/KeysAcrossRebuild.h"
#include "PlayStoreControllerRig.h"
#include "base/TextRules.h"
#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "kit/VeskSettings.h"
#include "platform/AppNotifications.h"
#include "playlisting/views/PlayPackageNameField.h"
#include "support/HeldAnswers.h"
#include "support/Screenshot.h"
#include "storeediting/views/StoreMenuLabel.h"
#include "support/TestSupport.h"
#include "support/web/FakeWebServer.h"
#include "ui/PageContext.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskToast.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Content = PlayStoreReleaseView::Content;

struct ViewRig {
    ControllerRig rig;
    PageServices services;
    std::unique_ptr<PlayStoreReleaseView> view;

    ViewRig() {
        services.add(rig.c());
        PageContext context;
        context.title = QStringLiteral("스토어 배포");
        context.platform = AppPlatform::android;
        context.services = &services;
        view = std::make_unique<PlayStoreReleaseView>(context);
        view->resize(1100, 720);
    }
    PlayStoreReleaseController &c() { return rig.c(); }
};

VeskDialog *openDialog() {
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<VeskDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

void typeAndLeave(PlayPackageNameField &field, const QString &text) {
    field.edit()->setFocus();
    field.edit()->selectAll();
    QTest::keyClicks(field.edit(), text);
    QTest::keyClick(field.edit(), Qt::Key_Return);
}

} // namespace

TEST(PlayStoreReleaseView, ShowsThePromptForWhatIsMissingAndSetupAlways) {
    ViewRig v;
    struct Case {
        const char *what;
        QString package;
        bool credentials;
        bool read;
        bool setup;
        Content content;
    };
    const QString package = v.rig.console.api.package;
    const Case cases[] = {
        {"blank package", QStringLiteral(" \n "), true, false, false, Content::packagePrompt},
        {"no usable key", package, false, false, false, Content::keyPrompt},
        {"not read yet", package, true, false, false, Content::notYetRead},
        {"read", package, true, true, false, Content::section},
        {"setup without a package", QString(), false, false, true, Content::setup},
    };
    for (const Case &c : cases) {
        v.c().navigation().setSection(c.setup ? PlayStoreReleaseNavigation::Section::setup
                                              : PlayStoreReleaseNavigation::Section::text);
        v.c().listing().setPackageName(c.package);
        v.rig.credentials = c.credentials;
        if (c.read)
            v.rig.load();
        // The key's use told as the vault tells it: the window looks again.
        emit AppNotifications::instance().keyVaultStoreDidChange();
        EXPECT_EQ(v.view->content(), c.content) << c.what;
        EXPECT_EQ(v.view->reloadButton()->isEnabled(), !TextRules::trimmed(c.package).isEmpty()) << c.what;
    }
    // A read that fails says why above the not-yet-read prompt.
    v.c().navigation().setSection(PlayStoreReleaseNavigation::Section::home);
    v.c().listing().setPackageName(QStringLiteral("com.missing.app"));
    v.rig.credentials = true;
    v.rig.load();
    EXPECT_EQ(v.view->content(), Content::notYetRead);
    ASSERT_TRUE(v.view->errorNotice());
    EXPECT_FALSE(v.c().status().errorText().isEmpty());
    // And says it as it comes, wherever the focus waited for the read.
    EXPECT_EQ(VeskAccessible::lastAnnouncement(v.view.get()), v.c().status().shownErrorText());
}

// The page made anew as its content changes keeps the keys on it: 「Google Play 에서 읽기」 pressed,
// the listing read, they are on a named control of the page, not on nothing. The button they
// were on went with the old content and a screen reader said nothing at all.
TEST(PlayStoreReleaseView, TheKeysStayOnThePageWhenItsContentIsMadeAnew) {
    ViewRig v;
    v.c().navigation().setSection(PlayStoreReleaseNavigation::Section::text);
    v.c().listing().setPackageName(v.rig.console.api.package);
    v.rig.credentials = true;
    v.view->show();
    v.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.view.get()));
    ASSERT_EQ(v.view->content(), Content::notYetRead);
    auto *read = v.view->findChild<QAbstractButton *>(QStringLiteral("readButton"));
    ASSERT_NE(read, nullptr);
    read->setFocus(Qt::TabFocusReason);
    QTest::keyClick(read, Qt::Key_Space);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return v.view->content() == Content::section; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !v.c().listing().isLoading(); }));
    // The old content goes as the event loop gets round to it.
    const QPointer<QAbstractButton> pressed = read;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pressed.isNull();
    }));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "the keys are somewhere after the read";
    EXPECT_TRUE(v.view->isAncestorOf(focus));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty()) << focus->metaObject()->className();

    // A key chosen on the key prompt: the page asks to be read, with the keys on it.
    v.c().listing().setPackageName(QStringLiteral("com.other.app"));
    v.rig.credentials = false;
    // The key's use told as the vault tells it: the window looks again.
    emit AppNotifications::instance().keyVaultStoreDidChange();
    ASSERT_EQ(v.view->content(), Content::keyPrompt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *onPrompt = KeysAcrossRebuild::firstControl(v.view.get());
    ASSERT_NE(onPrompt, nullptr);
    onPrompt->setFocus(Qt::TabFocusReason);
    const QPointer<QWidget> left = onPrompt;
    v.rig.credentials = true;
    emit AppNotifications::instance().keyVaultStoreDidChange();
    ASSERT_EQ(v.view->content(), Content::notYetRead);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return left.isNull();
    }));
    focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "the keys are somewhere after the key was chosen";
    EXPECT_TRUE(v.view->isAncestorOf(focus));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty()) << focus->metaObject()->className();
}

TEST(PlayStoreReleaseView, PackageNameAppliesWhenDoneAndAsksBeforeDroppingChanges) {
    ViewRig v;
    v.c().listing().setPackageName(QString());
    v.view->show();
    PlayPackageNameField *field = v.view->packageField();
    ASSERT_TRUE(field);
    QTest::keyClicks(field->edit(), QStringLiteral("a_1"));
    EXPECT_TRUE(v.c().listing().packageName().isEmpty()) << "nothing applies per key";
    EXPECT_TRUE(field->messageLabel()->isVisibleTo(field));
    QTest::keyClick(field->edit(), Qt::Key_Return);
    EXPECT_EQ(v.c().listing().packageName(), QStringLiteral("a_1"));

    // With unsaved changes the switch is asked for; cancelling keeps the app and its changes.
    const QString package = v.rig.console.api.package;
    v.c().listing().setPackageName(package);
    v.rig.load();
    v.c().drafts().replaceText(QStringLiteral("새 이름"), QStringLiteral("ko-KR"), PlayStoreField::title);
    // With a package name the setup section asks for it in the step that connects the app.
    v.c().setup().setSetupStep(PlayStoreSetup::Step::connectThisApp);
    v.c().navigation().setSection(PlayStoreReleaseNavigation::Section::setup);
    field = v.view->packageField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), package);
    for (const bool confirm : {false, true}) {
        typeAndLeave(*field, QStringLiteral("com.other.app"));
        VeskDialog *dialog = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (dialog = openDialog()) != nullptr; }, 5000));
        EXPECT_EQ(v.c().listing().packageName(), package) << "nothing changes while asking";
        ASSERT_EQ(dialog->otherButtons().size(), 1);
        EXPECT_NE(dialog->defaultButton(), dialog->otherButtons().first()) << "never the Return default";
        (confirm ? dialog->otherButtons().first() : dialog->cancelButton())->click();
        EXPECT_TRUE(TestSupport::waitUntil([] { return openDialog() == nullptr; }, 5000));
        if (!confirm) {
            EXPECT_EQ(v.c().listing().packageName(), package);
            EXPECT_EQ(v.c().drafts().pendingChangeCount(), 1);
            EXPECT_EQ(field->text(), package) << "the field shows the app still in use";
        }
    }
    EXPECT_EQ(v.c().listing().packageName(), QStringLiteral("com.other.app"));
    EXPECT_EQ(v.c().drafts().pendingChangeCount(), 0);
}

// A blank typed after the name of the app shown names the same app: nothing is asked, and its
// changes, listing and staged files stay.
TEST(PlayStoreReleaseView, AStrayBlankInThePackageNameAsksNothingAndDropsNothing) {
    ViewRig v;
    v.view->show();
    v.rig.load();
    v.c().drafts().replaceText(QStringLiteral("새 이름"), QStringLiteral("ko-KR"), PlayStoreField::title);
    v.c().setup().setSetupStep(PlayStoreSetup::Step::connectThisApp);
    v.c().navigation().setSection(PlayStoreReleaseNavigation::Section::setup);
    PlayPackageNameField *field = v.view->packageField();
    ASSERT_TRUE(field);
    field->edit()->setFocus();
    field->edit()->end(false);
    QTest::keyClick(field->edit(), Qt::Key_Space);
    QTest::keyClick(field->edit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(openDialog(), nullptr) << "no question about dropping the changes";
    EXPECT_TRUE(v.c().listing().hasSnapshot());
    EXPECT_EQ(v.c().drafts().pendingChangeCount(), 1);
    EXPECT_EQ(TextRules::trimmed(v.c().listing().packageName()), v.rig.console.api.package);
    if (VeskDialog *dialog = openDialog()) dialog->cancelButton()->click();
}

TEST(PlayStoreReleaseView, PackageNameAppliesOnLeavingTheField) {
    ViewRig v;
    v.c().listing().setPackageName(QString());
    v.c().navigation().setSection(PlayStoreReleaseNavigation::Section::setup);
    v.c().setup().setSetupStep(PlayStoreSetup::Step::connectThisApp);
    v.view->show();
    QPointer<PlayPackageNameField> field = v.view->packageField();
    ASSERT_TRUE(field);
    field->edit()->setFocus();
    QTest::keyClicks(field->edit(), QStringLiteral("com.left.app"));
    EXPECT_TRUE(v.c().listing().packageName().isEmpty());
    // What the field gets when the user clicks or tabs elsewhere.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field->edit(), &leave);
    // The setup section hands the name on after the field's own event has ended.
    EXPECT_TRUE(
        TestSupport::waitUntil([&] { return v.c().listing().packageName() == QStringLiteral("com.left.app"); }, 5000));
}

TEST(PlayStoreReleaseView, PackagePromptFieldTable) {
    struct Case {
        const char *text;
        bool message;
    };
    const Case cases[] = {{"", false},         {"   ", false},        {"a_1", true},      {" a_1.b_2 ", false},
                          {"a_1..b_2", true},  {".a_1.b_2", true},   {"a_1.b_2.", true}, {"1a_1.b_2", true},
                          {"a_1.b-2", true},   {"a_1.b_2", false},   {"_x.y", false},    {"a_1.b_2\n", true}};
    for (const Case &c : cases)
        EXPECT_EQ(PlayPackageNameField::validationMessage(QString::fromUtf8(c.text)).has_value(), c.message) << c.text;
    EXPECT_EQ(PlayPackageNameField::validationMessage(QStringLiteral("a_1")),
              QStringLiteral("패키지 이름 형식을 확인하세요. (예: com.example.myapp)"));
}

TEST(PlayStoreReleaseView, UploadLineNeverCountsPastTheTotal) {
    EXPECT_EQ(PlayStoreReleaseView::uploadDetail(0, 3), QStringLiteral("이미지 올리는 중 1 / 3"));
    EXPECT_EQ(PlayStoreReleaseView::uploadDetail(3, 3), QStringLiteral("이미지 올리는 중 3 / 3"));
}

// The app's name and package open the menu of its listing languages, which picks the language
// the sections show; without listings there is nothing to pick.
TEST(PlayStoreReleaseView, TheHeaderMenuPicksTheListingLanguage) {
    ViewRig v;
    v.rig.console.api.listings[1] = QJsonObject{{QStringLiteral("language"), QStringLiteral("en-US")},
                                                {QStringLiteral("title"), QStringLiteral("Demo & Co")}};
    v.rig.load();
    v.view->show();
    ASSERT_EQ(v.view->content(), Content::section);
    StoreMenuLabel *menu = v.view->appMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->toolTip(), QStringLiteral("언어 고르기"));
    EXPECT_TRUE(menu->isEnabled());
    QMenu *languages = v.view->makeLanguageMenu();
    QStringList items;
    for (QAction *action : languages->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("ko-KR   데모"), QStringLiteral("en-US   Demo && Co")}));
    languages->actions().at(1)->trigger();
    EXPECT_EQ(v.c().drafts().selectedLanguage(), QStringLiteral("en-US"));
    delete languages;

    v.rig.console.api.listings = QJsonArray();
    v.rig.load();
    ASSERT_TRUE(v.view->appMenu());
    EXPECT_FALSE(v.view->appMenu()->isEnabled()) << "no listing to pick";
}

// A long run moves its own text on ("… 1 / 2"): the banner always says what the controller says.
TEST(PlayStoreReleaseView, TheBusyBannerFollowsTheRunningActionsText) {
    // Made before the rig: the watch below may still be called while the rig and the picture
    // host go away.
    QStringList shown;
    QStringList stale;
    ViewRig v;
    const QByteArray picture = TestSupport::solidPng(Qt::darkRed, 400, 700);
    FakeWebServer host([&](const FakeWebServer::Request &) {
        return FakeWebServer::Reply{200, picture, "image/png", {}, false};
    });
    const QString koKR = QStringLiteral("ko-KR");
    v.rig.console.api.images[koKR][QStringLiteral("phoneScreenshots")] =
        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("a")},
                               {QStringLiteral("url"), host.url(QStringLiteral("/a.png"))}},
                   QJsonObject{{QStringLiteral("id"), QStringLiteral("b")},
                               {QStringLiteral("url"), host.url(QStringLiteral("/b.png"))}}};
    v.rig.load();
    v.view->show();
    QObject::connect(&v.c().status(), &PlayStoreReleaseStatus::statusChanged, v.view.get(), [&] {
        const QString busy = v.c().status().busyAction();
        if (busy.isEmpty() || !v.view->busyBanner()) return;
        shown << v.view->busyBanner()->title();
        if (v.view->busyBanner()->title() != busy)
            stale << v.view->busyBanner()->title() + QStringLiteral(" ≠ ") + busy;
    });
    SyncWait::run(
        v.c().images().importImages(koKR, QStringLiteral("en-US"), PlayStoreImageType::phoneScreenshots, false));
    EXPECT_TRUE(shown.contains(QStringLiteral("ko-KR 이미지를 받는 중… 2 / 2"))) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(stale.isEmpty()) << stale.join(u'\n').toStdString();
}

TEST(PlayStoreReleaseView, TheOverflowMenuOpensTheKeyGuideAsASheetOrInlineWithoutAKey) {
    ViewRig v;
    v.rig.load();
    v.view->show();
    ASSERT_EQ(v.view->content(), Content::section);
    ASSERT_TRUE(v.view->overflowButton());
    QStringList items;
    for (QAction *action : v.view->overflowButton()->menu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("이번에 고친 것 버리기"), QStringLiteral("-"), QStringLiteral("키 설정 방법"),
                                  QStringLiteral("Play Console 열기")}));

    // With a usable key: a sheet whose guide checks that key for this app.
    v.view->showKeyGuide();
    QPointer<QDialog> sheet = v.view->keyGuideSheet();
    ASSERT_TRUE(sheet);
    const auto *guide = sheet->findChild<PlayServiceAccountKeyGuide *>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isExpanded());
    ASSERT_TRUE(guide->currentSource());
    sheet->close();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return sheet.isNull(); }, 5000));

    // The key went unusable meanwhile: the page asks for one, with its guide open.
    v.rig.credentials = false;
    v.view->showKeyGuide();
    EXPECT_FALSE(v.view->keyGuideSheet());
    EXPECT_EQ(v.view->content(), Content::keyPrompt);
    EXPECT_TRUE(v.view->keyGuideExpanded());
    const auto *inline_ = v.view->body()->findChild<PlayServiceAccountKeyGuide *>(QStringLiteral("keyGuide"));
    ASSERT_TRUE(inline_);
    EXPECT_TRUE(inline_->isExpanded());
}

// While a write runs, the controls that change what the window shows wait: the toolbar's reload
// and every package field, so the write's outcome shows on the app it began for.
TEST(PlayStoreReleaseView, TheReloadAndThePackageWaitWhileAWriteRuns) {
    for (const double scale : {1.0, 1.5}) {
        QTemporaryDir kit;
        Defaults kitDefaults(kit.filePath(QStringLiteral("kit.json")));
        kitDefaults.setNumber(VeskSettings::textScaleKey, scale);
        VeskSettings::instance().use(&kitDefaults);
        ControllerRig rig;
        HeldAnswers held;
        rig.adjustAPI = [&](PlayStoreAPI &api) { api.uploadDataSafety = held.hold(api.uploadDataSafety); };
        rig.make();
        rig.load();
        PageServices services;
        services.add(rig.c());
        PageContext context;
        context.title = QStringLiteral("스토어 배포");
        context.platform = AppPlatform::android;
        context.services = &services;
        PlayStoreReleaseView view(context);
        view.resize(1100, 720);
        view.show();
        rig.c().navigation().setSection(PlayStoreReleaseNavigation::Section::setup);
        auto *reload = view.findChild<QToolButton *>(QStringLiteral("reloadButton"));
        ASSERT_NE(reload, nullptr);
        const auto fieldsEnabled = [&] {
            QList<bool> states;
            for (const PlayPackageNameField *field : view.findChildren<PlayPackageNameField *>())
                states << field->isEnabled();
            return states;
        };
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !fieldsEnabled().isEmpty() && reload->isEnabled(); }));
        EXPECT_FALSE(fieldsEnabled().contains(false));

        QCoro::Task<void> uploading =
            rig.c().setup().uploadDataSafetyCSV(QStringLiteral("Question,Answer\n"), QStringLiteral("safety.csv"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        EXPECT_FALSE(reload->isEnabled());
        EXPECT_FALSE(fieldsEnabled().contains(true));
        TestSupport::keepScreenshot(view, QStringLiteral("play-writing-%1").arg(int(scale * 100)));
        held.release();
        SyncWait::run(std::move(uploading));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return reload->isEnabled(); }));
        EXPECT_FALSE(fieldsEnabled().contains(false));
        VeskSettings::instance().use(nullptr);
    }
}

// An error belongs to the section that raised it: on any other section the line names it, so a
// refused picture does not seem to speak of the reviews three sections later; a failure of the
// whole window (a read of the listing) reads the same on every section.
TEST(PlayStoreReleaseView, AnErrorLineSaysWhichSectionRaisedIt) {
    using Section = PlayStoreReleaseNavigation::Section;
    ViewRig v;
    v.rig.load();
    v.view->show();
    const auto shownLine = [&]() -> QString {
        QCoreApplication::processEvents();
        VeskNotice *notice = v.view->errorNotice();
        QLabel *text = notice ? notice->findChild<QLabel *>() : nullptr;
        return text ? text->text() : QString();
    };
    v.c().navigation().setSection(Section::images);
    const QString icon = v.rig.png(QStringLiteral("x.png"), 512, 512);
    SyncWait::run(v.c().images().addImageFiles({icon}, QStringLiteral("ko-KR"), PlayStoreImageType::icon, false));
    const QString refused = QStringLiteral("아이콘은 최대 1장까지입니다. 지금 1장이라 0장만 더 담을 수 있습니다.");
    ASSERT_EQ(v.c().status().errorText(), refused);
    EXPECT_EQ(shownLine(), refused);
    for (const Section elsewhere : {Section::reviews, Section::home, Section::text}) {
        v.c().navigation().setSection(elsewhere);
        EXPECT_EQ(shownLine(), QStringLiteral("「이미지」에서: ") + refused) << int(elsewhere);
    }
    v.c().navigation().setSection(Section::images);
    EXPECT_EQ(shownLine(), refused);

    // A read of the listing is the whole window's.
    v.c().navigation().setSection(Section::home);
    v.c().listing().setPackageName(QStringLiteral("com.missing.app"));
    v.rig.load();
    const QString failed = v.c().status().errorText();
    ASSERT_FALSE(failed.isEmpty());
    for (const Section any : {Section::home, Section::images, Section::setup}) {
        v.c().navigation().setSection(any);
        EXPECT_EQ(shownLine(), failed) << int(any);
    }
}
