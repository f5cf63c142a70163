// The Play window's confirmations and the plan panel: what each action request opens, the texts
// the confirmations build, the rule that nothing irreversible starts while another action runs
// or answers to Return, and the panel's cards, counts and undo.

#include "PlayStoreControllerRig.h"
#include "play/PlayStoreHistory.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/views/PlayStoreHomeSection.h"
#include "playlisting/views/PlayStorePlan.h"
#include "playlisting/views/PlayStorePlanImages.h"
#include "playlisting/views/PlayStoreReleasePrompts.h"
#include "playlisting/views/PlayStoreReleaseView.h"
#include "playlisting/views/PlayStoreTracksSection.h"
#include "storeimages/StorePreviewImages.h"
#include "support/ManualTimers.h"
#include "ui/PageContext.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"

#include <QApplication>
#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString promptsKo = QStringLiteral("ko-KR");
const QString promptsEn = QStringLiteral("en-US");

struct PageRig {
    ControllerRig rig;
    PageServices services;
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::unique_ptr<PlayStoreReleaseView> view;

    PageRig() {
        services.add(rig.c());
        PageContext context;
        context.title = QStringLiteral("스토어 배포");
        context.platform = AppPlatform::android;
        context.services = &services;
        rig.load();
        view = std::make_unique<PlayStoreReleaseView>(context);
        view->prompts()->setTimers(timers);
        view->resize(1100, 720);
        view->show();
    }
    ~PageRig() {
        if (VeskDialog *dialog = prompts().openDialog()) dialog->close();
        prompts().closeApplyPanel();
        // The read the page starts as it comes on screen ends before the controller goes.
        EXPECT_TRUE(
            TestSupport::waitUntil([&] { return !c().listing().isLoading() && c().status().busyAction().isEmpty(); }));
        view.reset();
    }
    PlayStoreReleaseController &c() { return rig.c(); }
    PlayStoreReleasePrompts &prompts() { return *view->prompts(); }
    QString dialogTitle() {
        VeskDialog *dialog = prompts().openDialog();
        return dialog && dialog->isVisible() ? dialog->windowTitle() : QString();
    }
    PlayStoreReleaseDraft draft() const {
        PlayStoreReleaseDraft d;
        d.packageName = rig.console.api.package;
        d.track = QStringLiteral("qa");
        d.versionCodes = {QStringLiteral("13")};
        d.status = PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::completed);
        return d;
    }
};

// The page's section of that kind, once the page shows that section.
template <typename Shown> Shown *shownSection(PageRig &page, PlayStoreReleaseNavigation::Section section) {
    page.c().navigation().setSection(section);
    Shown *found = nullptr;
    EXPECT_TRUE(TestSupport::waitUntil([&] { return (found = page.view->findChild<Shown *>()) != nullptr; }));
    return found;
}

int releaseRequests(ControllerRig &rig) {
    int count = 0;
    for (const auto &request : rig.console.api.server().requests())
        if (request.method == "PUT" && request.url.path().contains(QLatin1String("/tracks/"))) ++count;
    return count;
}

} // namespace

// Each request reaches the page from the section that makes it, by that section's own signal.
TEST(PlayStoreWindowPrompts, EachRequestOpensItsOwnAnswer) {
    PageRig page;
    using Section = PlayStoreReleaseNavigation::Section;
    const struct {
        const char *what;
        std::function<void()> request;
        QString title; // empty: no dialog
        bool panel;
    } cases[] = {
        {"save", [&] { page.prompts().handle(PlayStoreReleaseAction::saveAndReview); },
         QStringLiteral("저장하고 검토에 보낼까요?"), false},
        {"the home page's tray",
         [&] {
             if (auto *home = shownSection<PlayStoreHomeSection>(page, Section::home))
                 emit home->actionRequested(PlayStoreReleaseAction::tray);
         },
         QString(), true},
        {"the tracks' release",
         [&] {
             if (auto *tracks = shownSection<PlayStoreTracksSection>(page, Section::tracks))
                 emit tracks->releaseRequested(page.draft());
         },
         QStringLiteral("이 릴리스로 진행할까요?"), false},
    };
    for (const auto &c : cases) {
        c.request();
        VeskDialog *dialog = page.prompts().openDialog();
        if (c.title.isEmpty()) {
            EXPECT_FALSE(dialog && dialog->isVisible()) << c.what;
        } else {
            ASSERT_TRUE(dialog) << c.what;
            EXPECT_TRUE(dialog->isVisible()) << c.what;
            // Whatever cannot be undone is never the Return default.
            EXPECT_FALSE(dialog->defaultButton()) << c.what;
            dialog->close();
        }
        EXPECT_EQ(bool(page.prompts().planPanel()), c.panel) << c.what;
        page.prompts().closeApplyPanel();
    }
    // The panel's save closes the popover first and asks for the confirmation a moment later.
    page.c().drafts().replaceText(QStringLiteral("새 이름"), promptsKo, PlayStoreField::title);
    page.prompts().openApplyPanel();
    ASSERT_TRUE(page.prompts().planPanel());
    PlayStorePlan::of(*page.prompts().planPanel()).saveButton()->click();
    EXPECT_FALSE(page.prompts().openDialog() && page.prompts().openDialog()->isVisible());
    page.timers->advance(std::chrono::milliseconds(250));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.prompts().openDialog() && page.prompts().openDialog()->isVisible(); }));
    EXPECT_EQ(page.prompts().openDialog()->windowTitle(), QStringLiteral("저장하고 검토에 보낼까요?"));
}

TEST(PlayStoreWindowPrompts, NothingIrreversibleStartsWhileAnotherActionRuns) {
    PageRig page;
    page.c().drafts().replaceText(QStringLiteral("새 이름"), promptsKo, PlayStoreField::title);
    // The page reads the listing as it comes on screen; the gate is taken once that read is done.
    std::optional<PlayEditGate::Lease> lease;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        if (!page.c().listing().isLoading()) lease = page.rig.console.gate.tryAcquire(PlayEditGate::Holder::upload);
        return lease.has_value();
    }));
    page.c().publishing().releaseToTrack(page.draft());
    ASSERT_FALSE(page.c().status().busyAction().isEmpty());

    // A second release, a save and throwing everything away are refused before they are asked,
    // with the reason in the error line.
    const QString refusal =
        QStringLiteral("다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.").arg(page.c().status().busyAction());
    for (const auto &ask : std::initializer_list<std::function<void()>>{
             [&] { page.prompts().confirmRelease(page.draft()); }, [&] { page.prompts().confirmSaveAndReview(); },
             [&] { page.prompts().confirmDiscard(); }}) {
        ask();
        EXPECT_FALSE(page.prompts().openDialog() && page.prompts().openDialog()->isVisible());
        EXPECT_EQ(page.c().status().errorText(), refusal);
    }
    EXPECT_EQ(page.c().drafts().pendingChangeCount(), 1) << "the save never ran, nothing was thrown away";

    // The plan panel offers no save and no undo meanwhile; throwing everything away stays open.
    page.prompts().openApplyPanel();
    ASSERT_TRUE(page.prompts().planPanel());
    PlayStorePlan *panel = &PlayStorePlan::of(*page.prompts().planPanel());
    EXPECT_FALSE(panel->saveButton()->isEnabled());
    EXPECT_TRUE(panel->discardButton()->isEnabled());
    ASSERT_FALSE(page.prompts().planPanel()->rowIDs().isEmpty());
    EXPECT_FALSE(page.prompts().planPanel()->list()->items()->revertsEnabled());
    page.prompts().closeApplyPanel();

    lease.reset();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.c().status().busyAction().isEmpty(); }));
    EXPECT_EQ(releaseRequests(page.rig), 1) << "only the first release reached Google Play";
    EXPECT_TRUE(page.c().status().errorText().isEmpty()) << "the refusal ends with the action it waited for";

    // Asked while nothing ran, answered after another action started: refused with the reason.
    page.prompts().confirmDiscard();
    ASSERT_TRUE(page.prompts().openDialog());
    auto reading = page.c().setup().loadContactDetails();
    ASSERT_FALSE(page.c().status().busyAction().isEmpty());
    page.prompts().openDialog()->otherButtons().first()->click();
    EXPECT_EQ(
        page.c().status().errorText(),
        QStringLiteral("다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.").arg(page.c().status().busyAction()));
    EXPECT_EQ(page.c().drafts().pendingChangeCount(), 1);
    SyncWait::run(std::move(reading));
}

TEST(PlayStoreWindowPrompts, ConfirmationsSayWhatGoesOut) {
    PlayStoreSync::Plan plan;
    // Nothing listed: the sentence starts the message instead of following an empty list.
    EXPECT_TRUE(PlayStoreReleasePrompts::saveAndReviewMessage(plan).startsWith(QStringLiteral("저장하고 바로 검토에 보냅니다.")));
    EXPECT_TRUE(PlayStoreReleasePrompts::saveAndReviewMessage(std::nullopt).startsWith(QStringLiteral("저장하고 바로")));
    plan.newListings << PlayStoreSync::NewListing{QStringLiteral("zz-ZZ"), {}};
    plan.textChanges << PlayStoreSync::TextChange{promptsKo, PlayStoreField::title, {}, {}}
                     << PlayStoreSync::TextChange{promptsKo, PlayStoreField::video, {}, {}};
    plan.imageChanges << PlayStoreSync::ImageChange{};
    EXPECT_TRUE(PlayStoreReleasePrompts::saveAndReviewMessage(plan).startsWith(
        QStringLiteral("새 언어 zz-ZZ · 문구 2개 · 이미지 변경 1종류. 저장하고")));

    const auto draft = [](PlayStoreTrackStatus::Kind kind, std::optional<double> fraction, QStringList codes) {
        PlayStoreReleaseDraft d;
        d.track = QStringLiteral("qa");
        d.versionCodes = std::move(codes);
        d.status = PlayStoreTrackStatus::of(kind);
        d.userFraction = fraction;
        return d;
    };
    const QString tail = QStringLiteral(". 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.");
    using Kind = PlayStoreTrackStatus::Kind;
    const struct {
        PlayStoreReleaseDraft draft;
        QString expected;
    } cases[] = {
        {draft(Kind::inProgress, 0.1, {}), QStringLiteral("qa 트랙 · versionCode - · 단계적 출시 · ") + rolloutPercentText(0.1) + tail},
        {draft(Kind::halted, std::nullopt, {QStringLiteral("13")}), QStringLiteral("qa 트랙 · versionCode 13 · 중단") + tail},
        {draft(Kind::completed, 0.5, {QStringLiteral("13")}), QStringLiteral("qa 트랙 · versionCode 13 · 출시 완료") + tail},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlayStoreReleasePrompts::releaseMessage(c.draft), c.expected);
    EXPECT_EQ(PlayStoreReleasePrompts::releaseMessage(std::nullopt), QString());
}

TEST(PlayStorePlanPanel, LanguagesComeInGooglePlaysOrderThenNewOnesByCode) {
    PlayStoreSync::Plan plan;
    plan.textChanges << PlayStoreSync::TextChange{promptsKo, PlayStoreField::title, {}, {}};
    PlayStoreSync::ImageChange image;
    image.language = promptsEn;
    plan.imageChanges << image;
    plan.newListings << PlayStoreSync::NewListing{QStringLiteral("pt-BR"), {}}
                     << PlayStoreSync::NewListing{QStringLiteral("de-DE"), {}};
    EXPECT_EQ(PlayStorePlan::languageOrder(plan, {promptsEn, promptsKo}), QStringList({"en-US", "ko-KR", "de-DE", "pt-BR"}));

    const struct {
        QString before;
        QString after;
        bool isLong;
    } rows[] = {
        {QString(161, QLatin1Char('a')), QString(), true},
        {QString(160, QLatin1Char('a')), QString(), false},
        {QString(), QStringLiteral("두 줄\n제목"), true},
    };
    for (const auto &r : rows)
        EXPECT_EQ(PlayStorePlan::isLong(r.before, r.after), r.isLong) << r.before.size();
    EXPECT_EQ(PlayStorePlan::displayName(QStringLiteral("zz-ZZ"), true), QStringLiteral("zz-ZZ · 새로 추가"));
    EXPECT_EQ(PlayStorePlan::displayName(QStringLiteral("zz-ZZ"), false), QString());
}

TEST(PlayStorePlanPanel, ShowsEachChangeByLanguageAndTakesOneBackAlone) {
    ControllerRig rig;
    rig.load();
    StorePreviewImages images;
    int discards = 0;
    std::unique_ptr<StorePlanPanel> emptyPanel(
        PlayStorePlan::makePanel(rig.c().parts(), images, {}, [&] { ++discards; }));
    const PlayStorePlan &empty = PlayStorePlan::of(*emptyPanel);
    EXPECT_TRUE(emptyPanel->showsEmptyState());
    EXPECT_FALSE(empty.saveButton()->isEnabled());
    EXPECT_FALSE(empty.discardButton()->isEnabled());
    EXPECT_TRUE(empty.consoleButton()->isEnabled());

    rig.c().drafts().replaceText(QStringLiteral("새 이름"), promptsKo, PlayStoreField::title);
    rig.c().drafts().replaceText(QString(170, QLatin1Char('x')), promptsKo, PlayStoreField::fullDescription);
    const QString added = rig.addImage(promptsKo, PlayStoreImageType::phoneScreenshots, "third.png");
    ASSERT_FALSE(added.isEmpty());
    rig.c().images().removeImage(PlayStoreImageItem::remote(QStringLiteral("a")), promptsKo,
                                 PlayStoreImageType::phoneScreenshots);
    std::unique_ptr<StorePlanPanel> shown(PlayStorePlan::makePanel(rig.c().parts(), images, {}, [&] { ++discards; }));
    const PlayStorePlan &panel = PlayStorePlan::of(*shown);
    EXPECT_EQ(panel.cardLanguages(), QStringList{promptsKo});
    EXPECT_EQ(shown->summaryTags(), QStringList({"문구 2", "이미지 지움 1", "이미지 올림 1"}));
    EXPECT_TRUE(panel.saveButton()->isEnabled());
    const QStringList rows = shown->rowIDs();
    ASSERT_EQ(std::count_if(rows.cbegin(), rows.cend(), [&](const QString &id) { return shown->row(id)->folds; }), 1)
        << "only the long description folds";

    // The image row: what stays, what is new, and what goes.
    const QList<PlayPlanImageRow *> imageRows = shown->findChildren<PlayPlanImageRow *>();
    ASSERT_EQ(imageRows.size(), 1);
    const PlayPlanImageRow &row = *imageRows.first();
    EXPECT_EQ(row.tagTexts(), QStringList({"지움 1", "올림 1"}));
    EXPECT_EQ(row.countText(), QStringLiteral("2장 → 2장"));
    ASSERT_EQ(row.targetThumbs().size(), 2);
    EXPECT_EQ(row.targetThumbs().at(0)->thumb().kind, PlayPlanThumb::Kind::remote);
    EXPECT_EQ(row.targetThumbs().at(1)->thumb().kind, PlayPlanThumb::Kind::local);
    EXPECT_EQ(row.targetThumbs().at(1)->thumb().position, 2);
    ASSERT_EQ(row.removedThumbs().size(), 1);
    EXPECT_EQ(row.removedThumbs().first()->thumb().label, QStringLiteral("a"));
    EXPECT_FALSE(row.removedThumbs().first()->thumb().position);
    EXPECT_EQ(row.targetThumbs().first()->height() > 110, true) << "portrait thumbnails are 110 high plus the caption";

    // Undoing the image change leaves the texts; the panel follows the plan.
    const_cast<PlayPlanImageRow &>(row).undoButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown->findChildren<PlayPlanImageRow *>().isEmpty(); }));
    EXPECT_EQ(shown->summaryTags(), QStringList({"문구 2"}));
    panel.discardButton()->click();
    EXPECT_EQ(discards, 1);

    // A feature graphic not yet loaded is as wide as the type's default shape.
    PlayPlanThumbView wide({QStringLiteral("f"), std::nullopt, QStringLiteral("f"), 1, PlayPlanThumb::Kind::remote},
                           PlayPlanThumbs::height(PlayStoreImageType::featureGraphic),
                           PlayPlanThumbs::defaultAspect(PlayStoreImageType::featureGraphic), images);
    EXPECT_EQ(wide.thumbWidth(), 131);
}

// A rebuilt order made of files alone is told as a delete and upload of the whole type; one that
// still holds Google Play's own images is refused by the plan, and its row says nothing beside
// the refusal.
TEST(PlayStorePlanPanel, OnlyARebuiltOrderOfFilesSaysTheTypeIsUploadedAgain) {
    ControllerRig rig;
    rig.load();
    StorePreviewImages images;
    const PlayStoreImageType shots = PlayStoreImageType::phoneScreenshots;
    const QString rebuilt =
        QStringLiteral("Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다.");
    const auto notices = [&](const PlayPlanImageRow &row) {
        QStringList texts;
        for (const QLabel *label : row.findChildren<QLabel *>())
            texts << label->text();
        return texts.contains(rebuilt);
    };

    rig.c().images().setImageItems(
        {PlayStoreImageItem::remote(QStringLiteral("b")), PlayStoreImageItem::remote(QStringLiteral("a"))}, promptsKo,
        shots);
    const PlayStoreSync::Plan refused = *rig.c().drafts().plan();
    ASSERT_EQ(refused.imageChanges.size(), 1);
    ASSERT_TRUE(refused.imageChanges.first().reordered);
    EXPECT_EQ(refused.problems.size(), 1);
    EXPECT_FALSE(notices(PlayPlanImageRow(refused.imageChanges.first(), rig.c().parts(), images)));

    const QString first = rig.png(QStringLiteral("first.png"));
    const QString second = rig.png(QStringLiteral("second.png"));
    rig.c().images().setImageItems(
        {PlayStoreImageItem::restaged(QStringLiteral("b"), second, QStringLiteral("second.png")),
         PlayStoreImageItem::restaged(QStringLiteral("a"), first, QStringLiteral("first.png"))},
        promptsKo, shots);
    const PlayStoreSync::Plan files = *rig.c().drafts().plan();
    ASSERT_EQ(files.imageChanges.size(), 1);
    EXPECT_TRUE(files.problems.isEmpty());
    EXPECT_TRUE(notices(PlayPlanImageRow(files.imageChanges.first(), rig.c().parts(), images)));
}
