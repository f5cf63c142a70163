// The Play window's bars, home section and text section over the controller on the loopback Play
// API: what the section bar marks, the two release stages, where the next-step button leads, and
// text edits that reach the draft.

#include "PlayStoreControllerRig.h"
#include "playlisting/views/PlayStoreFieldEditor.h"
#include "playlisting/views/PlayStoreHomeSection.h"
#include "playlisting/views/PlayStoreProgressBar.h"
#include "playlisting/views/PlayStoreSectionBar.h"
#include "playlisting/views/PlayStoreTextSection.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "storeediting/views/StoreListingParts.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/VeskSelection.h"

#include <QApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Section = PlayStoreReleaseNavigation::Section;
using TextMode = PlayStoreReleaseNavigation::TextMode;
using Stage = PlayStoreProgressBar::Stage;

PlayStoreRelease release(PlayStoreTrackStatus::Kind status) {
    PlayStoreRelease r;
    r.status = PlayStoreTrackStatus::of(status);
    return r;
}

PlayStoreTrack track(const char *name, QList<PlayStoreTrackStatus::Kind> statuses) {
    PlayStoreTrack t;
    t.name = QLatin1String(name);
    for (PlayStoreTrackStatus::Kind status : statuses)
        t.releases << release(status);
    return t;
}

void type(QWidget *control, const QString &text) {
    control->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->selectAll();
    else
        static_cast<QPlainTextEdit *>(control)->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(control, Qt::Key_Delete);
        return;
    }
    // One key press carrying the whole text, as an input method hands over Hangul.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(control, &press);
}

} // namespace

TEST(PlayStoreSectionBar, MarksEditsAndCountsUnseenReviewsAndWritesTheSection) {
    ControllerRig rig;
    const auto marks = [&] {
        const QList<VeskSubMenuBar::Item> items = PlayStoreSectionBar::items(rig.c().parts());
        return std::tuple{items[1].showsDot, items[2].showsDot, items[4].badge};
    };
    EXPECT_EQ(marks(), std::tuple(false, false, 0)) << "no draft, no marks";
    rig.load();
    EXPECT_EQ(marks(), std::tuple(false, false, 0)) << "a draft without edits";
    rig.c().drafts().replaceText(QStringLiteral("새 이름"), QStringLiteral("ko-KR"), PlayStoreField::title);
    EXPECT_EQ(marks(), std::tuple(true, false, 0));
    rig.c().drafts().replaceText(QStringLiteral("데모"), QStringLiteral("ko-KR"), PlayStoreField::title);
    EXPECT_EQ(marks(), std::tuple(false, false, 0)) << "typing the text back drops the edit";
    // An image edit marks the images, for as long as the draft keeps an image table.
    QList<PlayStoreImageItem> items;
    for (const PlayStoreImageRow &row :
         rig.c().images().imageRows(QStringLiteral("ko-KR"), PlayStoreImageType::phoneScreenshots))
        items << row.item;
    ASSERT_EQ(items.size(), 2);
    rig.c().images().setImageItems({items[1], items[0]}, QStringLiteral("ko-KR"), PlayStoreImageType::phoneScreenshots);
    ASSERT_TRUE(rig.c().drafts().draft()->imageEdits.has_value());
    EXPECT_EQ(marks(), std::tuple(false, true, 0));
    rig.c().images().setImageItems(items, QStringLiteral("ko-KR"), PlayStoreImageType::phoneScreenshots);
    EXPECT_EQ(std::get<1>(marks()), rig.c().drafts().draft()->imageEdits.has_value());

    // What the first read finds is not news; 250 reviews after it are.
    rig.console.api.reviewPages = {consoleReviewPage(QStringLiteral("first"), std::nullopt)};
    SyncWait::run(rig.c().reviews().loadReviews());
    EXPECT_EQ(std::get<2>(marks()), 0);
    QJsonArray reviews = rig.console.api.reviewPages.first().value(QLatin1String("reviews")).toArray();
    for (int i = 0; i < 250; ++i)
        reviews.append(consoleReviewPage(QStringLiteral("r%1").arg(i), std::nullopt)
                           .value(QLatin1String("reviews")).toArray().first());
    rig.console.api.reviewPages = {QJsonObject{{QStringLiteral("reviews"), reviews}}};
    SyncWait::run(rig.c().reviews().loadReviews());
    EXPECT_EQ(std::get<2>(marks()), 250) << "the count is shown in full";
    rig.c().reviews().reviewDesk().markAllSeen();
    EXPECT_EQ(std::get<2>(marks()), 0);

    QSignalSpy spy(&rig.c().navigation(), &PlayStoreReleaseNavigation::sectionChanged);
    PlayStoreSectionBar::choose(rig.c().parts(), 3);
    EXPECT_EQ(rig.c().navigation().section(), Section::tracks);
    EXPECT_EQ(PlayStoreSectionBar::selection(rig.c().parts()), 3);
    PlayStoreSectionBar::choose(rig.c().parts(), 3);
    PlayStoreSectionBar::choose(rig.c().parts(), 9);
    EXPECT_EQ(spy.count(), 1) << "the chosen item and an unknown one change nothing";

    // The badge widens its item; its absence gives the plain width back.
    VeskSubMenuBar bar(PlayStoreSectionBar::plainItems(), 0, false);
    const double plain = bar.itemRect(4).width();
    QList<VeskSubMenuBar::Item> withBadge = PlayStoreSectionBar::plainItems();
    withBadge[4].badge = 250;
    bar.setItems(withBadge);
    EXPECT_GT(bar.itemRect(4).width(), plain + 18);
    EXPECT_EQ(bar.helpText(1), QStringLiteral("문구 (Alt+2)"));
}

TEST(PlayStoreProgressBar, StagesFollowTheFirstTestingAndProductionTracks) {
    using K = PlayStoreTrackStatus::Kind;
    struct Case {
        const char *what;
        QList<PlayStoreTrack> tracks;
        Stage test;
        Stage production;
    };
    const QString t = QStringLiteral("테스트 배포");
    const QString p = QStringLiteral("프로덕션 배포");
    const Case cases[] = {
        {"no tracks", {}, {t, false, true}, {p, false, false}},
        {"test drafts and halted only", {track("qa", {K::draft, K::halted})}, {t, false, true}, {p, false, false}},
        {"test live, no production", {track("beta", {K::completed})}, {t, true, false}, {p, false, true}},
        {"rollout without a live test", {track("qa", {K::draft}), track("production", {K::inProgress})},
         {t, false, true}, {p, false, true}},
        {"production done, no testing track", {track("production", {K::completed})}, {t, false, true}, {p, true, false}},
        {"halted production after a live test", {track("qa", {K::inProgress}), track("production", {K::halted})},
         {t, true, false}, {p, false, true}},
        {"only the first testing track counts", {track("qa", {K::draft}), track("beta", {K::completed})},
         {t, false, true}, {p, false, false}},
        {"both done", {track("qa", {K::completed}), track("production", {K::completed})}, {t, true, false}, {p, true, false}},
    };
    for (const Case &c : cases) {
        const QList<Stage> stages = PlayStoreProgressBar::stages(c.tracks);
        ASSERT_EQ(stages.size(), 2) << c.what;
        EXPECT_EQ(stages[0], c.test) << c.what;
        EXPECT_EQ(stages[1], c.production) << c.what;
    }
    PlayStoreSnapshot snapshot;
    PlayStoreProgressBar bar(snapshot, QStringLiteral("com.example.app"));
    EXPECT_EQ(bar.toolTip(), QStringLiteral("com.example.app 배포 상태"));
    EXPECT_EQ(bar.accessibleName(), t + QStringLiteral(", ") + p);
}

TEST(PlayStoreHomeSection, NextStepLeadsToItsSectionOrAsksForTheTray) {
    using Kind = PlayStoreNextAction::Kind;
    ControllerRig rig;
    struct Case {
        Kind kind;
        Section section;
        bool tray;
    };
    const Case cases[] = {
        {Kind::storeText, Section::text, false},         {Kind::fullDescription, Section::text, false},
        {Kind::icon, Section::images, false},            {Kind::phoneScreenshots, Section::images, false},
        {Kind::testRelease, Section::tracks, false},     {Kind::productionRelease, Section::tracks, false},
        {Kind::stagedRollout, Section::tracks, false},   {Kind::unansweredReviews, Section::reviews, false},
        {Kind::applyChanges, Section::home, true},       {Kind::released, Section::home, false},
    };
    for (const Case &c : cases) {
        rig.c().navigation().setSection(Section::home);
        const std::optional<PlayStoreReleaseAction> action = PlayStoreHomeSection::perform(rig.c().parts(), c.kind);
        EXPECT_EQ(rig.c().navigation().section(), c.section) << int(c.kind);
        EXPECT_EQ(action.has_value(), c.tray) << int(c.kind);
    }

    // Without a read the next step still asks for a listing, and its button shows the texts.
    rig.c().navigation().setSection(Section::home);
    PlayStoreSnapshot empty;
    empty.packageName = rig.console.api.package;
    PlayStoreHomeSection blank(rig.c().parts(), empty);
    ASSERT_TRUE(blank.nextButton()->isVisibleTo(&blank));
    blank.nextButton()->click();
    EXPECT_EQ(rig.c().navigation().section(), Section::text);
    EXPECT_EQ(blank.appTitle(), rig.console.api.package) << "no listing: the package name is the title";
    EXPECT_EQ(blank.trackLines(), QStringList());

    // After a read: the tracks as Google Play has them, and an edit waiting to be applied asks the
    // window for its tray without leaving home.
    rig.c().navigation().setSection(Section::home);
    rig.load();
    rig.c().drafts().replaceText(QStringLiteral("새 이름"), QStringLiteral("ko-KR"), PlayStoreField::title);
    PlayStoreHomeSection home(rig.c().parts(), *rig.c().listing().snapshot());
    home.resize(1400, 900);
    home.show();
    EXPECT_EQ(home.appTitle(), QStringLiteral("데모"));
    EXPECT_EQ(home.trackLines(), (QStringList{QStringLiteral("production|단계적 출시 10%"), QStringLiteral("beta|배포 없음"),
                                              QStringLiteral("qa|배포 없음")}));
    QSignalSpy asked(&home, &PlayStoreHomeSection::actionRequested);
    home.nextButton()->click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.first().first().value<PlayStoreReleaseAction>(), PlayStoreReleaseAction::tray);
    EXPECT_EQ(rig.c().navigation().section(), Section::home);
    home.showTracksButton()->click();
    EXPECT_EQ(rig.c().navigation().section(), Section::tracks);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return home.cardsSideBySide(); }, 5000)) << "wide enough for two cards";
    home.resize(1100, 900);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !home.cardsSideBySide(); }, 5000));
}

TEST(PlayStoreHomeSection, ActivityShowsOnlyThisPackage) {
    ControllerRig rig;
    rig.load();
    rig.c().history().recordHistory(PlayStoreHistoryEntry::Kind::replied, QStringLiteral("답글 보냄"), QString(),
                                    std::nullopt);
    const int before = int(rig.c().history().packageHistory().size());
    rig.c().listing().setPackageName(QStringLiteral("com.other.app"));
    rig.c().history().recordHistory(PlayStoreHistoryEntry::Kind::setup, QStringLiteral("다른 앱"), QString(),
                                    std::nullopt);
    rig.c().listing().setPackageName(rig.console.api.package);
    PlayStoreSnapshot snapshot;
    snapshot.packageName = rig.console.api.package;
    PlayStoreHomeSection home(rig.c().parts(), snapshot);
    EXPECT_EQ(home.activityTitles().size(), before);
    EXPECT_TRUE(home.activityTitles().contains(QStringLiteral("답글 보냄")));
    EXPECT_FALSE(home.activityTitles().contains(QStringLiteral("다른 앱")));
}

TEST(PlayStoreTextSection, TypingReachesTheDraftAndUndoingItLeavesNoEdit) {
    ControllerRig rig;
    rig.load();
    PlayStoreTextSection section(rig.c().parts(), *rig.c().listing().snapshot());
    section.resize(1300, 800);
    section.show();
    PlayStoreFieldEditor *title = section.editor(QStringLiteral("ko-KR"), PlayStoreField::title);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->shownText(), QStringLiteral("데모"));
    EXPECT_EQ(title->counterText(), QStringLiteral("2 / 30"));

    type(title->control(), QStringLiteral("새 데모"));
    EXPECT_EQ(rig.c().drafts().draft()->edits.value(QStringLiteral("ko-KR")).value(PlayStoreField::title),
              QStringLiteral("새 데모"));
    EXPECT_EQ(section.editor(QStringLiteral("ko-KR"), PlayStoreField::title), title) << "the editor stays while typing";
    EXPECT_EQ(title->stateTagText(), QStringLiteral("수정함"));
    EXPECT_TRUE(title->undoButton()->isVisibleTo(title));
    EXPECT_EQ(section.languageRows().first()->editCount(), 1);

    type(title->control(), QStringLiteral("데모"));
    EXPECT_TRUE(rig.c().drafts().draft()->edits.isEmpty()) << "the earlier text typed back is no edit";
    EXPECT_EQ(title->stateTagText(), QString());
    EXPECT_FALSE(title->undoButton()->isVisibleTo(title));

    // Over the limit: tag, counter and frame go together; the video has no counter.
    type(title->control(), QString(31, QLatin1Char('a')));
    EXPECT_EQ(title->stateTagText(), QStringLiteral("초과"));
    EXPECT_EQ(title->counterText(), QStringLiteral("31 / 30"));
    EXPECT_TRUE(title->isCounterOver());
    title->undoButton()->click();
    EXPECT_EQ(title->shownText(), QStringLiteral("데모"));
    EXPECT_TRUE(rig.c().drafts().draft()->edits.isEmpty());
    EXPECT_EQ(section.editor(QStringLiteral("ko-KR"), PlayStoreField::video)->counterText(), QString());

    // Google Play changed the same text meanwhile: the conflict box, and either side can win.
    for (const bool takeGooglePlay : {true, false}) {
        type(title->control(), QStringLiteral("내 이름"));
        QJsonArray listings = rig.console.api.listings;
        QJsonObject ko = listings[0].toObject();
        ko.insert(QStringLiteral("title"), takeGooglePlay ? QStringLiteral("플레이 이름") : QStringLiteral("또 다른 이름"));
        listings[0] = ko;
        rig.console.api.listings = listings;
        rig.load();
        title = section.editor(QStringLiteral("ko-KR"), PlayStoreField::title);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->stateTagText(), QStringLiteral("충돌"));
        ASSERT_TRUE(title->conflictBox()->isVisibleTo(title));
        (takeGooglePlay ? title->useGooglePlayButton() : title->keepMineButton())->click();
        EXPECT_FALSE(title->conflictBox()->isVisibleTo(title));
        EXPECT_EQ(title->shownText(), takeGooglePlay ? QStringLiteral("플레이 이름") : QStringLiteral("내 이름"));
        EXPECT_EQ(title->stateTagText(), takeGooglePlay ? QString() : QStringLiteral("수정함"));
    }

    PlayStoreFieldEditor *full = section.editor(QStringLiteral("ko-KR"), PlayStoreField::fullDescription);
    type(full->control(), QStringLiteral("더 길게"));
    EXPECT_EQ(rig.c().drafts().draft()->value(QStringLiteral("ko-KR"), PlayStoreField::fullDescription),
              QStringLiteral("더 길게"));
}

TEST(PlayStoreTextSection, WithoutADraftNothingCanBeTypedOrAdded) {
    ControllerRig rig;
    PlayStoreSnapshot snapshot;
    snapshot.packageName = rig.console.api.package;
    PlayStoreTextSection section(rig.c().parts(), snapshot);
    ASSERT_EQ(section.editors().size(), 4) << "four empty fields for the empty language";
    for (PlayStoreFieldEditor *editor : section.editors()) {
        EXPECT_FALSE(editor->control()->isEnabled());
        EXPECT_EQ(editor->shownText(), QString());
    }
    EXPECT_EQ(section.editors().first()->counterText(), QStringLiteral("0 / 30"));
    EXPECT_FALSE(section.addLanguageButton()->isEnabled());
    section.openAddLanguage();
    EXPECT_FALSE(section.addLanguageSheet());
}

TEST(PlayStoreTextSection, LanguagesModesAndColumns) {
    ControllerRig rig;
    rig.load();
    PlayStoreTextSection section(rig.c().parts(), *rig.c().listing().snapshot());
    section.resize(1300, 800);
    section.show();

    rig.c().drafts().addLanguage(QStringLiteral("ja-JP"), QStringLiteral("ko-KR"));
    rig.c().drafts().addLanguage(QStringLiteral("en-US"), std::nullopt);
    EXPECT_EQ(section.languages(), (QStringList{QStringLiteral("ko-KR"), QStringLiteral("en-US"), QStringLiteral("ja-JP")}));
    ASSERT_EQ(section.languageRows().size(), 3);
    EXPECT_TRUE(section.languageRows()[2]->isAdded());
    EXPECT_FALSE(section.languageRows()[1]->isAdded());
    EXPECT_EQ(section.currentLanguage(), QStringLiteral("en-US")) << "adding a language shows it";
    EXPECT_EQ(rig.c().drafts().draft()->value(QStringLiteral("ja-JP"), PlayStoreField::title), QStringLiteral("데모"))
        << "copied from the base language";

    // The sheet never offers a language the list has, whatever its letter case.
    section.openAddLanguage();
    ASSERT_TRUE(section.addLanguageSheet());
    const QStringList offered = section.addLanguageSheet()->filtered();
    EXPECT_FALSE(offered.contains(QStringLiteral("ko-KR")));
    EXPECT_FALSE(offered.contains(QStringLiteral("ja-JP")));
    EXPECT_TRUE(offered.contains(QStringLiteral("fr-FR")));
    EXPECT_EQ(offered.size(), PlayStoreTextSection::listingLanguageCatalogue().size() - 3);
    section.addLanguageSheet()->close();

    rig.c().drafts().setSelectedLanguage(QStringLiteral("ja-JP"));
    section.languageRows()[2]->cancelButton()->click();
    EXPECT_EQ(section.currentLanguage(), QStringLiteral("ko-KR")) << "removing the shown language goes to the first";
    EXPECT_TRUE(TestSupport::waitUntil([&] { return section.languageRows().size() == 2; }, 5000));

    // By field: a cell per language naming it; a row's press goes back to that language's fields.
    rig.c().navigation().setTextMode(TextMode::byField);
    rig.c().navigation().setSelectedField(PlayStoreField::title);
    EXPECT_EQ(section.hintText(), QStringLiteral("누르면 그 언어의 모든 필드"));
    ASSERT_EQ(section.editors().size(), 2);
    EXPECT_EQ(section.editors()[1]->language(), QStringLiteral("en-US"));
    type(section.editors()[0]->control(), QStringLiteral("하나"));
    type(section.editors()[1]->control(), QStringLiteral("둘"));
    EXPECT_EQ(section.fieldChips()[0]->count(), 2);
    EXPECT_EQ(section.fieldChips()[1]->count(), 0);
    section.fieldChips()[2]->click();
    EXPECT_EQ(rig.c().navigation().selectedField(), PlayStoreField::fullDescription);
    EXPECT_EQ(rig.c().navigation().textMode(), TextMode::byField) << "a chip keeps the mode";
    section.languageRows()[1]->click();
    EXPECT_EQ(rig.c().navigation().textMode(), TextMode::byLanguage);
    EXPECT_EQ(section.currentLanguage(), QStringLiteral("en-US"));

    struct Columns {
        PlayStoreField field;
        int width;
        int columns;
    };
    const Columns table[] = {{PlayStoreField::title, 759, 1},           {PlayStoreField::title, 760, 2},
                             {PlayStoreField::fullDescription, 759, 2}, {PlayStoreField::fullDescription, 1200, 3},
                             {PlayStoreField::fullDescription, 300, 1}};
    for (const Columns &c : table)
        EXPECT_EQ(PlayStoreTextSection::gridColumns(c.field, c.width), c.columns) << c.width;
    // The by-language pane splits from 900 points of pane width.
    section.resize(272 + 44 + 899, 800);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return section.paneWidth() == 899; }, 5000));
    EXPECT_FALSE(section.showsTwoColumns());
    section.resize(272 + 44 + 900, 800);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return section.paneWidth() == 900; }, 5000));
    EXPECT_TRUE(section.showsTwoColumns());
}

// A description's editors are laid out once while a field's rows arrive: each new size lays the
// whole text out again, and a grid short of room once squeezed every editor placed so far to its
// least height, then gave it back its own, with every batch.
class PlayStoreTextGrid : public KitSettingsTest {};

// A column of the by-field grid holds an editor's heading on one line: larger text asks wider
// columns, a smaller one never more columns than the normal size gives.
TEST_F(PlayStoreTextGrid, ColumnsWidenWithTheTextSize) {
    const struct {
        double scale;
        PlayStoreField field;
        int width;
        int columns;
    } cases[] = {
        {1.0, PlayStoreField::title, 760, 2},  {1.5, PlayStoreField::title, 760, 1},
        {1.5, PlayStoreField::title, 1140, 2}, {0.85, PlayStoreField::title, 759, 1},
        {1.0, PlayStoreField::fullDescription, 1200, 3}, {1.5, PlayStoreField::fullDescription, 1200, 2},
        {1.5, PlayStoreField::fullDescription, 500, 1},
    };
    for (const auto &c : cases) {
        defaults().setNumber(VeskSettings::textScaleKey, c.scale);
        EXPECT_EQ(PlayStoreTextSection::gridColumns(c.field, c.width), c.columns) << c.scale << " at " << c.width;
    }
}

TEST(PlayStoreTextSection, DescriptionEditorsKeepTheirSizeWhileRowsArrive) {
    ControllerRig rig;
    QJsonArray listings;
    const QStringList codes = PlayStoreTextSection::listingLanguageCatalogue().mid(0, 16);
    for (const QString &code : codes)
        listings.append(QJsonObject{{QStringLiteral("language"), code},
                                    {QStringLiteral("title"), code},
                                    {QStringLiteral("fullDescription"), QStringLiteral("설명 ").repeated(200)}});
    rig.console.api.listings = listings;
    rig.load();
    rig.c().navigation().setTextMode(TextMode::byField);
    rig.c().navigation().setSelectedField(PlayStoreField::title);
    PlayStoreTextSection section(rig.c().parts(), *rig.c().listing().snapshot());
    section.resize(1280, 860);
    section.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return section.editors().size() == codes.size(); }));

    struct Resizes : QObject {
        QHash<QObject *, int> count;
        bool eventFilter(QObject *watched, QEvent *event) override {
            if (event->type() == QEvent::Resize && qobject_cast<QPlainTextEdit *>(watched) &&
                static_cast<QResizeEvent *>(event)->oldSize().isValid())
                ++count[watched];
            return false;
        }
    } resizes;
    qApp->installEventFilter(&resizes);
    rig.c().navigation().setSelectedField(PlayStoreField::fullDescription);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return section.editors().size() == codes.size() && section.editors().last()->isVisible();
    }));
    // The layouts the last batch asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&resizes);
    for (auto it = resizes.count.constBegin(); it != resizes.count.constEnd(); ++it)
        EXPECT_LE(it.value(), 1) << "an editor's text was laid out again for another size";
}
