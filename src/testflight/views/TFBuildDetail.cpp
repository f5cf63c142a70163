#include "testflight/views/TFBuildDetail.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseListing.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFBuildProgress.h"
#include "testflight/views/TFBuildRows.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFReviewDetailSheet.h"
#include "testflight/views/TFWhatsNewCard.h"
#include "ui/LayoutEmptying.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QToolButton>

namespace {
// The header card: the build's title row, steps and usage on a rounded card.
class BuildHeaderCard : public QWidget {
public:
    BuildHeaderCard() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12),
                                 VeskPalette::surface(), VeskPalette::hairline());
    }
};

// A one-point line in the hairline colour.
class BuildGroupHairline : public QWidget {
public:
    BuildGroupHairline() {
        setFixedHeight(1);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::hairline());
    }
};

QString buildDateTimeText(const QDateTime &date) {
    // The abbreviated date and the short time of the language the program is shown in.
    const QDateTime local = date.toLocalTime();
    return DateText::shortDate(local.date()) + QLatin1Char(' ') + DateText::shortTime(local.time());
}

VeskTag *buildStatusTag(TFBuildStatus status) {
    auto *tag = new VeskTag(title(status), TFBuildRows::statusColor(status), VeskTint(QColor(Qt::transparent)));
    tag->setAccessibleName(title(status));
    return tag;
}

// A rebuilt part may go while its own button's click is still being delivered.
void discardBuildPart(QWidget *widget) {
    if (!widget) return;
    widget->hide();
    widget->deleteLater();
}
} // namespace

TFBuildDetail::TFBuildDetail(TestFlightController &controller, StoreReleaseController &store, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_store(store) {
    setAutoFillBackground(false);
    m_stack = new QStackedLayout(this);
    m_placeholder = new QWidget;
    auto *placeholderColumn = new QVBoxLayout(m_placeholder);
    auto *hint = new VeskLabel(tr("왼쪽에서 빌드를 고르세요."), 13, QFont::Normal, VeskColor::inkTertiary);
    hint->setAlignment(Qt::AlignCenter);
    placeholderColumn->addWidget(hint, 0, Qt::AlignCenter);
    m_stack->addWidget(m_placeholder);

    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    ShellPage::scrollUnderPageBottomBar(m_scroll);
    m_scroll->installEventFilter(this);
    m_stack->addWidget(m_scroll);

    tfRedrawOn(m_controller, {TFShown::lists, TFShown::draft, TFShown::status, TFShown::buildView}, this, [this] { refresh(); });
    connect(&m_store.listing(), &StoreReleaseListing::snapshotChanged, this, [this] {
        if (m_whatsNew) m_whatsNew->setStoreLocales(storeLocales());
    });
    VeskStyle::follow(this);
    refresh();
}

void TFBuildDetail::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::canvas());
}

QString TFBuildDetail::buildDatesText(const TFBuild &build) {
    QStringList parts;
    parts << tr("올림 %1").arg(build.uploadedDate ? buildDateTimeText(*build.uploadedDate) : QStringLiteral("-"));
    if (build.expirationDate) parts << tr("만료 %1").arg(buildDateTimeText(*build.expirationDate));
    return parts.join(QStringLiteral(" · "));
}

QString TFBuildDetail::reviewText(const TFBuild &build, bool inExternalGroup) {
    switch (build.status()) {
    case TFBuildStatus::processing: return tr("빌드 처리가 끝나면 낼 수 있습니다.");
    case TFBuildStatus::failed: return tr("처리에 실패한 빌드는 낼 수 없습니다.");
    case TFBuildStatus::expired: return tr("만료된 빌드입니다.");
    case TFBuildStatus::exportComplianceNeeded: return tr("수출 규정에 먼저 답해야 합니다.");
    case TFBuildStatus::internalTesting:
    case TFBuildStatus::readyForBetaSubmission:
        return inExternalGroup ? tr("외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.")
                               : tr("내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.");
    case TFBuildStatus::waitingForBetaReview: {
        const std::optional<QDateTime> submitted =
            build.reviewSubmission ? build.reviewSubmission->submittedDate : std::nullopt;
        return tr("제출함 · %1. 심사를 기다리는 중입니다.").arg(submitted ? buildDateTimeText(*submitted) : QStringLiteral("-"));
    }
    case TFBuildStatus::inBetaReview: return tr("Apple 이 심사하고 있습니다.");
    case TFBuildStatus::betaRejected:
        return tr("거절되었습니다. App Store Connect 에서 사유를 확인하고 고친 뒤 다시 제출하세요.");
    case TFBuildStatus::betaApproved:
    case TFBuildStatus::externalTesting: return tr("통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.");
    }
    return {};
}

QStringList TFBuildDetail::storeLocales() const {
    QStringList locales;
    if (const std::optional<StoreSnapshot> &snapshot = m_store.listing().snapshot())
        for (const StoreLocale &localization : snapshot->localizations) locales << localization.locale;
    return locales;
}

QString TFBuildDetail::shownState(const TFBuild &build) const {
    // A text of everything the rebuilt parts show, so typing in the what-to-test card (which
    // changes the draft, not these) leaves them and their focus alone.
    QStringList parts{build.id, build.displayTitle(), QString::number(int(build.status())), buildDatesText(build),
                      m_controller.busyAction().isEmpty() ? QStringLiteral("idle") : QStringLiteral("busy"),
                      m_controller.buildDesk().canSubmitForBetaReview(build) ? QStringLiteral("submit") : QString()};
    const auto metrics = m_controller.buildDesk().metrics().constFind(build.id);
    if (metrics != m_controller.buildDesk().metrics().cend())
        parts << QStringLiteral("%1/%2/%3/%4/%5")
                     .arg(metrics->installCount)
                     .arg(metrics->sessionCount)
                     .arg(metrics->crashCount)
                     .arg(metrics->feedbackCount)
                     .arg(metrics->inviteCount);
    for (const TFGroup &group : m_controller.groupDesk().effectiveGroups())
        parts << group.id + QLatin1Char('|') + group.name + QLatin1Char('|') + QString::number(group.isInternalGroup)
                     + QLatin1Char('|') + QString::number(group.buildIDs.contains(build.id))
                     + QLatin1Char('|') + QString::number(m_controller.buildDesk().hasPendingGroupBuild(group, build));
    return parts.join(QChar(0x1f));
}

void TFBuildDetail::refresh() {
    const std::optional<TFBuild> build = m_controller.buildDesk().selectedBuild();
    if (!build) {
        m_stack->setCurrentWidget(m_placeholder);
        if (m_body) {
            discardBuildPart(m_scroll->takeWidget());
            m_shownBuildID.reset();
            m_shownState.clear();
            m_expire = m_compliance = m_submit = nullptr;
            m_groupMenu = nullptr;
            m_groupsCard = m_reviewCard = nullptr;
            m_reviewButton = nullptr;
        }
        // Nothing to act on: whatever was open for the last build goes.
        if (m_dialog) m_dialog->reject();
        if (m_sheet) m_sheet->close();
        return;
    }
    m_stack->setCurrentWidget(m_scroll);
    if (m_shownBuildID != build->id || !m_whatsNew) {
        m_shownBuildID = build->id;
        m_shownState.clear();
        if (m_body) discardBuildPart(m_scroll->takeWidget());
        m_body = new QWidget;
        auto *column = new QVBoxLayout(m_body);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(14);
        // The header and the compliance row, made again whenever what they show changes.
        auto *top = new QWidget;
        m_column = new QVBoxLayout(top);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(14);
        column->addWidget(top);
        // The what-to-test card stays put, so typing in it keeps its place and focus while
        // the cards beside it are made again.
        m_cards = new QBoxLayout(QBoxLayout::LeftToRight);
        m_cards->setSpacing(14);
        m_whatsNew = new TFWhatsNewCard(m_controller, *build, storeLocales());
        m_cards->addWidget(m_whatsNew, 1, Qt::AlignTop);
        auto *side = new QWidget;
        m_sideHolder = side;
        m_side = new QVBoxLayout(side);
        m_side->setContentsMargins(0, 0, 0, 0);
        m_side->setSpacing(14);
        m_cards->addWidget(side, 0, Qt::AlignTop);
        column->addLayout(m_cards);
        column->addStretch(1);
        m_scroll->setWidget(m_body);
        m_body->setAutoFillBackground(false); // the scroll area turned it on
        // Larger text or a narrower window changes what fits beside what.
        m_body->installEventFilter(this);
        side->installEventFilter(this);
    } else {
        m_whatsNew->setBuild(*build);
    }
    const QString state = shownState(*build);
    if (state != m_shownState) {
        m_shownState = state;
        rebuild(*build);
    }
}

void TFBuildDetail::rebuild(const TFBuild &build) {
    for (QVBoxLayout *layout : {m_column, m_side})
        LayoutEmptying::empty(layout, LayoutEmptying::Disposal::later);
    m_column->addWidget(makeHeader(build));
    if (build.status() == TFBuildStatus::exportComplianceNeeded) m_column->addWidget(makeComplianceRow());
    else m_compliance = nullptr;
    m_side->addWidget(makeGroupsCard(build));
    m_side->addWidget(makeReviewCard(build));
    m_side->addStretch(1);
    arrangeCards();
}

bool TFBuildDetail::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_scroll && event->type() == QEvent::Resize) ||
        ((watched == m_body || watched == m_sideHolder) && event->type() == QEvent::LayoutRequest))
        arrangeCards();
    return QWidget::eventFilter(watched, event);
}

void TFBuildDetail::arrangeCards() {
    if (!m_cards || !m_whatsNew || !m_sideHolder || !m_body) return;
    // Measured against the area less a vertical bar whether one shows or not: the bar that a
    // taller stacked column brings must not make the cards go back beside each other.
    const QMargins margins = m_body->layout()->contentsMargins();
    const int room = m_scroll->width() - m_scroll->verticalScrollBar()->sizeHint().width() - margins.left() -
                     margins.right();
    const int side = std::max(VeskTextScale::scaledHeight(330), sideCardsWidth());
    const bool beside = m_whatsNew->minimumSizeHint().width() + m_cards->spacing() + side <= room;
    const QBoxLayout::Direction direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_cards->direction() != direction) m_cards->setDirection(direction);
    const int minimum = beside ? side : 0;
    const int maximum = beside ? side : QWIDGETSIZE_MAX;
    if (m_sideHolder->minimumWidth() != minimum || m_sideHolder->maximumWidth() != maximum) {
        m_sideHolder->setMinimumWidth(minimum);
        m_sideHolder->setMaximumWidth(maximum);
    }
    if (m_titleRow && m_titleLead && m_expire) {
        const QMargins card = m_titleRow->parentWidget() ? m_titleRow->parentWidget()->layout()->contentsMargins() : QMargins();
        const int needed = m_titleLead->minimumSize().width() + m_titleRow->spacing() + m_expire->sizeHint().width();
        const bool inLine = needed <= room - card.left() - card.right();
        const QBoxLayout::Direction titleDirection = inLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_titleRow->direction() != titleDirection) {
            m_titleRow->setDirection(titleDirection);
            m_titleRow->setAlignment(m_expire, inLine ? Qt::AlignVCenter : Qt::AlignLeft);
        }
    }
}

int TFBuildDetail::sideCardsWidth() const {
    // Measured card by card rather than through the layout: cards made again are shown from the
    // event loop a moment later, and until then the layout counts them as nothing. Sized from the
    // layout, the column would be laid out too narrow, then widen in place past the page's edge
    // once they show.
    int width = 0;
    for (int i = 0; i < m_side->count(); ++i) {
        const QWidget *card = m_side->itemAt(i)->widget();
        if (!card || (card->isHidden() && card->testAttribute(Qt::WA_WState_ExplicitShowHide))) continue;
        width = std::max(width, card->minimumSizeHint().expandedTo(card->minimumSize()).boundedTo(card->maximumSize()).width());
    }
    const QMargins margins = m_side->contentsMargins();
    return width + margins.left() + margins.right();
}

QWidget *TFBuildDetail::makeHeader(const TFBuild &build) {
    auto *card = new BuildHeaderCard;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(16);

    // The expire action sits at the title's end, and goes under it where the title, its state
    // and the action together need more room than the card has (large text, longer words).
    auto *titleRow = new QBoxLayout(QBoxLayout::LeftToRight);
    titleRow->setSpacing(10);
    m_titleRow = titleRow;
    auto *lead = new QHBoxLayout;
    lead->setSpacing(10);
    m_titleLead = lead;
    lead->addWidget(new VeskLabel(build.displayTitle(), 19, QFont::Bold, VeskColor::ink));
    lead->addWidget(buildStatusTag(build.status()));
    auto *dates = new VeskLabel(buildDatesText(build), 12, QFont::Normal, VeskColor::inkTertiary);
    // Wrapped at its spaces where large text leaves it too little room, never cut.
    dates->setWrap(true);
    lead->addWidget(dates, 1);
    titleRow->addLayout(lead, 1);
    m_expire = nullptr;
    if (build.status() != TFBuildStatus::expired) {
        m_expire = VeskOutlineButton::make(tr("빌드 만료시키기"), QString(), true, 30,
                                           m_controller.busyAction().isEmpty(), QString(), [this] { confirmExpire(); });
        titleRow->addWidget(m_expire, 0, Qt::AlignVCenter);
    }
    column->addLayout(titleRow);
    column->addWidget(new TFSteps(build.status()));

    const auto metrics = m_controller.buildDesk().metrics().constFind(build.id);
    const std::optional<TFBuildMetrics> usage =
        metrics == m_controller.buildDesk().metrics().cend() ? std::nullopt : std::optional<TFBuildMetrics>(*metrics);
    column->addWidget(new TFCountTiles(TFCountTile::usageFigures(usage)));
    return card;
}

QWidget *TFBuildDetail::makeComplianceRow() {
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new VeskNotice(tr("수출 규정 답이 없어 테스터에게 배포되지 않습니다. 앱이 HTTPS 처럼 OS 가 제공하는 "
                                     "암호화만 쓴다면 「암호화 안 씀」으로 답하면 됩니다."),
                                  VeskTone::warn),
                   1);
    m_compliance = VeskOutlineButton::make(tr("암호화 안 씀으로 답하기"), QString(), false, 30,
                                           m_controller.busyAction().isEmpty(), QString(), [this] { confirmCompliance(); });
    row->addWidget(m_compliance, 0, Qt::AlignVCenter);
    return holder;
}

QWidget *TFBuildDetail::makeGroupsCard(const TFBuild &build) {
    auto *card = new TFCard(tr("배포한 그룹"), QStringLiteral("person.3"));
    m_groupsCard = card;
    QList<TFGroup> in;
    QList<TFGroup> out;
    for (const TFGroup &group : m_controller.groupDesk().effectiveGroups())
        (group.buildIDs.contains(build.id) ? in : out) << group;

    m_groupMenu = new QToolButton;
    m_groupMenu->setText(tr("그룹에 추가"));
    m_groupMenu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_groupMenu->setPopupMode(QToolButton::InstantPopup);
    m_groupMenu->setAutoRaise(true);
    m_groupMenu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;width:0}"));
    QToolButton *menuButton = m_groupMenu;
    VeskStyle::follow(menuButton, [menuButton] {
        menuButton->setFont(VeskFont::scaled(12, QFont::DemiBold));
        menuButton->setIcon(VeskSymbol::icon(QStringLiteral("plus"), VeskPalette::accent(), 12));
        VeskStyle::setTextColor(menuButton, VeskPalette::accent());
    });
    auto *menu = new QMenu(m_groupMenu);
    TestFlightController *controller = &m_controller;
    for (const TFGroup &group : out) {
        const QString kind = group.isInternalGroup ? tr("내부") : tr("외부");
        menu->addAction(KitText::menuText(group.name + QStringLiteral(" · ") + kind), this,
                        [controller, build, group] { controller->buildDesk().setBuildInGroup(build, group, true); });
    }
    m_groupMenu->setMenu(menu);
    m_groupMenu->setEnabled(!out.isEmpty() && build.status() != TFBuildStatus::expired);
    card->trailingLayout()->addWidget(m_groupMenu);

    if (in.isEmpty()) {
        auto *none = new VeskLabel(tr("아직 어느 그룹에도 배포하지 않았습니다."), 12, QFont::Normal, VeskColor::inkTertiary);
        none->setWrap(true);
        card->contentLayout()->addWidget(none);
        return card;
    }
    auto *list = new QVBoxLayout;
    list->setSpacing(0);
    for (const TFGroup &group : in) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 7, 0, 7);
        row->setSpacing(8);
        row->addWidget(group.isInternalGroup ? new VeskTag(tr("내부"), VeskColor::inkSecondary, VeskTint(QColor(Qt::transparent)))
                                             : new VeskTag(tr("외부"), VeskColor::accent, VeskTint(QColor(Qt::transparent))));
        auto *name = new VeskLabel(group.name, 13, QFont::DemiBold, VeskColor::ink);
        name->setElide(Qt::ElideRight);
        name->setMinimumWidth(0);
        row->addWidget(name, 1);
        if (m_controller.buildDesk().hasPendingGroupBuild(group, build)) row->addWidget(new TFPendingDot);
        row->addSpacing(4);
        VeskSymbolButton *remove =
            VeskSymbolButton::make(QStringLiteral("minus.circle"), 13, QFont::Normal, true, tr("이 그룹에서 빌드 빼기"),
                                   [controller, build, group] { controller->buildDesk().setBuildInGroup(build, group, false); });
        remove->setAccessibleName(tr("%1 에서 빼기").arg(group.name));
        row->addWidget(remove);
        list->addLayout(row);
        list->addWidget(new BuildGroupHairline);
    }
    card->contentLayout()->addLayout(list);
    return card;
}

QWidget *TFBuildDetail::makeReviewCard(const TFBuild &build) {
    auto *card = new TFCard(tr("베타 앱 심사"), QStringLiteral("checkmark.seal"));
    m_reviewCard = card;
    auto *open = new QToolButton;
    open->setText(tr("심사 정보…"));
    open->setAutoRaise(true);
    open->setCursor(Qt::PointingHandCursor);
    VeskStyle::follow(open, [open] {
        open->setFont(VeskFont::scaled(12, QFont::DemiBold));
        VeskStyle::setTextColor(open, VeskPalette::accent());
    });
    connect(open, &QAbstractButton::clicked, this, &TFBuildDetail::openReviewDetail);
    m_reviewButton = open;
    card->trailingLayout()->addWidget(open);

    bool inExternalGroup = false;
    for (const TFGroup &group : m_controller.groupDesk().effectiveGroups())
        if (!group.isInternalGroup && group.buildIDs.contains(build.id)) inExternalGroup = true;
    auto *text = new VeskLabel(reviewText(build, inExternalGroup), 12, QFont::Normal, VeskColor::inkSecondary);
    text->setWrap(true);
    card->contentLayout()->setSpacing(12);
    card->contentLayout()->addWidget(text);
    m_submit = nullptr;
    if (m_controller.buildDesk().canSubmitForBetaReview(build)) {
        auto *submit = new VeskFilledButton(tr("베타 심사에 제출"), 30);
        submit->setSymbol(QStringLiteral("paperplane.fill"));
        submit->setEnabled(m_controller.busyAction().isEmpty());
        connect(submit, &QAbstractButton::clicked, this, &TFBuildDetail::confirmSubmit);
        m_submit = submit;
        card->contentLayout()->addWidget(submit, 0, Qt::AlignLeft);
    }
    return card;
}

void TFBuildDetail::confirmExpire() {
    const std::optional<TFBuild> build = m_controller.buildDesk().selectedBuild();
    if (!build || m_dialog) return;
    TestFlightController *controller = &m_controller;
    //: %1 is the build with its particle: "1.2 (45) 를".
    m_dialog = VeskDialog::present(this, tr("%1 만료시킬까요?").arg(TextRules::withParticle(build->displayTitle(), TextRules::Particle::object)),
                                   tr("테스터가 더 이상 이 빌드를 설치하거나 열 수 없습니다. 되돌릴 수 없습니다."), std::nullopt,
                                   {{tr("빌드 만료시키기"), VeskDialogAction::Role::destructive,
                                     [controller, b = *build] { controller->buildDesk().expireBuild(b); }}});
}

void TFBuildDetail::confirmCompliance() {
    const std::optional<TFBuild> build = m_controller.buildDesk().selectedBuild();
    if (!build || m_dialog) return;
    TestFlightController *controller = &m_controller;
    m_dialog = VeskDialog::present(
        this, tr("암호화를 쓰지 않는다고 답할까요?"),
        //: %1 is the build with its particle: "1.2 (45) 는".
        tr("%1 면제되지 않는 암호화를 쓰지 않는다고 App Store Connect 에 바로 답합니다. 답하면 테스터에게 배포할 수 있습니다.")
            .arg(TextRules::withParticle(build->displayTitle(), TextRules::Particle::topic)),
        std::nullopt,
        {{tr("암호화 안 씀으로 답하기"), VeskDialogAction::Role::normal,
          [controller, b = *build] { controller->buildDesk().answerExportCompliance(b); }}});
}

void TFBuildDetail::confirmSubmit() {
    const std::optional<TFBuild> build = m_controller.buildDesk().selectedBuild();
    if (!build || m_dialog) return;
    TestFlightController *controller = &m_controller;
    m_dialog = VeskDialog::present(
        this, tr("베타 앱 심사에 제출할까요?"),
        //: %1 is the build with its particle: "1.2 (45) 를".
        tr("%1 외부 테스트용 베타 앱 심사에 냅니다. 심사 정보(연락처 · 데모 계정 · 노트)가 함께 쓰입니다.")
            .arg(TextRules::withParticle(build->displayTitle(), TextRules::Particle::object)),
        std::nullopt,
        {{tr("베타 심사에 제출"), VeskDialogAction::Role::normal,
          [controller, b = *build] { controller->buildDesk().submitForBetaReview(b); }}});
}

void TFBuildDetail::openReviewDetail() {
    if (m_sheet || !m_controller.buildDesk().selectedBuild()) return;
    auto *sheet = new TFReviewDetailSheet(m_controller.buildDesk(), window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    m_sheet = sheet;
    sheet->show();
}
