#pragma once

#include "testflight/TFRecords.h"
#include "testflight/TestFlightAPI.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class TestFlightController;

// What the builds page's desk tells its views. A base of its own, so the desk's texts keep the
// controller's catalogue context.
class TFBuildDeskSignals : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The chosen build, the expired filter, the what-to-test language, the usage numbers read or
    // the review detail as read changed.
    void buildViewChanged();
};

// The builds page's side of the TestFlight controller: the builds by version, the chosen one,
// what the draft will change of a build (what to test, the automatic notice, its groups), the
// beta review detail, and the build actions that act at once (expiry, export compliance, beta
// review). It holds the page's choices, the usage numbers read per build and the review detail
// as read; the builds, groups and draft it works on are the controller's, which owns one.
class TFBuildDesk : public TFBuildDeskSignals {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    TFBuildDesk(TestFlightController &owner, TestFlightAPI api);
    // Whose builds, groups and draft the desk works on; for the views handed the desk, to hear
    // the controller's own parts.
    TestFlightController &owner() const { return m_owner; }

    const std::optional<QString> &selectedBuildID() const { return m_selectedBuildID; }
    // Whether the list leaves out the expired builds; kept when the app changes.
    bool hideExpired() const { return m_hideExpired; }
    void setHideExpired(bool hide);
    // The language whose what-to-test text is shown; kept when the app changes.
    const QString &whatsNewLocale() const { return m_whatsNewLocale; }
    void setWhatsNewLocale(const QString &locale);
    const QHash<QString, TFBuildMetrics> &metrics() const { return m_metrics; }
    // As App Store Connect holds it; none until read.
    const std::optional<TFReviewDetail> &reviewDetail() const { return m_reviewDetail; }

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
    // Reads a build's usage numbers once.
    QCoro::Task<void> loadMetrics(QString buildID);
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

    // For the controller, which announces the change once the rest of its own is whole.
    // Another app or key: what was read and chosen for the previous one goes.
    void reset();
    // After the builds were read: the chosen build stays while it is listed, else the first shown.
    void keepSelection();
    // The detail an apply sent, which App Store Connect holds from now on; announced.
    void adoptReviewDetail(const TFReviewDetail &detail);

private:
    TestFlightController &m_owner;
    TestFlightAPI m_api;
    std::optional<QString> m_selectedBuildID;
    bool m_hideExpired = true;
    QString m_whatsNewLocale;
    QHash<QString, TFBuildMetrics> m_metrics;
    std::optional<TFReviewDetail> m_reviewDetail;
};
