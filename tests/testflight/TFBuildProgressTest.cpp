#include "kit/VeskPalette.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "testflight/views/TFBuildProgress.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace {
using State = TFSteps::State;
constexpr State P = State::pending;
constexpr State C = State::current;
constexpr State D = State::done;

struct StepCase {
    TFBuildStatus status;
    std::array<State, TFSteps::stepCount> states;
    bool problem;
};
} // namespace

TEST(TFSteps, EachStatusMarksItsSteps) {
    const QList<StepCase> cases{
        {TFBuildStatus::expired, {P, P, P, P, P}, false},
        {TFBuildStatus::processing, {D, C, P, P, P}, false},
        {TFBuildStatus::failed, {D, C, P, P, P}, true},
        {TFBuildStatus::exportComplianceNeeded, {D, C, P, P, P}, true},
        {TFBuildStatus::internalTesting, {D, D, D, C, P}, false},
        {TFBuildStatus::readyForBetaSubmission, {D, D, D, C, P}, false},
        {TFBuildStatus::waitingForBetaReview, {D, D, D, C, P}, false},
        {TFBuildStatus::inBetaReview, {D, D, D, C, P}, false},
        {TFBuildStatus::betaRejected, {D, D, D, C, P}, true},
        {TFBuildStatus::betaApproved, {D, D, D, D, C}, false},
        {TFBuildStatus::externalTesting, {D, D, D, D, D}, false},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(title(c.status).toStdString());
        EXPECT_EQ(TFSteps::isProblem(c.status), c.problem);
        for (int i = 0; i < TFSteps::stepCount; ++i) {
            EXPECT_EQ(TFSteps::stepState(c.status, i), c.states[size_t(i)]) << i;
            const VeskColor label = TFSteps::labelColor(c.status, i);
            switch (c.states[size_t(i)]) {
            case C: EXPECT_EQ(label, c.problem ? VeskColor::bad : VeskColor::accent) << i; break;
            case D: EXPECT_EQ(label, VeskColor::ink) << i; break;
            case P: EXPECT_EQ(label, VeskColor::inkTertiary) << i; break;
            }
            // The line between two steps turns green once the later one is current or done.
            if (i + 1 < TFSteps::stepCount) {
                const bool green = c.states[size_t(i + 1)] != P;
                EXPECT_EQ(TFSteps::rightConnector(c.status, i), green ? VeskColor::ok : VeskColor::hairline) << i;
                EXPECT_EQ(TFSteps::leftConnector(c.status, i + 1), TFSteps::rightConnector(c.status, i)) << i;
            }
        }
        EXPECT_FALSE(TFSteps::leftConnector(c.status, 0).has_value());
        EXPECT_FALSE(TFSteps::rightConnector(c.status, TFSteps::stepCount - 1).has_value());
    }
    EXPECT_EQ(TFSteps::stepTitles(), (QStringList{QStringLiteral("업로드"), QStringLiteral("처리"),
                                                  QStringLiteral("내부 테스트"), QStringLiteral("베타 심사"),
                                                  QStringLiteral("외부 테스트")}));
    const TFSteps strip(TFBuildStatus::inBetaReview);
    EXPECT_EQ(strip.accessibleName(), QStringLiteral("베타 심사 중"));
}

TEST(TFCountTile, UsageRowLightsOnlyCountsAboveZero) {
    const QList<TFCountTile::Figure> none = TFCountTile::usageFigures(std::nullopt);
    ASSERT_EQ(none.size(), 5);
    QStringList titles;
    for (const TFCountTile::Figure &f : none) {
        titles << f.title;
        EXPECT_EQ(f.count, 0);
        EXPECT_EQ(TFCountTile(f).textColor(), VeskPalette::inkTertiary());
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("설치"), QStringLiteral("세션"), QStringLiteral("충돌"),
                                   QStringLiteral("피드백"), QStringLiteral("초대")}));

    TFBuildMetrics metrics;
    metrics.crashCount = 1;
    metrics.installCount = -3; // drawn like zero
    const QList<TFCountTile::Figure> figures = TFCountTile::usageFigures(metrics);
    for (int i = 0; i < figures.size(); ++i) {
        const TFCountTile tile(figures.at(i));
        EXPECT_EQ(tile.isLit(), i == 2) << i;
        EXPECT_EQ(tile.textColor(), i == 2 ? VeskPalette::bad() : VeskPalette::inkTertiary()) << i;
    }
    EXPECT_GE(TFCountTile(figures.at(0)).sizeHint().width(), 96);

    // A picture of the usage row and a strip of each kind, for a person to look at.
    QWidget sheet;
    auto *column = new QVBoxLayout(&sheet);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    for (const TFCountTile::Figure &f : figures) tiles->addWidget(new TFCountTile(f));
    column->addLayout(tiles);
    for (TFBuildStatus status : {TFBuildStatus::expired, TFBuildStatus::processing, TFBuildStatus::failed,
                                 TFBuildStatus::inBetaReview, TFBuildStatus::betaRejected, TFBuildStatus::externalTesting})
        column->addWidget(new TFSteps(status));
    sheet.resize(620, 420);
    sheet.show();
    TestSupport::keepScreenshot(sheet, QStringLiteral("testflight-progress"));
}
