#include "android/AndroidToolsController.h"
#include "android/views/APKEnvironmentCard.h"
#include "android/views/APKFormSections.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "ui/DeskPanel.h"
#include "android/views/APKFormTexts.h"
#include "android/views/APKPlayTrackControls.h"
#include "android/views/APKProjectCard.h"
#include "ui/FlowLayout.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Sizes = QList<QSize>;

QSize chip(int width) { return QSize(width, 20); }

// The chip rows: a new line only when a chip would pass the width, the width is the widest line.
TEST(MatrixChipFlow, BreaksLinesByTheRightEdgeAndReportsTheUsedWidth) {
    using Report = FlowLayout::WidthReport;
    const auto flow = [](const Sizes &sizes, std::optional<int> width) {
        return FlowLayout::arrange(sizes, width, 6, std::nullopt, Report::used);
    };
    auto a = flow({chip(40), chip(50), chip(60)}, 100);
    EXPECT_EQ(a.positions, (QList<QPoint>{{0, 0}, {46, 0}, {0, 26}}));
    EXPECT_EQ(a.size, QSize(96, 46));

    // Ending exactly on the edge stays on the line.
    a = flow({chip(40), chip(50)}, 96);
    EXPECT_EQ(a.positions, (QList<QPoint>{{0, 0}, {46, 0}}));
    EXPECT_EQ(a.size.width(), 96);

    // A first chip wider than the row stays and overflows.
    a = flow({chip(150)}, 100);
    EXPECT_EQ(a.positions, (QList<QPoint>{{0, 0}}));
    EXPECT_EQ(a.size, QSize(150, 20));

    // No width: one line.
    a = flow({chip(40), chip(50), chip(60)}, std::nullopt);
    EXPECT_EQ(a.positions, (QList<QPoint>{{0, 0}, {46, 0}, {102, 0}}));
    EXPECT_EQ(a.size, QSize(162, 20));

    EXPECT_EQ(flow({}, 100).size, QSize(0, 0));

    // Lines top-aligned, the line gap of its own (the post-build switches: 14 across, 6 down).
    a = FlowLayout::arrange({QSize(50, 10), QSize(30, 24), QSize(40, 10)}, 100, 14, 6, Report::used);
    EXPECT_EQ(a.positions, (QList<QPoint>{{0, 0}, {64, 0}, {0, 30}}));
    EXPECT_EQ(a.size, QSize(94, 40));
}

APKFormState matrixState() {
    APKFormState state;
    state.gradleRootPath = QStringLiteral("/work/projects/Shop");
    state.usesWrapper = true;
    state.modules = {QStringLiteral("app"), QStringLiteral("wear")};
    state.selectedModule = QStringLiteral("app");
    state.flavorDimensions = {QStringLiteral("tier"), QStringLiteral("store"), QStringLiteral("")};
    state.flavorsByDimension = {{QStringLiteral("tier"), {QStringLiteral("free"), QStringLiteral("paid")}},
                                {QStringLiteral("store"), {}},
                                {QStringLiteral(""), {QStringLiteral("x")}}};
    state.selectedFlavorsByDimension = {{QStringLiteral("tier"), {QStringLiteral("free")}},
                                        {QStringLiteral(""), {QStringLiteral("x")}}};
    state.buildTypes = {QStringLiteral("release"), QStringLiteral("debug"), QStringLiteral("staging")};
    state.selectedBuildTypes = {QStringLiteral("release")};
    return state;
}

// The card sends every chip click to the state's own toggles, as the screen wires it.
struct MatrixHarness {
    APKFormState state = matrixState();
    std::unique_ptr<APKProjectCard> card;
    void build() {
        card = std::make_unique<APKProjectCard>(state, APKProjectCard::Inputs{});
        QObject::connect(card.get(), &APKProjectCard::buildTypeToggled,
                         [this](const QString &name, bool exclusive) { state.toggleBuildType(name, exclusive); });
        QObject::connect(card.get(), &APKProjectCard::flavorToggled,
                         [this](const QString &name, const QString &dimension, bool exclusive) {
                             state.toggleFlavor(name, dimension, exclusive);
                         });
        card->resize(700, card->sizeHint().height());
        card->show();
    }
    void click(APKMatrixChip *chip, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(chip, Qt::LeftButton, modifiers, chip->rect().center());
        build();
    }
};

TEST(ProjectCard, RowsFollowTheDimensionsAndTheGradleRoot) {
    MatrixHarness h;
    h.build();
    EXPECT_EQ(h.card->rowLabels(), (QStringList{QStringLiteral("종류"), QStringLiteral("모듈"), QStringLiteral("Flavor · tier"),
                                                QStringLiteral("Flavor"), QStringLiteral("Build Type"),
                                                QStringLiteral("Version Name"), QStringLiteral("Version Code")}));
    EXPECT_EQ(h.card->findChild<VeskLabel *>(QStringLiteral("launcherLine"))->text(), QStringLiteral("gradlew  Shop"));
    EXPECT_TRUE(h.card->flavorChips(QStringLiteral("store")).isEmpty());
    EXPECT_FALSE(h.card->restoreButton()->isEnabled());

    h.state.gradleRootPath.clear();
    h.state.projectVersionCode = QStringLiteral("7");
    h.build();
    EXPECT_FALSE(h.card->rowLabels().contains(QStringLiteral("종류")));
    EXPECT_TRUE(h.card->restoreButton()->isEnabled());
}

// The version fields are named by their labels and give their placeholders as examples: a
// screen reader read the example "3.2.1" as what the field was.
TEST(ProjectCard, TheVersionFieldsAreHeardByTheirLabelsWithTheirExamples) {
    VeskAccessible::install();
    MatrixHarness h;
    h.build();
    const struct {
        const char *field;
        QString name;
        QString example;
    } fields[] = {
        {"versionName", QStringLiteral("Version Name"), QStringLiteral("3.2.1")},
        {"versionCode", QStringLiteral("Version Code"), QStringLiteral("3201")},
    };
    for (const auto &field : fields) {
        SCOPED_TRACE(field.field);
        auto *edit = h.card->findChild<QLineEdit *>(QString::fromLatin1(field.field));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->placeholderText(), field.example);
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->text(QAccessible::Name), field.name);
        EXPECT_EQ(heard->text(QAccessible::Description), QStringLiteral("예: ") + field.example);
    }
}

// The Build Type label is drawn as a problem only while no variant is selected.
TEST(ProjectCard, BuildTypeLabelTakesTheErrorToneOnlyWithoutAChoice) {
    const struct {
        QSet<QString> buildTypes;
        bool problem;
    } cases[] = {{{QStringLiteral("release")}, false},
                 {{QStringLiteral("release"), QStringLiteral("debug")}, false},
                 {{}, true}};
    for (const auto &c : cases) {
        MatrixHarness h;
        h.state.selectedBuildTypes = c.buildTypes;
        h.build();
        const FormRow *row = nullptr;
        for (const FormRow *candidate : h.card->findChildren<FormRow *>())
            if (candidate->label()->text() == QStringLiteral("Build Type"))
                row = candidate;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->label()->color() == VeskTint(VeskColor::bad), c.problem) << c.buildTypes.size();
    }
}

TEST(ProjectCard, ClicksToggleAndAltOrCtrlClicksSelectOneChipOfTheRow) {
    MatrixHarness h;
    h.build();
    // A plain click adds a build type; another takes it away again.
    h.click(h.card->buildTypeChips()[1]);
    EXPECT_EQ(h.state.selectedBuildTypes, (QSet<QString>{QStringLiteral("release"), QStringLiteral("debug")}));
    EXPECT_TRUE(h.card->buildTypeChips()[1]->isSelectedChip());
    EXPECT_EQ(h.card->summary()->text(), QStringLiteral("2개 변형 선택됨"));

    // Alt+click on staging: only staging; the flavours are left alone.
    h.click(h.card->buildTypeChips()[2], Qt::AltModifier);
    EXPECT_EQ(h.state.selectedBuildTypes, (QSet<QString>{QStringLiteral("staging")}));
    EXPECT_EQ(h.state.selectedFlavorsByDimension.value(QStringLiteral("tier")), (QSet<QString>{QStringLiteral("free")}));

    // Ctrl+click does the same in a flavour row, and leaves the other rows.
    h.click(h.card->flavorChips(QStringLiteral("tier"))[0]); // free off
    h.click(h.card->flavorChips(QStringLiteral("tier"))[1]); // paid on
    h.click(h.card->flavorChips(QStringLiteral("tier"))[0]); // free on: both
    EXPECT_EQ(h.state.selectedFlavorsByDimension.value(QStringLiteral("tier")).size(), 2);
    h.click(h.card->flavorChips(QStringLiteral("tier"))[1], Qt::ControlModifier);
    EXPECT_EQ(h.state.selectedFlavorsByDimension.value(QStringLiteral("tier")), (QSet<QString>{QStringLiteral("paid")}));
    EXPECT_EQ(h.state.selectedFlavorsByDimension.value(QStringLiteral("")), (QSet<QString>{QStringLiteral("x")}));
    EXPECT_EQ(h.state.selectedBuildTypes, (QSet<QString>{QStringLiteral("staging")}));

    // Alt+click on the only selected chip changes nothing.
    h.click(h.card->buildTypeChips()[2], Qt::AltModifier);
    EXPECT_EQ(h.state.selectedBuildTypes, (QSet<QString>{QStringLiteral("staging")}));

    // The last chip of a row can go: nothing selected, said in red with the form's reason as help.
    h.click(h.card->buildTypeChips()[2]);
    EXPECT_TRUE(h.state.selectedBuildTypes.isEmpty());
    EXPECT_EQ(h.card->summary()->text(), QStringLiteral("선택된 변형이 없습니다"));
    EXPECT_EQ(h.card->summary()->color(), VeskTint(VeskColor::bad));
}

TEST(ProjectCard, ModulePickerShowsTheScanAndAnEmptyProject) {
    MatrixHarness h;
    APKProjectCard loading(h.state, APKProjectCard::Inputs{true, false, {}, {}});
    EXPECT_EQ(loading.modulePicker()->currentText(), QStringLiteral("불러오는 중…"));
    EXPECT_FALSE(loading.modulePicker()->isEnabled());

    h.state.modules.clear();
    h.state.selectedModule.clear();
    APKProjectCard empty(h.state, APKProjectCard::Inputs{});
    EXPECT_EQ(empty.modulePicker()->currentText(), QStringLiteral("없음"));
    EXPECT_FALSE(empty.modulePicker()->isEnabled());

    APKProjectCard inspecting(matrixState(), APKProjectCard::Inputs{false, true, {}, {}});
    EXPECT_FALSE(inspecting.buildTypeChips()[0]->isEnabledTo(&inspecting));
    EXPECT_FALSE(inspecting.versionNameField()->isEnabled());
}

TEST(FormTexts, SelectionSummaryNamesTheFirstTaskAndCountsTheRest) {
    const QStringList three{QStringLiteral(":app:assembleFreeRelease"), QStringLiteral(":app:assemblePaidRelease"),
                            QStringLiteral(":app:assembleFreeDebug")};
    auto s = APKFormTexts::selectionSummary(3, three, QStringLiteral("사유"));
    EXPECT_EQ(s.text(), QStringLiteral("3개 변형 선택됨 · assembleFreeRelease 외 2개"));
    EXPECT_EQ(s.taskName, QStringLiteral("assembleFreeRelease"));
    EXPECT_EQ(s.help, three.join(QLatin1Char('\n')));
    s = APKFormTexts::selectionSummary(2, {}, QStringLiteral("모듈을 고르세요"));
    EXPECT_EQ(s.text(), QStringLiteral("2개 변형 선택됨"));
    EXPECT_EQ(s.help, QStringLiteral("모듈을 고르세요"));
    s = APKFormTexts::selectionSummary(1, {QStringLiteral(":")}, {});
    EXPECT_EQ(s.taskName, QStringLiteral(":"));
}

// The build button and the status box over the states the form can be in.
TEST(FormTexts, BuildButtonAndStatusBoxFollowTheForm) {
    using APKFormTexts::HeaderState;
    HeaderState ready;
    ready.product = APKBuildProduct::aab;
    ready.variantCount = 1;
    ready.canEnqueue = true;
    ready.gradleRootPath = QStringLiteral("/p");
    HeaderState three = ready;
    three.variantCount = 3;
    three.playUploadActive = true;
    three.track = QStringLiteral("  beta\t");
    HeaderState incomplete = ready;
    incomplete.canEnqueue = false;
    incomplete.validationMessage = QStringLiteral("JDK 를 선택하세요.");
    HeaderState incompleteTwo = incomplete;
    incompleteTwo.variantCount = 2;
    HeaderState running = ready;
    running.running = 1;
    HeaderState failed = running;
    failed.analysisFailed = true;
    failed.isLoadingProject = true;
    failed.discoverError = QStringLiteral("settings.gradle 를 읽지 못했습니다");
    HeaderState threeRunning = three;
    threeRunning.running = 1;
    HeaderState busy = running;
    busy.isInspectingModule = true;
    HeaderState queuedNotice = three;
    queuedNotice.notice = APKFormTexts::enqueuedNotice(3);
    // The jobs it queued failed: that, not the queueing notice nor "ready", is what it says.
    HeaderState jobsFailed = queuedNotice;
    jobsFailed.failed = 2;
    HeaderState none;

    struct Row {
        const char *name;
        HeaderState state;
        QString title, help, statusTitle, statusDetail;
        VeskColor color;
    };
    const QList<Row> rows{
        {"ready", ready, "AAB 생성", "Ctrl+Return 으로도 실행할 수 있습니다", "준비됨", "AAB 생성으로 내보낼 수 있습니다", VeskColor::ok},
        {"three with Play", three, "AAB 3개 생성",
         "변형 3개가 작업 3개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)\n빌드가 끝나면 Google Play ‘beta’ 트랙에 올립니다",
         "준비됨", "AAB 3개 생성으로 내보내고 Google Play ‘beta’ 트랙에 올릴 수 있습니다", VeskColor::ok},
        {"incomplete", incomplete, "AAB 생성", "JDK 를 선택하세요.", "확인 필요", "JDK 를 선택하세요.", VeskColor::bad},
        {"incomplete two", incompleteTwo, "AAB 2개 생성",
         "JDK 를 선택하세요.\n변형 2개가 작업 2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)", "확인 필요",
         "JDK 를 선택하세요.", VeskColor::bad},
        {"running", running, "AAB 생성", "Ctrl+Return 으로도 실행할 수 있습니다", "빌드 1개 진행 중", "실행 1 · 대기 0", VeskColor::accent},
        {"three running", threeRunning, "AAB 3개 생성",
         "변형 3개가 작업 3개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)\n빌드가 끝나면 Google Play ‘beta’ 트랙에 올립니다",
         "빌드 1개 진행 중", "3개 변형 · 실행 1 · 대기 0", VeskColor::accent},
        {"busy beats jobs", busy, "AAB 생성", "Ctrl+Return 으로도 실행할 수 있습니다", "모듈 설정 읽는 중",
         "flavor · 버전 · applicationId 를 읽고 있습니다", VeskColor::accent},
        {"failed beats all", failed, "AAB 생성", "Ctrl+Return 으로도 실행할 수 있습니다", "프로젝트 분석 실패",
         "settings.gradle 를 읽지 못했습니다", VeskColor::bad},
        {"after queueing", queuedNotice, "AAB 3개 생성",
         "변형 3개가 작업 3개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)\n빌드가 끝나면 Google Play ‘beta’ 트랙에 올립니다",
         "준비됨", "작업 3개를 대기열에 추가했습니다.", VeskColor::ok},
        {"started jobs failed", jobsFailed, "AAB 3개 생성",
         "변형 3개가 작업 3개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)\n빌드가 끝나면 Google Play ‘beta’ 트랙에 올립니다",
         "작업 2개 실패", "이 화면에서 시작한 작업 2개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.", VeskColor::bad},
        {"no project", none, "APK 생성", "", "대기", "", VeskColor::inkTertiary},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(APKFormTexts::buildButtonTitle(row.state.product, row.state.variantCount), row.title);
        EXPECT_EQ(APKFormTexts::buildButtonHelp(row.state), row.help);
        EXPECT_EQ(APKFormTexts::statusTitle(row.state), row.statusTitle);
        EXPECT_EQ(APKFormTexts::statusDetail(row.state), row.statusDetail);
        EXPECT_EQ(APKFormTexts::statusColor(row.state), row.color);
    }
}

QStringList trackTitles(const QList<PlayStoreTrackChoice> &choices) {
    QStringList titles;
    for (const PlayStoreTrackChoice &choice : choices)
        titles << choice.menuTitle();
    return titles;
}

TEST(FormTexts, TrackMenuOffersTheKindsAndTheLoadedClosedTracks) {
    EXPECT_EQ(trackTitles(APKFormTexts::trackMenuChoices({})),
              (QStringList{QStringLiteral("내부 테스트"), QStringLiteral("공개 테스트"), QStringLiteral("프로덕션")}));
    EXPECT_EQ(trackTitles(APKFormTexts::trackMenuChoices({QStringLiteral("qa"), QStringLiteral("beta"), QStringLiteral("team-b"),
                                                          QStringLiteral("team-a"), QStringLiteral("production")})),
              (QStringList{QStringLiteral("내부 테스트"), QStringLiteral("team-a"), QStringLiteral("team-b"),
                           QStringLiteral("공개 테스트"), QStringLiteral("프로덕션")}));
    // A prefixed production is production, not a closed track, and does not offer 프로덕션.
    EXPECT_EQ(trackTitles(APKFormTexts::trackMenuChoices({QStringLiteral("wear:production"), QStringLiteral("alpha")})),
              (QStringList{QStringLiteral("내부 테스트"), QStringLiteral("alpha")}));

    EXPECT_EQ(PlayStoreTrackChoice::internal().trackName(), QStringLiteral("qa"));
    EXPECT_EQ(APKFormTexts::trackMenuLabel(QStringLiteral("qa")), QStringLiteral("내부 테스트"));
    EXPECT_EQ(APKFormTexts::trackMenuLabel(QStringLiteral("team-a")), QStringLiteral("team-a"));

    EXPECT_FALSE(APKFormTexts::isTrackOutsideLoadedList({}, QStringLiteral("x")));
    EXPECT_FALSE(APKFormTexts::isTrackOutsideLoadedList({QStringLiteral("qa")}, QStringLiteral(" \t")));
    EXPECT_FALSE(APKFormTexts::isTrackOutsideLoadedList({QStringLiteral("qa")}, QStringLiteral(" qa ")));
    EXPECT_TRUE(APKFormTexts::isTrackOutsideLoadedList({QStringLiteral("qa")}, QStringLiteral("team-z")));
}

TEST(FormTexts, TrackStatusLineTakesTheFirstThatApplies) {
    using Inputs = APKFormTexts::TrackStatusInputs;
    const QStringList loaded{QStringLiteral("qa"), QStringLiteral("team-a")};
    auto line = APKFormTexts::trackStatusLine(Inputs{QStringLiteral("다른 작업이 편집 중"), QStringLiteral("x"), true, loaded,
                                                     QStringLiteral("zzz")});
    EXPECT_EQ(line.text, QStringLiteral("다른 작업이 편집 중"));
    line = APKFormTexts::trackStatusLine(Inputs{{}, QStringLiteral("불러오지 못했습니다"), true, loaded, QStringLiteral("zzz")});
    EXPECT_EQ(line.color, VeskColor::bad);
    EXPECT_TRUE(line.selectable);
    line = APKFormTexts::trackStatusLine(Inputs{{}, std::nullopt, false, loaded, QStringLiteral("zzz")});
    EXPECT_EQ(line.text, QStringLiteral("⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다."));
    line = APKFormTexts::trackStatusLine(Inputs{{}, std::nullopt, false, loaded, QStringLiteral("qa")});
    EXPECT_EQ(line.text, QStringLiteral("Play 에서 트랙 2개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다."));
    line = APKFormTexts::trackStatusLine(Inputs{{}, std::nullopt, false, {}, QStringLiteral("qa")});
    EXPECT_TRUE(line.text.startsWith(QStringLiteral("내부 테스트 · 공개 테스트 · 프로덕션은 바로")));
}

// ── The build-environment card ──

TEST(EnvironmentCard, JDKRowFollowsTheSearchAndTheProjectHint) {
    APKFormState state;
    APKEnvironmentCard::Inputs inputs;
    {
        APKEnvironmentCard card(state, inputs);
        EXPECT_EQ(card.jdkPicker()->currentText(), QStringLiteral("설치된 JDK 없음"));
        EXPECT_FALSE(card.jdkPicker()->isEnabled());
        EXPECT_EQ(card.shownText(QStringLiteral("jdkMissing")),
                  QStringLiteral("Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요."));
        EXPECT_EQ(card.projectJDKButton(), nullptr); // no hint, no line
        EXPECT_EQ(card.shownText(QStringLiteral("applicationId")), QStringLiteral("—"));
    }
    inputs.isLoadingJVMs = true;
    {
        APKEnvironmentCard card(state, inputs);
        EXPECT_EQ(card.jdkPicker()->currentText(), QStringLiteral("검색 중…"));
        EXPECT_TRUE(card.shownText(QStringLiteral("jdkMissing")).isEmpty());
    }
    state.installedJVMs = {InstalledJVM{QStringLiteral("/opt/jdk-17"), 17, QStringLiteral("17.0.2"), QStringLiteral("Temurin")},
                           InstalledJVM{QStringLiteral("/opt/jdk-21"), 21, QStringLiteral("21.0.1"), QStringLiteral("Zulu")}};
    state.selectedJavaHome = QStringLiteral("/opt/jdk-21");
    inputs.projectJVMHint.gradleVersion = QStringLiteral("8.7");
    inputs.projectJavaHome = QStringLiteral("/opt/jdk-21");
    {
        // Still searching, the chosen JDK keeps its path; the project's JDK is the chosen one.
        APKEnvironmentCard card(state, inputs);
        EXPECT_EQ(card.shownText(QStringLiteral("jdkPath")), QStringLiteral("/opt/jdk-21"));
        ASSERT_NE(card.projectJDKButton(), nullptr);
        EXPECT_FALSE(card.projectJDKButton()->isEnabled());
        QStringList chosen;
        QObject::connect(&card, &APKEnvironmentCard::javaHomeChosen, [&](const QString &home) { chosen << home; });
        emit card.jdkPicker()->activated(0);
        EXPECT_EQ(chosen, QStringList{QStringLiteral("/opt/jdk-17")});
    }
    state.selectedJavaHome = QStringLiteral("/opt/jdk-17");
    APKEnvironmentCard card(state, inputs);
    EXPECT_TRUE(card.projectJDKButton()->isEnabled());
}

TEST(EnvironmentCard, ProductNoteTasksAndSwitches) {
    APKFormState state;
    state.play.enabled = true;
    APKEnvironmentCard::Inputs inputs;
    for (int n : {6, 7}) {
        inputs.plannedTasks.clear();
        for (int i = 0; i < n; ++i)
            inputs.plannedTasks << QStringLiteral(":app:assembleV%1Release").arg(i);
        const QStringList shown = APKEnvironmentCard::shownTasks(inputs.plannedTasks);
        EXPECT_EQ(shown.size(), n == 6 ? 6 : 7);
        if (n == 7) {
            EXPECT_EQ(shown.last(), QStringLiteral("… 외 1개"));
        }
    }
    APKEnvironmentCard apk(state, inputs);
    EXPECT_EQ(apk.shownText(QStringLiteral("aabNote")), QStringLiteral("Play 업로드는 AAB 만"));
    EXPECT_EQ(apk.findChild<QWidget *>(QStringLiteral("plannedTasks"))->toolTip(), inputs.plannedTasks.join(QLatin1Char('\n')));
    EXPECT_TRUE(apk.optionBox(APKEnvironmentCard::Option::inspectAfterBuild)->toolTip().startsWith(QStringLiteral("APK ")));
    EXPECT_EQ(apk.shownText(QStringLiteral("sdkPath")), QStringLiteral("찾지 못함"));

    // Choosing the product that is already chosen sends nothing; the other one is sent.
    QList<APKBuildProduct> chosen;
    QObject::connect(&apk, &APKEnvironmentCard::productChosen, [&](APKBuildProduct p) { chosen << p; });
    QList<std::pair<APKEnvironmentCard::Option, bool>> toggled;
    QObject::connect(&apk, &APKEnvironmentCard::optionToggled,
                     [&](APKEnvironmentCard::Option option, bool on) { toggled.append({option, on}); });
    emit apk.productPicker()->activated(1);
    EXPECT_EQ(chosen, QList<APKBuildProduct>{APKBuildProduct::aab});
    apk.optionBox(APKEnvironmentCard::Option::offlineMode)->click();
    ASSERT_EQ(toggled.size(), 1);
    EXPECT_EQ(toggled[0].first, APKEnvironmentCard::Option::offlineMode);
    EXPECT_TRUE(toggled[0].second);
    QStringList heap;
    QObject::connect(&apk, &APKEnvironmentCard::heapSubmitted, [&](const QString &text) { heap << text; });
    apk.heapField()->setText(QStringLiteral("4096"));
    EXPECT_TRUE(heap.isEmpty()); // typing alone does not save
    QTest::keyClick(apk.heapField(), Qt::Key_Return);
    EXPECT_EQ(heap, QStringList{QStringLiteral("4096")});

    state.product = APKBuildProduct::aab;
    state.sdk.path = QStringLiteral("/opt/android-sdk");
    state.sdk.exists = false;
    APKEnvironmentCard aab(state, inputs);
    EXPECT_TRUE(aab.shownText(QStringLiteral("aabNote")).isEmpty());
    EXPECT_TRUE(aab.optionBox(APKEnvironmentCard::Option::inspectAfterBuild)->toolTip().startsWith(QStringLiteral("AAB ")));
    EXPECT_EQ(aab.shownText(QStringLiteral("sdkPath")), QStringLiteral("/opt/android-sdk"));
}

// ── The Play track and release-status columns ──

TEST(PlayColumns, TrackMenuLoadButtonAndCancel) {
    APKTrackColumn::Inputs inputs;
    inputs.track = QStringLiteral("team-z");
    inputs.loadedNames = {QStringLiteral("qa"), QStringLiteral("team-a")};
    inputs.packageName = QStringLiteral("com.example.shop");
    APKTrackColumn column(inputs);
    EXPECT_EQ(column.menuButton()->text(), QStringLiteral("team-z"));
    QStringList items;
    for (QAction *action : column.menuButton()->menu()->actions()) {
        items << action->text();
        EXPECT_FALSE(action->isChecked()); // the stored track is none of them
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("내부 테스트"), QStringLiteral("team-a")}));
    EXPECT_EQ(column.statusLine()->text(), QStringLiteral("⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다."));
    EXPECT_TRUE(column.loadButton()->isEnabled());
    EXPECT_TRUE(column.loadButton()->toolTip().endsWith(QStringLiteral("패키지 com.example.shop")));
    EXPECT_EQ(column.cancelButton(), nullptr);
    QStringList chosen;
    QObject::connect(&column, &APKTrackColumn::trackChosen, [&](const QString &name) { chosen << name; });
    column.menuButton()->menu()->actions()[0]->trigger();
    EXPECT_EQ(chosen, QStringList{QStringLiteral("qa")});

    // Another job holds the Play edit session: load blocked, its message everywhere.
    inputs.busyMessage = QStringLiteral("다른 작업이 Play 편집을 쓰고 있습니다");
    inputs.isLoadingAnyTracks = true;
    APKTrackColumn busy(inputs);
    EXPECT_FALSE(busy.loadButton()->isEnabled());
    EXPECT_EQ(busy.loadButton()->toolTip(), inputs.busyMessage);
    EXPECT_EQ(busy.statusLine()->text(), inputs.busyMessage);
    ASSERT_NE(busy.cancelButton(), nullptr);
    EXPECT_EQ(busy.loadButton()->text(), QStringLiteral("트랙 목록 불러오기")); // loading for another source
}

TEST(PlayColumns, ReleaseStatusShowsTheFractionOnlyForAStagedRollout) {
    using Kind = PlayPublishConfig::ReleaseStatus::Kind;
    APKReleaseStatusColumn draft({PlayPublishConfig::ReleaseStatus::draft(), 0.1, {}, {}});
    EXPECT_EQ(draft.fractionField(), nullptr);
    EXPECT_EQ(draft.statusPicker()->currentText(), QStringLiteral("초안"));
    QList<Kind> kinds;
    QObject::connect(&draft, &APKReleaseStatusColumn::releaseKindChosen, [&](Kind kind) { kinds << kind; });
    emit draft.statusPicker()->activated(2);
    EXPECT_EQ(kinds, QList<Kind>{Kind::inProgress});

    APKReleaseStatusColumn staged({PlayPublishConfig::ReleaseStatus::inProgress(0.1), 0.1, QStringLiteral("10%"), {}});
    ASSERT_NE(staged.fractionField(), nullptr);
    EXPECT_EQ(staged.fractionField()->text(), APKReleaseStatusColumn::fractionText(0.1));
    QList<double> fractions;
    QObject::connect(&staged, &APKReleaseStatusColumn::fractionEdited, [&](double f) { fractions << f; });
    staged.fractionField()->clear();
    QTest::keyClicks(staged.fractionField(), APKReleaseStatusColumn::fractionText(0.25));
    ASSERT_FALSE(fractions.isEmpty());
    EXPECT_DOUBLE_EQ(fractions.last(), 0.25);
    EXPECT_EQ(APKReleaseStatusColumn::fractionText(0.0125), QLocale().toString(0.0125, 'f', 4));
}

// ── The sidebar ──

struct SidebarHarness {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("settings.json"))};
    AndroidToolsController tools{defaults};
};

TEST(FormSections, SidebarMarksTheSectionOfTheFirstProblem) {
    using APKFormSections::Section;
    SidebarHarness h;
    APKFormSections::FormFacts none;
    none.validationMessage = QStringLiteral("Gradle 프로젝트 폴더를 선택하세요.");
    none.firstMissingField = FormFocusTarget::project;
    auto groups = APKFormSections::sidebarGroups(none, h.tools);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].title, QStringLiteral("내보내기"));
    const ExportSidebarItem project = groups[0].items[0];
    EXPECT_EQ(project.tone, FindingTone::warn);
    EXPECT_TRUE(project.isProblem);
    EXPECT_EQ(project.detail, none.validationMessage);
    EXPECT_EQ(project.number, 1);
    for (int i : {1, 2, 3})
        EXPECT_EQ(groups[0].items[i].tone, std::nullopt);
    EXPECT_EQ(groups[0].items[3].detail, QStringLiteral("AAB 를 고르면 사용할 수 있습니다"));
    EXPECT_EQ(groups[1].items[0].number, std::nullopt);
    EXPECT_TRUE(groups[1].items[0].detail.isEmpty()); // no wrapper, no daemons, cache unknown

    // Only the Play settings are wrong: the Play step.
    APKFormSections::FormFacts play;
    play.projectFolderPath = QStringLiteral("/p");
    play.selectedModule = QStringLiteral("app");
    play.variantCount = 2;
    play.versionName = QStringLiteral("1.2.0");
    play.product = APKBuildProduct::aab;
    play.isBlockedOnlyByPlaySettings = true;
    play.validationMessage = QStringLiteral("Play 트랙을 고르세요.");
    groups = APKFormSections::sidebarGroups(play, h.tools);
    EXPECT_EQ(groups[0].items[0].detail, QStringLiteral(":app · 변형 2개 · 1.2.0"));
    EXPECT_EQ(groups[0].items[0].tone, FindingTone::ok);
    EXPECT_EQ(groups[0].items[3].tone, FindingTone::warn);
    EXPECT_EQ(groups[0].items[3].detail, play.validationMessage);

    // Queueable: no problem anywhere; the Play step reads the track as stored.
    APKFormSections::FormFacts ready = play;
    ready.canEnqueue = true;
    ready.isBlockedOnlyByPlaySettings = false;
    ready.playEnabled = true;
    ready.playTrack = QStringLiteral("qa");
    ready.jdkMajor = 17;
    groups = APKFormSections::sidebarGroups(ready, h.tools);
    for (const ExportSidebarItem &item : groups[0].items)
        EXPECT_FALSE(item.isProblem);
    EXPECT_EQ(groups[0].items[1].detail, QStringLiteral("AAB · JDK 17"));
    EXPECT_EQ(groups[0].items[2].detail, QStringLiteral("저장 폴더 없음"));
    APKFormSections::FormFacts slashed = ready;
    slashed.outputFolderPath = QStringLiteral("/Users/me/Builds/");
    EXPECT_EQ(APKFormSections::sectionDetail(Section::release, slashed, h.tools), QStringLiteral("Builds"));
    EXPECT_EQ(groups[0].items[3].detail, QStringLiteral("qa 트랙"));
    ready.playEnabled = false;
    EXPECT_EQ(APKFormSections::sectionDetail(Section::play, ready, h.tools), QStringLiteral("꺼짐"));

    // Before the tools have read the SDK, the sidebar names the one the form found for the
    // project, as the environment card does, instead of saying there is none.
    EXPECT_EQ(APKFormSections::sectionDetail(Section::sdk, ready, h.tools), QStringLiteral("SDK 없음 · bundletool 확인 전"));
    ready.sdk.path = QStringLiteral("/usr/lib/android-sdk");
    ready.sdk.exists = true;
    EXPECT_EQ(APKFormSections::sectionDetail(Section::sdk, ready, h.tools), QStringLiteral("SDK 있음 · bundletool 확인 전"));
    ready.sdk.platforms = {QStringLiteral("android-23")};
    EXPECT_EQ(APKFormSections::sectionDetail(Section::sdk, ready, h.tools),
              QStringLiteral("android-23 · bundletool 확인 전"));

    // Where the fields live, and the steps that follow.
    EXPECT_EQ(APKFormSections::targetSection(FormFocusTarget::jdk, ready), Section::environment);
    EXPECT_EQ(APKFormSections::targetSection(FormFocusTarget::version, ready), Section::project);
    EXPECT_EQ(APKFormSections::targetSection(FormFocusTarget::team, ready), std::nullopt);
    EXPECT_EQ(APKFormSections::targetSection(FormFocusTarget::module, play), Section::play);
    EXPECT_EQ(APKFormSections::nextSection(Section::release, APKBuildProduct::apk), std::nullopt);
    EXPECT_EQ(APKFormSections::nextSection(Section::release, APKBuildProduct::aab), Section::play);
    EXPECT_EQ(APKFormSections::fromRawValue(QStringLiteral("nonsense")), std::nullopt);
}

// The SDK step names the SDK and what the bundletool check found, in each of its states.
TEST(FormSections, SdkStepSaysWhatTheBundletoolCheckFound) {
    using APKFormSections::Section;
    const struct {
        AndroidToolsController::BundletoolProbe probe;
        QString expected;
    } cases[] = {
        {{QStringLiteral("/t/bundletool-all.jar"), QStringLiteral("1.17.2"), {}}, QStringLiteral("SDK 있음 · bundletool 1.17.2")},
        {{QStringLiteral("/t/bundletool-all.jar"), {}, {}}, QStringLiteral("SDK 있음 · bundletool 있음")},
        {{}, QStringLiteral("SDK 있음 · bundletool 없음")},
    };
    for (const auto &c : cases) {
        SidebarHarness h;
        h.tools.setBundletoolProber([probe = c.probe](const QString &, const QString &) { return probe; });
        APKFormSections::FormFacts facts;
        facts.sdk.path = QStringLiteral("/usr/lib/android-sdk");
        facts.sdk.exists = true;
        h.tools.refreshBundletool(QString(), false);
        EXPECT_EQ(APKFormSections::sectionDetail(Section::sdk, facts, h.tools), QStringLiteral("SDK 있음 · bundletool 확인 중"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return h.tools.bundletoolChecked() && !h.tools.isCheckingBundletool(); }));
        EXPECT_EQ(APKFormSections::sectionDetail(Section::sdk, facts, h.tools), c.expected);
    }
}

// ── Pictures: the two cards at the smallest and largest text size, light and dark ──

TEST(FormPictures, CardsAtTextSizesAndAppearances) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    VeskSettings::instance().use(&defaults);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/android-form-renders");
    QDir().mkpath(folder);
    APKFormState state = matrixState();
    state.selectedBuildTypes << QStringLiteral("debug");
    state.versionName = QStringLiteral("3.2.1");
    state.versionCode = QStringLiteral("3201");
    state.applicationId = QStringLiteral("com.example.shop");
    state.installedJVMs = {InstalledJVM{QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64"), 17, QStringLiteral("17.0.9"),
                                        QStringLiteral("Debian")}};
    state.selectedJavaHome = state.installedJVMs.first().home;
    state.sdk.path = QStringLiteral("/opt/android-sdk");
    state.sdk.exists = true;
    APKEnvironmentCard::Inputs environment;
    environment.projectJVMHint.requiredMajor = 17;
    environment.projectJVMHint.gradleVersion = QStringLiteral("8.7");
    environment.plannedTasks = {QStringLiteral(":app:assembleFreeXRelease"), QStringLiteral(":app:assembleFreeXDebug")};
    for (const char *mode : {"light", "dark"})
        for (double scale : {1.0, 1.5}) {
            defaults.setString(VeskSettings::appearanceModeKey, QString::fromLatin1(mode));
            defaults.setNumber(VeskSettings::textScaleKey, scale);
            ASSERT_EQ(VeskTextScale::factor(), scale);
            QWidget page;
            page.setAutoFillBackground(true);
            page.setPalette(QPalette(VeskPalette::resolve(VeskColor::canvas)));
            auto *column = new QVBoxLayout(&page);
            column->addWidget(DeskPanel::wrapping(QStringLiteral("프로젝트"), nullptr,
                                                  new APKProjectCard(state, {false, false, {}, environment.plannedTasks})));
            column->addWidget(DeskPanel::wrapping(QStringLiteral("빌드 환경"), nullptr, new APKEnvironmentCard(state, environment)));
            page.resize(820, page.sizeHint().height());
            page.show();
            QApplication::processEvents();
            page.resize(820, page.layout()->heightForWidth(820) > 0 ? page.layout()->heightForWidth(820) : page.sizeHint().height());
            QApplication::processEvents();
            const QString name = QStringLiteral("%1/cards-%2-%3.png").arg(folder, QString::fromLatin1(mode)).arg(int(scale * 100));
            ASSERT_TRUE(page.grab().toImage().save(name));
        }
    VeskSettings::instance().use(nullptr);
}

} // namespace
