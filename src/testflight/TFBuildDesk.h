#pragma once

#include "testflight/TFRecords.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class TestFlightController;

// The builds page's side of the TestFlight controller: the builds by version, the chosen one,
// what the draft will change of a build (what to test, the automatic notice, its groups), the
// beta review detail, and the build actions that act at once (expiry, export compliance, beta
// review). The controller owns one; the builds and the draft it works on are the controller's.
class TFBuildDesk {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    explicit TFBuildDesk(TestFlightController &owner) : m_owner(owner) {}

    // The builds shown: all of them, or those not expired.
    QList<TFBuild> visibleBuilds() const;
    struct BuildRow {
        QString version;
        QList<TFBuild> builds;
        friend bool operator==(const BuildRow &, const BuildRow &) = default;
    };
    QList<BuildRow> buildListRows() const;
    std::optional<TFBuild> selectedBuild() const;
    void selectBuild(const QString &buildID);
    bool hasPendingBuildChanges(const QString &buildID) const;
    bool canSubmitForBetaReview(const TFBuild &build) const;
    QCoro::Task<void> expireBuild(TFBuild build);
    QCoro::Task<void> answerExportCompliance(TFBuild build);
    QCoro::Task<void> submitForBetaReview(TFBuild build);
    QString whatsNewText(const TFBuild &build, const QString &locale) const;
    QStringList draftedWhatsNewLocales(const TFBuild &build) const;
    void setWhatsNew(const QString &text, const TFBuild &build, const QString &locale);
    void revertWhatsNew(const QString &buildID);
    bool copyWhatsNewFromPreviousBuild(const TFBuild &target);
    bool autoNotify(const TFBuild &build) const;
    bool hasPendingAutoNotify(const TFBuild &build) const;
    void setAutoNotify(bool on, const TFBuild &build);
    void setBuildInGroup(const TFBuild &build, const TFGroup &group, bool included);
    bool hasPendingGroupBuild(const TFGroup &group, const TFBuild &build) const;
    std::optional<TFReviewDetail> effectiveReviewDetail() const;
    void updateReviewDetail(const TFReviewDetail &from, const TFReviewDetail &to);
    QCoro::Task<void> loadReviewDetail();

private:
    TestFlightController &m_owner;
};
