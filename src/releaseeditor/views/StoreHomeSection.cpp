#include "releaseeditor/views/StoreHomeSection.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "releaseeditor/views/StoreEditorParts.h"
#include "releaseeditor/views/StoreVersionWidgets.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseStatus.h"
#include "ui/RefreshWhenShown.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
using Kind = StoreNextAction::Kind;

VeskTint stateColor(const StoreVersionState &state) {
    using K = StoreVersionState::Kind;
    switch (state.kind()) {
    case K::waitingForReview:
    case K::inReview:
    case K::processingForDistribution: return VeskColor::violet;
    case K::pendingDeveloperRelease:
    case K::readyForDistribution: return VeskColor::ok;
    case K::rejected:
    case K::metadataRejected: return VeskColor::bad;
    default: return VeskColor::inkSecondary;
    }
}

VeskTint historyColor(StoreHistoryEntry::Kind kind) {
    using K = StoreHistoryEntry::Kind;
    switch (kind) {
    case K::imported:
    case K::applied:
    case K::versionCreated: return VeskColor::orange;
    case K::screenshot:
    case K::stateChanged: return VeskColor::inkSecondary;
    case K::build:
    case K::released: return VeskColor::ok;
    case K::submitted:
    case K::resubmitted: return VeskColor::violet;
    case K::rejectionNote: return VeskColor::bad;
    case K::testflight: return VeskColor::accent;
    }
    return VeskColor::inkSecondary;
}

} // namespace

// The App Store's home parts over the editor's parts: what StoreHomeSection shows.
class StoreReleaseHomeSource final : public StoreHomeSource {
    // The texts are the home page's, as they have always been.
    Q_DECLARE_TR_FUNCTIONS(StoreHomeSection)

public:
    explicit StoreReleaseHomeSource(const StoreReleaseParts &parts) : m_parts(parts) {}
    ~StoreReleaseHomeSource() override { delete m_refresh; }

    void build(StoreHomePage &page) override;

    StoreReleaseParts m_parts;
    // The page's actionRequested, once the page is built around this source.
    std::function<void(StoreReleaseAction)> m_ask;
    VeskLabel *m_nextTitle = nullptr;
    VeskLabel *m_nextDetail = nullptr;
    QWidget *m_nextAction = nullptr;
    StoreInverseButton *m_nextButton = nullptr;
    VeskLabel *m_nextBlocked = nullptr;
    StoreNextAction::Kind m_nextKind = StoreNextAction::Kind::createVersion;
    QWidget *m_versionCard = nullptr;
    StoreVersionMenu *m_versionMenu = nullptr;
    QBoxLayout *m_stateTagRow = nullptr;
    StoreProgressBar *m_progress = nullptr;
    QWidget *m_cards = nullptr;
    QVBoxLayout *m_checkRows = nullptr;
    QVBoxLayout *m_promoRows = nullptr;
    QCheckBox *m_autoCheck = nullptr;
    QList<QString> m_historyTitles;

private:
    void refresh();
    void refreshNext();
    void refreshCards();
    void refreshHistory();
    void rebuildPromoRows(const QList<std::pair<QString, QString>> &promos);
    void fitPromoCodes();

    QList<StoreHistoryEntry> m_shownHistory;
    bool m_historyShown = false;
    // What the cards last drew, so a signal that changed none of it redraws nothing. Hidden behind
    // another section, the page redraws once it is shown again, not at every signal of a switch.
    QPointer<RefreshWhenShown> m_refresh;
    std::optional<StoreVersionState> m_shownState;
    QList<StoreSync::Check> m_shownChecks;
    bool m_checksShown = false;
    QList<std::pair<QString, QString>> m_shownPromos; // each language's code and promotional text
    bool m_promosShown = false;
    struct PromoRow {
        VeskLabel *code;
        VeskLabel *text;
        VeskLabel *counter;
    };
    QList<PromoRow> m_promoLabels;
};

StoreHomeSection::StoreHomeSection(const StoreReleaseParts &parts, QWidget *parent)
    : StoreHomePage(std::make_unique<StoreReleaseHomeSource>(parts), parent),
      m_source(static_cast<StoreReleaseHomeSource *>(&source())) {
    m_source->m_ask = [this](StoreReleaseAction action) { emit actionRequested(action); };
}

QAbstractButton *StoreHomeSection::nextButton() const { return m_source->m_nextButton; }
VeskLabel *StoreHomeSection::nextTitle() const { return m_source->m_nextTitle; }
QWidget *StoreHomeSection::versionCard() const { return m_source->m_versionCard; }
QList<QString> StoreHomeSection::historyTitles() const { return m_source->m_historyTitles; }

void StoreReleaseHomeSource::build(StoreHomePage &page) {
    // The next step.
    auto *next = new StoreNextStepCard(tr("다음 할 일"));
    QHBoxLayout *nextRow = next->row();
    m_nextTitle = next->title();
    m_nextDetail = next->detail();
    m_nextAction = new QWidget;
    auto *actionColumn = new QVBoxLayout(m_nextAction);
    actionColumn->setContentsMargins(0, 0, 0, 0);
    actionColumn->setSpacing(6);
    m_nextButton = new StoreInverseButton(QString());
    connect(m_nextButton, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<StoreReleaseAction> action = StoreHomeSection::dispatch(m_parts.navigation, m_nextKind);
            action && m_ask)
            m_ask(*action);
    });
    actionColumn->addWidget(m_nextButton, 0, Qt::AlignHCenter);
    m_nextBlocked = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::onAccent);
    m_nextBlocked->setOpacity(0.6);
    m_nextBlocked->setWrap(true);
    m_nextBlocked->setMaximumWidth(260);
    actionColumn->addWidget(m_nextBlocked, 0, Qt::AlignHCenter);
    nextRow->addWidget(m_nextAction, 0, Qt::AlignVCenter);
    page.addToMain(next);

    // The version with its picker and progress.
    VeskSurface *version = StoreHomePage::card();
    m_versionCard = version;
    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(8);
    versionRow->addWidget(new VeskSymbolView(QStringLiteral("shippingbox"), 14, QFont::DemiBold, VeskColor::ink, false));
    m_versionMenu = new StoreVersionMenu(m_parts, 15);
    versionRow->addWidget(m_versionMenu);
    versionRow->addStretch(1);
    m_stateTagRow = new QHBoxLayout;
    m_stateTagRow->setContentsMargins(0, 0, 0, 0);
    versionRow->addLayout(m_stateTagRow);
    version->contentLayout()->addLayout(versionRow);
    m_progress = new StoreProgressBar(StoreVersionState(), false);
    version->addContent(m_progress);
    page.addToMain(version);

    // The checklist and the promotional texts, side by side when there is room.
    VeskSurface *checks = StoreHomePage::card();
    checks->addContent(new VeskSectionTitle(tr("제출 전 점검"), QStringLiteral("checklist")));
    m_checkRows = new QVBoxLayout;
    m_checkRows->setSpacing(8);
    checks->contentLayout()->addLayout(m_checkRows);
    checks->contentLayout()->addStretch(1);
    VeskSurface *promo = StoreHomePage::card();
    promo->addContent(new VeskSectionTitle(tr("프로모션 텍스트"), QStringLiteral("megaphone"),
                                           new VeskTag(tr("언제든 바꿀 수 있음"), VeskColor::inkSecondary)));
    m_promoRows = new QVBoxLayout;
    m_promoRows->setSpacing(8);
    promo->contentLayout()->addLayout(m_promoRows);
    auto *editAll = new VeskOutlineButton(tr("모든 언어 한 번에 고치기"), false, 30);
    connect(editAll, &QAbstractButton::clicked, this, [this] {
        m_parts.navigation.setTextMode(StoreReleaseNavigation::TextMode::byField);
        m_parts.navigation.setSelectedField(StoreField::promotionalText);
        m_parts.navigation.setSection(StoreReleaseNavigation::Section::text);
    });
    promo->addContent(editAll);
    promo->contentLayout()->setAlignment(editAll, Qt::AlignLeft);
    VeskStyle::follow(promo, [this] { fitPromoCodes(); });
    m_cards = page.addCards(checks, promo);

    m_autoCheck = new QCheckBox(tr("5분마다 확인"));
    m_autoCheck->setFont(VeskFont::scaled(11.5));
    connect(m_autoCheck, &QCheckBox::toggled, this, [this](bool on) { m_parts.reviews.setAutoCheck(on); });
    page.addToActivityHeader(m_autoCheck);

    m_refresh = new RefreshWhenShown(&page, [this] { refresh(); });
    connect(&m_parts.listing, &StoreReleaseListing::snapshotChanged, m_refresh, &RefreshWhenShown::request);
    connect(&m_parts.drafts, &StoreReleaseDrafts::draftsChanged, m_refresh, &RefreshWhenShown::request);
    connect(&m_parts.status, &StoreReleaseStatus::statusChanged, m_refresh, &RefreshWhenShown::request);
    connect(&m_parts.reviews, &StoreReleaseReviews::autoCheckChanged, m_refresh, &RefreshWhenShown::request);
    connect(&m_parts.history, &StoreReleaseHistory::historyChanged, m_refresh, &RefreshWhenShown::request);
    // The version picker is cheap and answers the one-action gate even while hidden.
    connect(&m_parts.listing, &StoreReleaseListing::snapshotChanged, m_versionMenu, &StoreVersionMenu::refresh);
    connect(&m_parts.drafts, &StoreReleaseDrafts::draftsChanged, m_versionMenu, &StoreVersionMenu::refresh);
    connect(&m_parts.status, &StoreReleaseStatus::statusChanged, m_versionMenu, &StoreVersionMenu::refresh);
    refresh();
}

std::optional<StoreReleaseAction> StoreHomeSection::dispatch(StoreReleaseNavigation &navigation,
                                                             StoreNextAction::Kind kind) {
    using Section = StoreReleaseNavigation::Section;
    switch (kind) {
    case Kind::createVersion:
        return StoreReleaseAction::newVersion;
    case Kind::applyChanges:
        return StoreReleaseAction::tray;
    case Kind::fillWhatsNew:
        navigation.setTextMode(StoreReleaseNavigation::TextMode::byField);
        navigation.setSelectedField(StoreField::whatsNew);
        navigation.setSection(Section::text);
        break;
    case Kind::attachBuild:
    case Kind::rejected: navigation.setSection(Section::submit); break;
    case Kind::submit:
        return StoreReleaseAction::submit;
    case Kind::release:
        return StoreReleaseAction::release;
    case Kind::waitForBuild:
    case Kind::inReview: break;
    }
    return std::nullopt;
}

void StoreReleaseHomeSource::refresh() {
    refreshNext();
    refreshCards();
    refreshHistory();
    m_autoCheck->blockSignals(true);
    m_autoCheck->setChecked(m_parts.reviews.autoCheck());
    m_autoCheck->blockSignals(false);
}

void StoreReleaseHomeSource::refreshNext() {
    const StoreNextAction next = m_parts.publishing.nextAction();
    m_nextKind = next.kind;
    m_nextTitle->setText(next.title);
    m_nextDetail->setText(next.detail);
    m_nextAction->setVisible(next.actionTitle.has_value());
    m_nextButton->setText(next.actionTitle.value_or(QString()));
    m_nextButton->updateGeometry();
    std::optional<QString> blocked;
    if (next.kind == Kind::createVersion)
        blocked = StoreRules::newVersionBlockedMessage(m_parts.listing.versions(), m_parts.listing.currentPlatform());
    m_nextBlocked->setText(blocked.value_or(QString()));
    m_nextBlocked->setVisible(blocked.has_value());
    m_nextAction->setEnabled(!blocked);
}

void StoreReleaseHomeSource::refreshCards() {
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    m_versionCard->setVisible(snapshot.has_value());
    m_cards->setVisible(snapshot.has_value());
    m_versionMenu->refresh();
    if (!snapshot) return;
    if (!m_shownState || !(*m_shownState == snapshot->version.state)) {
        m_shownState = snapshot->version.state;
        StoreEditorParts::clear(m_stateTagRow);
        m_stateTagRow->addWidget(new VeskTag(snapshot->version.state.title(), stateColor(snapshot->version.state)));
        m_progress->setState(snapshot->version.state);
    }

    const std::optional<StoreDraft> draft = m_parts.drafts.currentDraft();
    const QList<StoreSync::Check> checks = StoreRules::checklist(*snapshot, draft ? &*draft : nullptr);
    if (!m_checksShown || checks != m_shownChecks) {
        m_checksShown = true;
        m_shownChecks = checks;
        StoreEditorParts::clear(m_checkRows);
        for (const StoreSync::Check &check : checks)
            m_checkRows->addWidget(StoreEditorParts::checkRow(check, 16, 12.5, 11.5, 10));
    }

    QList<std::pair<QString, QString>> promos;
    for (const StoreLocale &locale : snapshot->localizations)
        promos.append({locale.locale, draft ? draft->text(locale.locale, StoreField::promotionalText)
                                            : locale.fields.value(StoreField::promotionalText)});
    if (m_promosShown && promos == m_shownPromos) return;
    const bool sameLanguages =
        m_promosShown && promos.size() == m_shownPromos.size() &&
        std::equal(promos.cbegin(), promos.cend(), m_shownPromos.cbegin(),
                   [](const auto &a, const auto &b) { return a.first == b.first; });
    if (!sameLanguages) {
        rebuildPromoRows(promos);
    } else {
        // The same languages: only the texts that changed are set again.
        for (qsizetype i = 0; i < promos.size(); ++i) {
            if (promos[i].second == m_shownPromos[i].second) continue;
            const QString &text = promos[i].second;
            m_promoLabels[i].text->setText(text.isEmpty() ? QStringLiteral("-") : text);
            m_promoLabels[i].counter->setText(tr("%1/170").arg(TextRules::graphemeCount(text)));
        }
    }
    m_promosShown = true;
    m_shownPromos = promos;
}

void StoreReleaseHomeSource::rebuildPromoRows(const QList<std::pair<QString, QString>> &promos) {
    StoreEditorParts::clear(m_promoRows);
    m_promoLabels.clear();
    for (const auto &[locale, text] : promos) {
        auto *line = new QWidget;
        auto *lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(0, 0, 0, 0);
        lineRow->setSpacing(10);
        auto *code = new VeskLabel(locale, 11.5, QFont::Normal, VeskColor::inkSecondary);
        code->setFontSpec(11.5, QFont::Normal, true);
        lineRow->addWidget(code);
        auto *shown = new VeskLabel(text.isEmpty() ? QStringLiteral("-") : text, 12.5, QFont::Normal, VeskColor::ink);
        shown->setElide(Qt::ElideRight);
        shown->setMinimumWidth(40);
        lineRow->addWidget(shown, 1);
        lineRow->addSpacing(6);
        auto *counter = new VeskLabel(tr("%1/170").arg(TextRules::graphemeCount(text)), 11, QFont::Normal,
                                      VeskColor::inkTertiary);
        counter->setFontSpec(11, QFont::Normal, true);
        lineRow->addWidget(counter);
        m_promoRows->addWidget(line);
        m_promoLabels.append({code, shown, counter});
    }
    fitPromoCodes();
}

void StoreReleaseHomeSource::fitPromoCodes() {
    // 64 wide as drawn, wider where the longest code of the listing in the labels' font needs it:
    // the texts stay in line and no code is cut. The codes share one font, so it is measured once.
    if (m_promoLabels.isEmpty()) return;
    const QFontMetricsF metrics(m_promoLabels.first().code->currentFont());
    double longest = 0;
    for (const PromoRow &row : std::as_const(m_promoLabels))
        longest = std::max(longest, metrics.horizontalAdvance(row.code->text()));
    const int width = std::max(64, int(std::ceil(longest)) + 1);
    for (const PromoRow &row : std::as_const(m_promoLabels))
        row.code->setFixedWidth(width);
}

void StoreReleaseHomeSource::refreshHistory() {
    const QList<StoreHistoryEntry> entries = m_parts.history.appHistory();
    // Whole entries, not their titles: every app's first read has the same title, so titles alone
    // would keep the previous app's lines after a switch.
    if (m_historyShown && entries == m_shownHistory) return;
    m_historyShown = true;
    m_shownHistory = entries;
    m_historyTitles.clear();
    for (const StoreHistoryEntry &entry : entries)
        m_historyTitles << entry.displayTitle();
    QList<QWidget *> rows;
    for (const StoreHistoryEntry &entry : entries) {
        auto *title = new VeskLabel(entry.displayTitle(), 12.5, QFont::DemiBold, VeskColor::ink);
        // The column is narrow: a long title wraps at its spaces rather than run past it.
        title->setWrap(true);
        QList<QWidget *> texts{title};
        const QString detail = entry.displayDetail();
        if (!detail.isEmpty()) {
            auto *detailLabel = new VeskLabel(detail, 12, QFont::Normal, VeskColor::inkSecondary);
            detailLabel->setWrap(true);
            detailLabel->setMaxLines(entry.kind == StoreHistoryEntry::Kind::rejectionNote ? 8 : 3);
            texts << detailLabel;
        }
        texts << new VeskLabel(DateText::shortDateTime(entry.date), 11, QFont::Normal, VeskColor::inkTertiary);
        rows << new StoreActivityRow(historyColor(entry.kind), texts);
    }
    page()->showActivity(rows);
}
