#include "playlisting/views/PlayStoreHomeSection.h"

#include "base/DateText.h"
#include "kit/VeskPalette.h"
#include "play/PlayStoreHistory.h"
#include "play/PlayStoreSync.h"
#include "play/PlayStoreTrackChoice.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleasePublishing.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "playlisting/views/PlayStoreProgressBar.h"
#include "storeediting/views/StoreListingParts.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

namespace {

using NextKind = PlayStoreNextAction::Kind;
using Section = PlayStoreReleaseNavigation::Section;

VeskTint historyColor(PlayStoreHistoryEntry::Kind kind) {
    using K = PlayStoreHistoryEntry::Kind;
    switch (kind) {
    case K::release:
    case K::uploaded: return VeskColor::ok;
    case K::replied:
    case K::setup: return VeskColor::accent;
    case K::trackStatus:
    case K::trackCreated: return VeskColor::violet;
    case K::imported:
    case K::applied: return VeskColor::orange;
    }
    return VeskColor::inkSecondary;
}

} // namespace

// Google Play's home parts over the window's parts: what PlayStoreHomeSection shows.
class PlayStoreHomeSource final : public StoreHomeSource {
    // The texts are the home section's, as they have always been.
    Q_DECLARE_TR_FUNCTIONS(PlayStoreHomeSection)

public:
    PlayStoreHomeSource(const PlayStoreReleaseParts &parts, PlayStoreSnapshot snapshot)
        : m_parts(parts), m_snapshot(std::move(snapshot)) {}

    void build(StoreHomePage &page) override;
    void setSnapshot(PlayStoreSnapshot snapshot);

    // What the next-step button asks of the window.
    std::function<void(PlayStoreReleaseAction)> actionRequested;
    StoreInverseButton *m_nextButton = nullptr;
    VeskLabel *m_nextTitle = nullptr;
    VeskLabel *m_appTitle = nullptr;
    QAbstractButton *m_showTracks = nullptr;
    QStringList m_checkTitles;
    QStringList m_trackLines;
    QStringList m_activityTitles;

private:
    void refresh();
    void refreshNext();
    void refreshOverview();
    void refreshCards();
    void refreshActivity();

    PlayStoreReleaseParts m_parts;
    PlayStoreSnapshot m_snapshot;
    PlayStoreNextAction::Kind m_nextKind = PlayStoreNextAction::Kind::released;
    VeskLabel *m_nextDetail = nullptr;
    QBoxLayout *m_languageTag = nullptr;
    PlayStoreProgressBar *m_progress = nullptr;
    QVBoxLayout *m_checkRows = nullptr;
    QVBoxLayout *m_trackRows = nullptr;
    QList<QUuid> m_shownActivity;
    bool m_activityBuilt = false;
};

PlayStoreHomeSection::PlayStoreHomeSection(const PlayStoreReleaseParts &parts, PlayStoreSnapshot snapshot,
                                           QWidget *parent)
    : StoreHomePage(std::make_unique<PlayStoreHomeSource>(parts, std::move(snapshot)), parent),
      m_source(static_cast<PlayStoreHomeSource *>(&source())) {
    setObjectName(QStringLiteral("playHomeSection"));
    m_source->actionRequested = [this](PlayStoreReleaseAction action) { emit actionRequested(action); };
}

void PlayStoreHomeSource::build(StoreHomePage &page) {
    // The next step.
    auto *next = new StoreNextStepCard(tr("다음 할 일"));
    QHBoxLayout *nextRow = next->row();
    m_nextTitle = next->title();
    m_nextDetail = next->detail();
    nextRow->addSpacing(12);
    m_nextButton = new StoreInverseButton(QString());
    m_nextButton->setObjectName(QStringLiteral("nextActionButton"));
    connect(m_nextButton, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<PlayStoreReleaseAction> action = PlayStoreHomeSection::perform(m_parts, m_nextKind);
            action && actionRequested)
            actionRequested(*action);
    });
    nextRow->addWidget(m_nextButton, 0, Qt::AlignVCenter);
    page.addToMain(next);

    // The app and its two release stages.
    VeskSurface *overview = StoreHomePage::card();
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(new VeskSymbolView(QStringLiteral("shippingbox"), 14, QFont::DemiBold, VeskColor::ink, false));
    m_appTitle = new VeskLabel(QString(), 15, QFont::DemiBold, VeskColor::ink);
    m_appTitle->setElide(Qt::ElideRight);
    titleRow->addWidget(m_appTitle, 1);
    titleRow->addSpacing(8);
    m_languageTag = new QHBoxLayout;
    m_languageTag->setContentsMargins(0, 0, 0, 0);
    titleRow->addLayout(m_languageTag);
    overview->contentLayout()->addLayout(titleRow);
    m_progress = new PlayStoreProgressBar(m_snapshot, m_snapshot.packageName);
    overview->addContent(m_progress);
    page.addToMain(overview);

    // The pre-release checks and the tracks, side by side where two fit.
    VeskSurface *checks = StoreHomePage::card();
    checks->addContent(new VeskSectionTitle(tr("배포 전 점검"), QStringLiteral("checklist")));
    m_checkRows = new QVBoxLayout;
    m_checkRows->setSpacing(14);
    checks->contentLayout()->addLayout(m_checkRows);
    checks->contentLayout()->addStretch(1);
    VeskSurface *tracks = StoreHomePage::card();
    m_showTracks = new StorePlainButton(tr("트랙 보기"), QString(), 12, QFont::DemiBold, VeskColor::accent);
    m_showTracks->setObjectName(QStringLiteral("showTracksButton"));
    connect(m_showTracks, &QAbstractButton::clicked, this, [this] { m_parts.navigation.setSection(Section::tracks); });
    tracks->addContent(new VeskSectionTitle(tr("트랙"), QStringLiteral("shippingbox.and.arrow.backward"), m_showTracks));
    m_trackRows = new QVBoxLayout;
    m_trackRows->setSpacing(14);
    tracks->contentLayout()->addLayout(m_trackRows);
    tracks->contentLayout()->addStretch(1);
    page.addCards(checks, tracks);

    // The next step and the checklist follow the listing, the draft and the reviews; the history
    // card its own part; the buttons the action that runs.
    connect(&m_parts.status, &PlayStoreReleaseStatus::statusChanged, this, &PlayStoreHomeSource::refresh);
    connect(&m_parts.listing, &PlayStoreReleaseListing::appChanged, this, &PlayStoreHomeSource::refresh);
    connect(&m_parts.listing, &PlayStoreReleaseListing::snapshotChanged, this, &PlayStoreHomeSource::refresh);
    connect(&m_parts.drafts, &PlayStoreReleaseDrafts::draftsChanged, this, &PlayStoreHomeSource::refresh);
    connect(&m_parts.reviews, &PlayStoreReleaseReviews::reviewsChanged, this, &PlayStoreHomeSource::refresh);
    connect(&m_parts.history, &PlayStoreReleaseHistory::historyChanged, this, &PlayStoreHomeSource::refresh);
    connect(&m_parts.publishing, &PlayStoreReleasePublishing::publishingChanged, this, &PlayStoreHomeSource::refresh);
    refresh();
}

std::optional<PlayStoreReleaseAction> PlayStoreHomeSection::perform(const PlayStoreReleaseParts &parts,
                                                                    PlayStoreNextAction::Kind kind) {
    switch (kind) {
    case NextKind::storeText:
    case NextKind::fullDescription:
        parts.navigation.setSection(Section::text);
        break;
    case NextKind::icon:
    case NextKind::phoneScreenshots:
        parts.navigation.setSection(Section::images);
        break;
    case NextKind::applyChanges:
        return PlayStoreReleaseAction::tray;
    case NextKind::testRelease:
    case NextKind::productionRelease:
    case NextKind::stagedRollout:
        parts.navigation.setSection(Section::tracks);
        break;
    case NextKind::unansweredReviews:
        parts.navigation.setSection(Section::reviews);
        break;
    case NextKind::released: break;
    }
    return std::nullopt;
}

void PlayStoreHomeSection::setSnapshot(PlayStoreSnapshot snapshot) { m_source->setSnapshot(std::move(snapshot)); }

QAbstractButton *PlayStoreHomeSection::nextButton() const { return m_source->m_nextButton; }
QString PlayStoreHomeSection::nextTitle() const { return m_source->m_nextTitle->text(); }
QString PlayStoreHomeSection::appTitle() const { return m_source->m_appTitle->text(); }
QStringList PlayStoreHomeSection::checkTitles() const { return m_source->m_checkTitles; }
QStringList PlayStoreHomeSection::trackLines() const { return m_source->m_trackLines; }
QStringList PlayStoreHomeSection::activityTitles() const { return m_source->m_activityTitles; }
QAbstractButton *PlayStoreHomeSection::showTracksButton() const { return m_source->m_showTracks; }

void PlayStoreHomeSource::setSnapshot(PlayStoreSnapshot snapshot) {
    m_snapshot = std::move(snapshot);
    refresh();
}

void PlayStoreHomeSource::refresh() {
    // The window hands over the snapshot it holds; a fresh read replaces it here too.
    if (m_parts.listing.snapshot() && *m_parts.listing.snapshot() != m_snapshot)
        m_snapshot = *m_parts.listing.snapshot();
    refreshNext();
    refreshOverview();
    refreshCards();
    refreshActivity();
}

void PlayStoreHomeSource::refreshNext() {
    const PlayStoreNextAction next = m_parts.publishing.nextAction();
    m_nextKind = next.kind;
    m_nextTitle->setText(next.title);
    m_nextDetail->setText(next.detail);
    m_nextButton->setVisible(next.actionTitle.has_value());
    m_nextButton->setText(next.actionTitle.value_or(QString()));
    m_nextButton->updateGeometry();
}

void PlayStoreHomeSource::refreshOverview() {
    m_appTitle->setText(m_snapshot.headerTitle());
    LayoutEmptying::empty(m_languageTag, LayoutEmptying::Disposal::now);
    if (!m_snapshot.listings.isEmpty())
        m_languageTag->addWidget(new VeskTag(m_snapshot.listings.first().language, VeskColor::inkSecondary));
    m_progress->setSnapshot(m_snapshot, m_snapshot.packageName);
}

void PlayStoreHomeSource::refreshCards() {
    const std::optional<PlayStoreDraft> &draft = m_parts.drafts.draft();
    const QList<PlayStoreSync::Check> checks =
        PlayStoreSync::checklist(m_snapshot, draft ? &*draft : nullptr, m_parts.reviews.unansweredReviewCount());
    QStringList checkTitles;
    for (const PlayStoreSync::Check &check : checks)
        checkTitles << check.title + QLatin1Char('|') + check.detail + QLatin1Char('|') + QString::number(check.passed);
    if (checkTitles != m_checkTitles || m_checkRows->count() == 0) {
        m_checkTitles = checkTitles;
        LayoutEmptying::empty(m_checkRows, LayoutEmptying::Disposal::now);
        for (const PlayStoreSync::Check &check : checks) {
            auto *line = new QWidget;
            auto *row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(10);
            row->addWidget(new VeskStatusIcon(check.passed ? VeskTone::ok : check.optional ? VeskTone::warn : VeskTone::bad, 16));
            row->addWidget(new VeskLabel(check.title, 12.5, QFont::Normal, VeskColor::ink));
            row->addStretch(1);
            row->addSpacing(6);
            auto *detail = new VeskLabel(check.detail, 11.5, QFont::Normal, VeskColor::inkTertiary);
            detail->setElide(Qt::ElideRight);
            detail->setMinimumWidth(40);
            row->addWidget(detail);
            m_checkRows->addWidget(line);
        }
    }

    QStringList trackLines;
    for (const PlayStoreTrack &track : m_snapshot.tracks) {
        const std::optional<PlayStoreRelease> live = track.liveRelease();
        trackLines << track.name + QLatin1Char('|')
                          + (live ? live->status.title() + QLatin1Char(' ') + rolloutPercentText(live->userFraction.value_or(1.0))
                                  : tr("배포 없음"));
    }
    if (trackLines == m_trackLines && m_trackRows->count() > 0)
        return;
    m_trackLines = trackLines;
    LayoutEmptying::empty(m_trackRows, LayoutEmptying::Disposal::now);
    if (m_snapshot.tracks.isEmpty()) {
        m_trackRows->addWidget(new VeskLabel(tr("이 앱에 트랙이 없습니다."), 12.5, QFont::Normal, VeskColor::inkTertiary));
        return;
    }
    for (const PlayStoreTrack &track : m_snapshot.tracks) {
        const std::optional<PlayStoreRelease> live = track.liveRelease();
        auto *line = new QWidget;
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        const PlayStoreTrackChoice choice = PlayStoreTrackChoice::fromTrackName(track.name);
        row->addWidget(new VeskTag(PlayStoreTrackChoice::title(choice.kind), live ? VeskColor::ok : VeskColor::inkSecondary));
        auto *name = new VeskLabel(track.name, 12, QFont::Normal, VeskColor::ink);
        name->setFontSpec(12, QFont::Normal, true);
        name->setElide(Qt::ElideRight);
        name->setMinimumWidth(40);
        row->addWidget(name, 1);
        row->addSpacing(6);
        if (live) {
            const bool rolling = live->status.kind == PlayStoreTrackStatus::Kind::inProgress;
            row->addWidget(new VeskTag(live->status.title(), rolling ? VeskColor::orange : VeskColor::ok));
            auto *share = new VeskLabel(rolloutPercentText(live->userFraction.value_or(1.0)), 11.5, QFont::Normal,
                                        VeskColor::inkTertiary);
            share->setFontSpec(11.5, QFont::Normal, true);
            row->addWidget(share);
        } else {
            row->addWidget(new VeskLabel(tr("배포 없음"), 11.5, QFont::Normal, VeskColor::inkTertiary));
        }
        m_trackRows->addWidget(line);
    }
}

void PlayStoreHomeSource::refreshActivity() {
    const QList<PlayStoreHistoryEntry> entries = m_parts.history.packageHistory();
    QList<QUuid> ids;
    QStringList titles;
    for (const PlayStoreHistoryEntry &entry : entries) {
        ids << entry.id;
        titles << entry.displayTitle();
    }
    // The rows are made again only when the entries change, not on every edit of the draft.
    if (m_activityBuilt && ids == m_shownActivity && titles == m_activityTitles)
        return;
    m_activityBuilt = true;
    m_shownActivity = ids;
    m_activityTitles = titles;
    QList<QWidget *> rows;
    for (const PlayStoreHistoryEntry &entry : entries) {
        auto *title = new VeskLabel(entry.displayTitle(), 12.5, QFont::DemiBold, VeskColor::ink);
        title->setWrap(true);
        // Shown even when empty, so every row has the same three lines.
        const QString detailText = entry.displayDetail();
        auto *detail = new VeskSelectableText(detailText.isEmpty() ? QStringLiteral(" ") : detailText, 12, QFont::Normal,
                                              VeskColor::inkSecondary);
        detail->setMaxLines(4);
        auto *date = new VeskLabel(DateText::shortDateTime(entry.date), 11, QFont::Normal, VeskColor::inkTertiary);
        rows << new StoreActivityRow(historyColor(entry.kind), {title, detail, date});
    }
    page()->showActivity(rows);
}
