#include "inspection/views/ExplainInfoButton.h"
#include "inspection/views/InspectionGroupsLayout.h"
#include "inspection/views/IOSInspectionDetailsView.h"
#include "inspection/views/InspectionMessageLine.h"
#include "inspection/views/AndroidInspectionDetailsView.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "support/inspection/InspectionSamples.h"
#include "support/kit/KitSettingsFixture.h"
#include "support/kit/LayoutAudit.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskTextSelection.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using Tone = ArtifactInspection::Tone;
using Row = ArtifactInspection::Row;

namespace {

InspectionGroupSummary groupsViewSummary(InspectionGroup group, int bad, int warn, int ok, QString headline = {}) {
    InspectionGroupSummary s;
    s.group = group;
    s.badCount = bad;
    s.warnCount = warn;
    s.okCount = ok;
    s.headline = std::move(headline);
    return s;
}

QList<InspectionGroupSummary> groupsViewSummaries(std::array<std::array<int, 3>, 4> counts) {
    QList<InspectionGroupSummary> out;
    for (int i = 0; i < 4; ++i)
        out << groupsViewSummary(InspectionGroups::all[i], counts[i][0], counts[i][1], counts[i][2]);
    return out;
}

void settleGroupsView() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Saved for a look where DOVENRIK_SCREENSHOT_DIR names a folder.
void keepGroupsPicture(const QImage &image, const QString &name) {
    const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

InspectionExplanation groupsViewExplanation() {
    return {QStringLiteral("패키지"), QStringLiteral("package"), QStringLiteral("앱을 구분하는 이름입니다."),
            {QStringLiteral("같은 줄"), QStringLiteral("같은 줄")}, QStringLiteral("한 번 올리면 바꿀 수 없습니다.")};
}

} // namespace

TEST(InspectionGroupsSelection, StoredGroupFirstThenFirstBadThenFirstWarnElseApp) {
    struct Case {
        const char *stored;
        std::array<std::array<int, 3>, 4> counts; // bad, warn, ok per group
        InspectionGroup expected;
    };
    const Case cases[] = {
        {"", {{{0, 0, 1}, {0, 0, 0}, {0, 2, 0}, {1, 0, 0}}}, InspectionGroup::build},
        {"", {{{0, 0, 3}, {0, 0, 1}, {0, 0, 0}, {0, 0, 2}}}, InspectionGroup::app},
        {"", {{{0, 1, 0}, {0, 0, 0}, {0, 3, 0}, {0, 0, 0}}}, InspectionGroup::app},
        {"", {{{0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 0, 0}}}, InspectionGroup::privacy},
        {"privacy", {{{1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, InspectionGroup::privacy},
        {"Privacy", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, InspectionGroup::signing},
        {"other", {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, InspectionGroup::app},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InspectionGroupsLayout::selectedGroup(QString::fromUtf8(c.stored), groupsViewSummaries(c.counts)), c.expected)
            << c.stored;
}

TEST(InspectionGroupsSelection, GroupColumnFollowsTheTextScale) {
    EXPECT_EQ(InspectionGroupsLayout::groupColumnWidth(1.35), 351);
    EXPECT_EQ(InspectionGroupsLayout::groupColumnWidth(0.85), 221);
    EXPECT_EQ(InspectionGroupsLayout::groupColumnWidth(1.0), 260);
}

class InspectionGroupsView : public KitSettingsTest {};

TEST_F(InspectionGroupsView, TabsShowCountsTonesAndHeadlines) {
    const struct {
        InspectionGroupSummary summary;
        const char *count;
        std::optional<VeskTint> countColor;
        std::optional<Tone> icon;
        bool headline;
    } cases[] = {
        {groupsViewSummary(InspectionGroup::app, 2, 3, 1, QStringLiteral("Android 7.0 이상")), "5", VeskTint(VeskColor::bad), Tone::bad, true},
        {groupsViewSummary(InspectionGroup::signing, 0, 2, 4), "2", VeskTint(VeskColor::warn), Tone::warn, false},
        {groupsViewSummary(InspectionGroup::privacy, 0, 0, 3), nullptr, std::nullopt, Tone::ok, false},
        {groupsViewSummary(InspectionGroup::build, 0, 0, 0), nullptr, std::nullopt, std::nullopt, false},
    };
    for (const auto &c : cases) {
        InspectionGroupTab tab(c.summary, true, false);
        if (c.count) {
            ASSERT_TRUE(tab.countLabel());
            EXPECT_EQ(tab.countLabel()->text(), QString::fromUtf8(c.count));
            EXPECT_EQ(tab.countLabel()->color().resolve(), c.countColor->resolve());
        } else {
            EXPECT_FALSE(tab.countLabel());
        }
        EXPECT_EQ(tab.toneIcon() ? std::optional(tab.toneIcon()->tone()) : std::nullopt, c.icon);
        EXPECT_EQ(tab.headlineLabel() != nullptr, c.headline);
        EXPECT_EQ(tab.toolTip(), InspectionGroups::title(c.summary.group, true));
    }
}

TEST_F(InspectionGroupsView, ATabClickStoresItsGroupForItsPlatformOnly) {
    defaults().setString(InspectionGroupsLayout::storedGroupKey(AppPlatform::ios), QStringLiteral("build"));
    const ArtifactInspection apk = InspectionSamples::apk();
    InspectionGroupsLayout layout(apk, std::nullopt, {}, defaults());
    layout.resize(1000, 800);
    layout.show();
    settleGroupsView();
    // Nothing stored yet: the first card with a bad row opens, and that choice is not stored.
    const InspectionGroup opened = layout.selectedGroup();
    EXPECT_EQ(opened, InspectionGroupsLayout::selectedGroup(QString(), layout.summaries()));
    EXPECT_FALSE(defaults().contains(InspectionGroupsLayout::storedGroupKey(AppPlatform::android)));
    ASSERT_EQ(layout.tabs().size(), 4);
    EXPECT_TRUE(layout.tab(opened)->isSelectedTab());

    QTest::mouseClick(layout.tab(InspectionGroup::signing), Qt::LeftButton);
    settleGroupsView();
    EXPECT_EQ(defaults().string(QStringLiteral("Dovenrik.inspect.group.android")), QStringLiteral("signing"));
    EXPECT_EQ(defaults().string(QStringLiteral("Dovenrik.inspect.group.ios")), QStringLiteral("build"));
    EXPECT_EQ(layout.selectedGroup(), InspectionGroup::signing);
    ASSERT_EQ(layout.tabs().size(), 4);
    EXPECT_TRUE(layout.tab(InspectionGroup::signing)->isSelectedTab());
    EXPECT_FALSE(layout.tab(opened)->isSelectedTab() && opened != InspectionGroup::signing);
    // The signing card: its section of rows, then the certificates from the details view.
    const auto cards = layout.contentColumn()->findChildren<VeskSurface *>(QStringLiteral("sectionCard"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_GE(layout.contentColumn()->findChildren<VeskSectionTitle *>().size(), 2);
}

TEST_F(InspectionGroupsView, AndroidWithoutDetailsShowsOnlyTheSectionCards) {
    ArtifactInspection apk = InspectionSamples::apk();
    apk.android.reset();
    for (InspectionGroup group : InspectionGroups::all) {
        defaults().setString(InspectionGroupsLayout::storedGroupKey(AppPlatform::android), InspectionGroups::rawValue(group));
        InspectionGroupsLayout layout(apk, std::nullopt, {}, defaults());
        const auto summary = layout.summaries()[int(group)];
        EXPECT_EQ(layout.contentColumn()->findChildren<VeskSurface *>(Qt::FindDirectChildrenOnly).size(),
                  summary.sections.size())
            << InspectionGroups::rawValue(group).toStdString();
    }
}

TEST_F(InspectionGroupsView, ExplainableLabelUnderlinesAndOpensOnlyWithAnExplanation) {
    ExplainableLabel plain(QStringLiteral("서명자"), std::nullopt, QStringLiteral("CN=Acme"), 12, QFont::Normal,
                           VeskColor::inkSecondary);
    EXPECT_FALSE(plain.isUnderlined());
    EXPECT_FALSE(ExplainsModifier::of(&plain));
    EXPECT_TRUE(plain.toolTip().isEmpty());
    EXPECT_NE(plain.cursor().shape(), Qt::PointingHandCursor);

    QWidget window;
    window.resize(400, 200);
    auto *label = new ExplainableLabel(QStringLiteral("패키지"), groupsViewExplanation(), QStringLiteral("com.acme.memo"), 12,
                                       QFont::Normal, VeskColor::inkSecondary, false, &window);
    label->setGeometry(10, 10, 150, 30);
    window.show();
    settleGroupsView();
    EXPECT_TRUE(label->isUnderlined());
    EXPECT_EQ(label->toolTip(), QStringLiteral("눌러서 설명 보기"));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    ExplainsModifier *modifier = ExplainsModifier::of(label);
    ASSERT_TRUE(modifier);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(140, 20));
    settleGroupsView();
    ASSERT_TRUE(modifier->isPresented());
    ExplanationPopover *popover = modifier->popover();
    // The popover opens under the label's text, its arrow at the text's middle, not the cell's.
    const QRect text = label->textRect();
    EXPECT_LT(text.width(), label->width());
    EXPECT_EQ(popover->geometry().top(), label->mapToGlobal(QPoint(0, text.bottom() + 1)).y());
    EXPECT_NEAR(popover->mapToGlobal(QPoint(int(popover->arrowX()), 0)).x(), label->mapToGlobal(text.center()).x(), 1);
    // The value block, both equal detail lines, the caution; the code differs from the title.
    EXPECT_TRUE(popover->content()->findChild<QWidget *>(QStringLiteral("explanationValue")));
    EXPECT_EQ(popover->content()->findChildren<QWidget *>(QStringLiteral("explanationDetail")).size(), 2);
    EXPECT_TRUE(popover->content()->findChild<QWidget *>(QStringLiteral("explanationCaution")));
    EXPECT_TRUE(popover->content()->findChild<QWidget *>(QStringLiteral("explanationCode")));
    popover->close();
    settleGroupsView();
    EXPECT_FALSE(modifier->isPresented());
}

TEST_F(InspectionGroupsView, PopoverLeavesOutWhatIsMissingAndScrollsPastItsCap) {
    InspectionExplanation bare{QStringLiteral("DEX"), QStringLiteral("DEX"), QStringLiteral("코드 파일입니다."), {}, std::nullopt};
    for (const std::optional<QString> &value : {std::optional<QString>(), std::optional(QString())}) {
        InspectionExplanationView view(bare, value);
        EXPECT_FALSE(view.findChild<QWidget *>(QStringLiteral("explanationValue")));
        EXPECT_FALSE(view.findChild<QWidget *>(QStringLiteral("explanationCode")));
        EXPECT_FALSE(view.findChild<QWidget *>(QStringLiteral("explanationDetail")));
        EXPECT_FALSE(view.findChild<QWidget *>(QStringLiteral("explanationCaution")));
        EXPECT_EQ(view.width(), 380);
    }
    QWidget window;
    window.resize(300, 100);
    auto *anchor = new QWidget(&window);
    anchor->setGeometry(0, 0, 50, 20);
    window.show();
    InspectionExplanation longOne = bare;
    for (int n = 0; n < 60; ++n)
        longOne.details << QStringLiteral("%1번째 줄: 길게 이어지는 설명").arg(n);
    ExplanationPopover *popover = ExplanationPopover::open(anchor, longOne, std::nullopt);
    settleGroupsView();
    EXPECT_EQ(popover->scrollArea()->height(), ExplanationPopover::maximumHeight);
    EXPECT_GT(popover->scrollArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(popover->scrollArea()->viewport()->width(), InspectionExplanationView::columnWidth);
    popover->close();
}

TEST_F(InspectionGroupsView, MessageLineKeepsItsMarkerOnTheFirstLine) {
    QWidget window;
    auto *line = new InspectionMessageLine(QStringLiteral("⚠️"), QString(QStringLiteral("아주 긴 경고 문장입니다. ")).repeated(12),
                                           VeskColor::warn, &window);
    line->setGeometry(0, 0, 300, line->heightForWidth(300) > 0 ? line->heightForWidth(300) : 200);
    window.resize(300, 300);
    window.show();
    settleGroupsView();
    EXPECT_GT(line->textLabel()->height(), 3 * QFontMetrics(line->textLabel()->font()).height());
    const QWidget *mark = line->findChild<VeskStatusIcon *>();
    ASSERT_TRUE(mark);
    EXPECT_LT(mark->mapTo(line, QPoint(0, 0)).y(), QFontMetrics(line->textLabel()->font()).height());
    const InspectionMessageLine text(QStringLiteral("•"), QStringLiteral("x"), VeskColor::ink);
    EXPECT_FALSE(text.findChild<VeskStatusIcon *>());
}

// The grouped layout of an APK and an IPA, each card with a popover open, grabbed in light and
// dark at text scales 1.0 and 1.5 and checked for clipped or overlapping widgets.
TEST_F(InspectionGroupsView, RendersBothPlatformsWithAPopover) {
    for (const bool dark : {false, true}) {
        defaults().setString(VeskSettings::appearanceModeKey, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        for (const double scale : {1.0, 1.5}) {
            defaults().setNumber(VeskSettings::textScaleKey, scale);
            for (const ArtifactInspection &inspection : {InspectionSamples::apk(), InspectionSamples::ipa()}) {
                for (InspectionGroup group : InspectionGroups::all) {
                    defaults().setString(InspectionGroupsLayout::storedGroupKey(inspection.platform),
                                         InspectionGroups::rawValue(group));
                    QScrollArea window;
                    window.setWidgetResizable(true);
                    auto *layout = new InspectionGroupsLayout(inspection, InspectionGroupsLayout::DownloadSizeState(), [] {}, defaults());
                    window.setWidget(layout);
                    window.resize(1100, 900);
                    window.show();
                    settleGroupsView();
                    const QString name = QStringLiteral("groups-%1-%2-%3-%4")
                                             .arg(AppPlatforms::rawValue(inspection.platform), InspectionGroups::rawValue(group),
                                                  dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                             .arg(int(scale * 100));
                    for (const LayoutAudit::Finding &finding : LayoutAudit::audit(&window))
                        ADD_FAILURE() << name.toStdString() << " " << finding.toString().toStdString();
                    window.resize(1100, std::max(900, layout->heightForWidth(1100 - 20) + 4));
                    settleGroupsView();
                    QImage picture = window.grab().toImage();
                    // The first explainable key of the card, opened, drawn where it shows.
                    ExplainsModifier *key = nullptr;
                    for (ExplainableLabel *label : layout->contentColumn()->findChildren<ExplainableLabel *>())
                        if ((key = ExplainsModifier::of(label)))
                            break;
                    if (key) {
                        key->toggle();
                        settleGroupsView();
                        ExplanationPopover *popover = key->popover();
                        ASSERT_TRUE(popover);
                        for (const LayoutAudit::Finding &finding : LayoutAudit::audit(popover))
                            ADD_FAILURE() << name.toStdString() << " popover " << finding.toString().toStdString();
                        QPainter painter(&picture);
                        painter.drawImage(window.mapFromGlobal(popover->pos()), popover->grab().toImage());
                        painter.end();
                        popover->close();
                    }
                    keepGroupsPicture(picture, name);
                }
            }
        }
    }
}

TEST(IOSInspectionDetails, UsageKeysSortByTheirShortTitles) {
    const QStringList sorted = IOSInspectionDetailsView::sortedUsageDescriptionKeys(
        {QStringLiteral("NSCameraUsageDescription"), QStringLiteral("NSBluetoothAlwaysUsageDescription"),
         QStringLiteral("NSFaceIDUsageDescription"), QStringLiteral("NSZebraUsageDescription")});
    QStringList titles;
    for (const QString &key : sorted)
        titles << InspectionExplanation::usageDescriptionTitle(key);
    QStringList expected = titles;
    std::stable_sort(expected.begin(), expected.end());
    EXPECT_EQ(titles, expected);
    // A key the catalogue lacks sorts by its name without "NS" and "UsageDescription".
    EXPECT_TRUE(titles.contains(QStringLiteral("Zebra")));
}

TEST(IOSInspectionDetails, ListValuesBreakOnlyAtCommaAndBlank) {
    EXPECT_EQ(IOSInspectionDetailsView::entitlementValueText(QStringLiteral("a, b, c")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(IOSInspectionDetailsView::entitlementValueText(QStringLiteral("a,b,c")), QStringLiteral("a,b,c"));
}

TEST_F(InspectionGroupsView, IOSSectionsCountWhatTheyAreGivenAndWarnOnMissingTexts) {
    ArtifactInspection ipa = InspectionSamples::ipa();
    ipa.backgroundModes = {QStringLiteral("audio"), QStringLiteral("remote-notification")};
    const IOSInspectionDetailsView details(ipa);
    std::unique_ptr<QWidget> usage(details.usageDescriptionsSection(
        {QStringLiteral("NSCameraUsageDescription"), QStringLiteral("NSLocationWhenInUseUsageDescription"),
         QStringLiteral("NSContactsUsageDescription")}));
    const auto titleTexts = [](QWidget *section) {
        QStringList texts;
        for (VeskLabel *label : section->findChild<VeskSectionTitle *>()->findChildren<VeskLabel *>())
            texts << label->text();
        return texts.join(u' ');
    };
    EXPECT_TRUE(titleTexts(usage.get()).contains(QStringLiteral("권한 요청 3개")));
    const auto rows = usage->findChildren<VeskKeyValueRow *>();
    ASSERT_EQ(rows.size(), 3);
    const QString missing = QStringLiteral("문구 없음 — App Review 에서 거절될 수 있습니다");
    EXPECT_NE(rows[0]->valueLabel()->text(), missing);
    // An empty text and a key the map lacks both warn, and both keep their explanation.
    for (int n : {1, 2}) {
        EXPECT_EQ(rows[n]->valueLabel()->text(), missing);
        EXPECT_TRUE(rows[n]->findChild<VeskStatusIcon *>());
        EXPECT_TRUE(rows[n]->findChild<ExplainableLabel *>()->hasExplanation());
    }
    std::unique_ptr<QWidget> entitlements(details.entitlementsSection(ipa.entitlements.keys()));
    EXPECT_TRUE(titleTexts(entitlements.get()).contains(QStringLiteral("Entitlements 1개")));
    std::unique_ptr<QWidget> modes(details.backgroundModesSection());
    EXPECT_TRUE(titleTexts(modes.get()).contains(QStringLiteral("백그라운드 모드 2개")));
    EXPECT_EQ(modes->findChildren<ExplainableLabel *>().size(), 2);
}

TEST_F(InspectionGroupsView, IOSPrivacyCardHoldsUsageTextsRowsAndModes) {
    ArtifactInspection ipa = InspectionSamples::ipa();
    defaults().setString(InspectionGroupsLayout::storedGroupKey(AppPlatform::ios), QStringLiteral("privacy"));
    InspectionGroupsLayout with(ipa, std::nullopt, {}, defaults());
    EXPECT_TRUE(with.contentColumn()->findChild<QWidget *>(QStringLiteral("usageDescriptionsSurface")));
    EXPECT_FALSE(with.contentColumn()->findChild<QWidget *>(QStringLiteral("backgroundModesSurface")));
    ipa.usageDescriptions.clear();
    ipa.backgroundModes = {QStringLiteral("audio")};
    InspectionGroupsLayout without(ipa, std::nullopt, {}, defaults());
    EXPECT_FALSE(without.contentColumn()->findChild<QWidget *>(QStringLiteral("usageDescriptionsSurface")));
    EXPECT_TRUE(without.contentColumn()->findChild<QWidget *>(QStringLiteral("backgroundModesSurface")));
    defaults().setString(InspectionGroupsLayout::storedGroupKey(AppPlatform::ios), QStringLiteral("signing"));
    InspectionGroupsLayout signing(ipa, std::nullopt, {}, defaults());
    EXPECT_TRUE(signing.contentColumn()->findChild<QWidget *>(QStringLiteral("entitlementsSurface")));
}

TEST_F(InspectionGroupsView, AndroidChipsAndSettingNamesOpenTheirExplanations) {
    const ArtifactInspection apk = InspectionSamples::apk();
    AndroidInspectionDetailsView view(apk, *apk.android, std::nullopt, {}, true);
    // Every permission and feature chip explains itself; the chip's value is its full name.
    const QStringList explained = [&] {
        QStringList codes;
        for (QWidget *w : view.findChildren<QWidget *>())
            if (const ExplainsModifier *m = ExplainsModifier::of(w); m && m->value())
                codes << *m->value();
        return codes;
    }();
    for (const QString &permission : apk.permissions)
        EXPECT_TRUE(explained.contains(permission)) << permission.toStdString();
    // The page-size section carries its (i).
    EXPECT_EQ(view.findChildren<ExplainInfoButton *>().size(), 1);
    bool kindExplained = false;
    for (ExplainableLabel *label : view.findChildren<ExplainableLabel *>())
        if (label->text() == QStringLiteral("receiver"))
            kindExplained = label->hasExplanation();
    EXPECT_TRUE(kindExplained);
}
