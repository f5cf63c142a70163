#include "testflight/TFBuildDesk.h"

#include "testflight/TestFlightAttempt.h"
#include "testflight/TestFlightController.h"

#include "appstoreconnect/AppleConnectClient.h"

#include "base/TextRules.h"

#include <QHash>

#include <algorithm>

TFBuildDesk::TFBuildDesk(TestFlightController &owner, TestFlightAPI api) : m_owner(owner), m_api(std::move(api)) {}

void TFBuildDesk::reset() {
    m_selectedBuildID.reset();
    m_metrics.clear();
    m_reviewDetail.reset();
}

void TFBuildDesk::adoptReviewDetail(const TFReviewDetail &detail) {
    m_reviewDetail = detail;
    Q_EMIT buildViewChanged();
}

void TFBuildDesk::keepSelection() {
    if (m_selectedBuildID && m_owner.build(*m_selectedBuildID)) return;
    const QList<TFBuild> visible = visibleBuilds();
    m_selectedBuildID = visible.isEmpty() ? std::nullopt : std::optional(visible.first().id);
}

void TFBuildDesk::setHideExpired(bool hide) {
    if (m_hideExpired == hide) return;
    m_hideExpired = hide;
    Q_EMIT buildViewChanged();
}

void TFBuildDesk::setWhatsNewLocale(const QString &locale) {
    if (m_whatsNewLocale == locale) return;
    m_whatsNewLocale = locale;
    Q_EMIT buildViewChanged();
}

QList<TFBuild> TFBuildDesk::visibleBuilds() const {
    if (!m_hideExpired) return m_owner.builds();
    QList<TFBuild> visible;
    for (const TFBuild &b : m_owner.builds())
        if (b.status() != TFBuildStatus::expired) visible << b;
    return visible;
}

QList<TFBuildDesk::BuildRow> TFBuildDesk::buildListRows() const {
    QList<BuildRow> rows;
    // Each version's row by its place: an account of a thousand versions, each looked for among
    // the rows made so far, compared half a million names.
    QHash<QString, qsizetype> rowOfVersion;
    for (const TFBuild &b : visibleBuilds()) {
        const auto row = rowOfVersion.constFind(b.versionString);
        if (row == rowOfVersion.constEnd()) {
            rowOfVersion.insert(b.versionString, rows.size());
            rows << BuildRow{b.versionString, {b}};
        } else {
            rows[*row].builds << b;
        }
    }
    return rows;
}

std::optional<TFBuild> TFBuildDesk::selectedBuild() const {
    return m_owner.build(m_selectedBuildID);
}

void TFBuildDesk::selectBuild(const QString &buildID) {
    m_selectedBuildID = buildID;
    Q_EMIT buildViewChanged();
    loadMetrics(buildID); // not awaited: the list stays responsive while the numbers come
}

QCoro::Task<void> TFBuildDesk::loadMetrics(QString buildID) {
    if (!m_owner.credentials() || m_metrics.contains(buildID)) co_return;
    const ResultGuard guard = m_owner.forConfiguration();
    const Attempt<TFBuildMetrics> read = co_await attempt(m_api.fetchMetrics(buildID, *m_owner.credentials()));
    if (!guard.stillCurrent() || !read.value) co_return;
    m_metrics.insert(buildID, *read.value);
    Q_EMIT buildViewChanged();
}

bool TFBuildDesk::hasPendingBuildChanges(const QString &buildID) const {
    for (const TFWhatsNewDraft &e : m_owner.draft().whatsNew)
        if (e.buildID == buildID) return true;
    if (m_owner.draft().autoNotify.contains(buildID)) return true;
    for (const TFGroupBuildDraft &e : m_owner.draft().groupBuilds)
        if (e.buildID == buildID) return true;
    return false;
}

bool TFBuildDesk::canSubmitForBetaReview(const TFBuild &build) const {
    const TFBuildStatus status = build.status();
    const bool eligible = status == TFBuildStatus::betaRejected || status == TFBuildStatus::readyForBetaSubmission ||
                          (status == TFBuildStatus::internalTesting && !build.reviewSubmission);
    if (!eligible) return false;
    return std::any_of(m_owner.groups().begin(), m_owner.groups().end(),
                       [&](const TFGroup &g) { return !g.isInternalGroup && g.buildIDs.contains(build.id); });
}

QCoro::Task<void> TFBuildDesk::expireBuild(TFBuild build) {
    const QString name = build.displayTitle();
    TestFlightController::ActionBody body = [this, build, name](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard guard = m_owner.forConfiguration();
        const QString appID = m_owner.appID().value_or(QString());
        const QJsonObject attributes{{QStringLiteral("expired"), true}};
        co_await m_api.updateBuild(build.id, attributes, key);
        if (!guard.ownerAlive()) co_return;
        if (guard.stillCurrent()) m_owner.patchBuild(build.id, [](TFBuild &b) { b.expired = true; });
        m_owner.record(appID, QStringLiteral("expired"), tr("TestFlight 빌드 만료"), name);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    //: %1 is the build with its particle: "1.2 (45) 를".
    co_await m_owner.runAction(tr("빌드 만료시키는 중…"),
                               tr("%1 만료시켰습니다").arg(TextRules::withParticle(name, TextRules::Particle::object)),
                               std::move(body));
}

QCoro::Task<void> TFBuildDesk::answerExportCompliance(TFBuild build) {
    const QString name = build.displayTitle();
    TestFlightController::ActionBody body = [this, build, name](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard guard = m_owner.forConfiguration();
        const QString appID = m_owner.appID().value_or(QString());
        const QJsonObject attributes{{QStringLiteral("usesNonExemptEncryption"), false}};
        co_await m_api.updateBuild(build.id, attributes, key);
        if (!guard.ownerAlive()) co_return;
        if (guard.stillCurrent())
            m_owner.patchBuild(build.id, [](TFBuild &b) {
                b.usesNonExemptEncryption = false;
                if (b.internalBuildState.toUpper() == QLatin1String("MISSING_EXPORT_COMPLIANCE"))
                    b.internalBuildState = QStringLiteral("READY_FOR_BETA_TESTING");
            });
        m_owner.record(appID, QStringLiteral("encryption"), tr("수출 규정 답변"), name);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    co_await m_owner.runAction(tr("수출 규정 답하는 중…"), tr("수출 규정에 답했습니다"), std::move(body));
}

QCoro::Task<void> TFBuildDesk::submitForBetaReview(TFBuild build) {
    if (m_owner.draft().changeCount() != 0) {
        m_owner.setErrorText(tr("적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요."));
        co_return;
    }
    const QString name = build.displayTitle();
    TestFlightController::ActionBody body = [this, build, name](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard guard = m_owner.forConfiguration();
        const QString appID = m_owner.appID().value_or(QString());
        const TFReviewSubmission submission = co_await m_api.submitForBetaReview(build.id, key);
        if (!guard.ownerAlive()) co_return;
        if (guard.stillCurrent())
            m_owner.patchBuild(build.id, [&](TFBuild &b) {
                b.reviewSubmission = submission;
                b.externalBuildState = QStringLiteral("WAITING_FOR_BETA_REVIEW");
            });
        m_owner.record(appID, QStringLiteral("betaSubmitted"), tr("베타 앱 심사에 제출"), name);
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    co_await m_owner.runAction(tr("베타 심사에 제출하는 중…"), tr("베타 앱 심사에 제출했습니다"), std::move(body));
}

QString TFBuildDesk::whatsNewText(const TFBuild &build, const QString &locale) const {
    const auto it = m_owner.draft().whatsNew.constFind(build.id + QLatin1Char('|') + locale);
    return it != m_owner.draft().whatsNew.constEnd() ? it->to : build.whatsNewText(locale);
}

QStringList TFBuildDesk::draftedWhatsNewLocales(const TFBuild &build) const {
    QStringList locales;
    for (const TFWhatsNewDraft &e : m_owner.draft().whatsNewOf(build.id))
        locales << e.locale;
    std::stable_sort(locales.begin(), locales.end(), &TFText::plainLess);
    return locales;
}

void TFBuildDesk::setWhatsNew(const QString &text, const TFBuild &build, const QString &locale) {
    // Measured against the build as this controller holds it: a page's copy may predate an apply
    // that has changed its text since.
    const TFBuild current = m_owner.build(build.id).value_or(build);
    m_owner.editDraft([&](TFDraft &draft) { draft.setWhatsNew(text, current, locale); });
}

void TFBuildDesk::revertWhatsNew(const QString &buildID) {
    m_owner.editDraft([&](TFDraft &draft) { draft.revertWhatsNew(buildID); });
}

bool TFBuildDesk::copyWhatsNewFromPreviousBuild(const TFBuild &target) {
    const QList<TFBuild> &builds = m_owner.builds();
    const auto at = std::find_if(builds.begin(), builds.end(), [&](const TFBuild &b) { return b.id == target.id; });
    if (at == builds.end()) return false;
    const auto hasText = [](const TFBuild &b) {
        return std::any_of(b.localizations.begin(), b.localizations.end(),
                           [](const TFBuildLocalization &l) { return !l.whatsNew.isEmpty(); });
    };
    const auto source = std::find_if(at + 1, builds.end(), hasText);
    if (source == builds.end()) return false;
    const TFBuild from = *source;
    for (const TFBuildLocalization &l : from.localizations)
        if (!l.whatsNew.isEmpty()) setWhatsNew(l.whatsNew, target, l.locale);
    m_owner.setToastMessage(tr("%1 의 내용을 가져왔습니다. 적용해야 반영됩니다.").arg(from.displayTitle()));
    return true;
}

bool TFBuildDesk::autoNotify(const TFBuild &build) const {
    const auto it = m_owner.draft().autoNotify.constFind(build.id);
    return it != m_owner.draft().autoNotify.constEnd() ? it->to : build.autoNotifyEnabled;
}

bool TFBuildDesk::hasPendingAutoNotify(const TFBuild &build) const {
    return m_owner.draft().autoNotify.contains(build.id);
}

void TFBuildDesk::setAutoNotify(bool on, const TFBuild &build) {
    const TFBuild current = m_owner.build(build.id).value_or(build);
    // A build without a beta detail has no switch to change.
    if (!current.buildBetaDetailID) return;
    m_owner.editDraft([&](TFDraft &draft) { draft.setAutoNotify(on, current, *current.buildBetaDetailID); });
}

void TFBuildDesk::setBuildInGroup(const TFBuild &build, const TFGroup &group, bool included) {
    const TFGroup *loaded = m_owner.group(group.id);
    const bool member = loaded && loaded->buildIDs.contains(build.id);
    m_owner.editDraft([&](TFDraft &draft) { draft.setGroupBuild(group, build, included, member); });
}

bool TFBuildDesk::hasPendingGroupBuild(const TFGroup &group, const TFBuild &build) const {
    return m_owner.draft().groupBuilds.contains(group.id + QLatin1Char('|') + build.id);
}

std::optional<TFReviewDetail> TFBuildDesk::effectiveReviewDetail() const {
    return m_owner.draft().reviewDetail ? std::optional(m_owner.draft().reviewDetail->to) : m_reviewDetail;
}

void TFBuildDesk::updateReviewDetail(const TFReviewDetail &from, const TFReviewDetail &to) {
    m_owner.editReviewDetail(from, to);
}

QCoro::Task<void> TFBuildDesk::loadReviewDetail() {
    if (!m_owner.appID() || !m_owner.credentials()) co_return;
    const QString appID = *m_owner.appID();
    const AppleConnectCredentials key = *m_owner.credentials();
    const ResultGuard guard = m_owner.forConfiguration();
    for (;;) {
        const ResultGuard unchanged = m_owner.beforeActions();
        std::optional<TFReviewDetail> detail;
        QString failure;
        try {
            detail = co_await m_api.fetchReviewDetail(appID, key);
        } catch (const std::exception &error) {
            failure = AppleConnectClient::userMessage(error);
        }
        if (!guard.stillCurrent()) co_return;
        // A detail read before an apply sent its change would bring the old one back.
        if (!unchanged.stillCurrent()) continue;
        if (!failure.isEmpty()) {
            m_owner.setErrorText(failure);
            co_return;
        }
        m_reviewDetail = detail;
        Q_EMIT buildViewChanged();
        co_return;
    }
}
