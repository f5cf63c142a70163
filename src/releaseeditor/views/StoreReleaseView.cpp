#include "releaseeditor/views/StoreReleaseView.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "platform/Defaults.h"
#include "platform/PlatformWords.h"
#include "releaseeditor/views/StoreAppPicker.h"
#include "releaseeditor/views/StoreEditorParts.h"
#include "releaseeditor/views/StoreHomeSection.h"
#include "releaseeditor/views/StoreReviewsSection.h"
#include "releaseeditor/views/StoreSubmitSection.h"
#include "releaseeditor/views/StoreVersionWidgets.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseStatus.h"
#include "testflight/TestFlightController.h"
#include "ui/BusyWait.h"
#include "ui/KeysAcrossRebuild.h"
#include "ui/LayoutEmptying.h"
#include "ui/PlacingRow.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>

#include <algorithm>
#include <QToolButton>

namespace {
using Section = StoreReleaseNavigation::Section;

// The selected app's icon, its placeholder, or nothing before an app is chosen.
class HeaderIcon : public QWidget {
public:
    explicit HeaderIcon(StoreReleaseController &controller, QWidget *parent = nullptr)
        : QWidget(parent), m_controller(controller) {
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 7.5);
        if (const std::optional<QImage> &icon = m_controller.listing().appIcon()) {
            p.save();
            p.setClipPath(shape);
            p.drawImage(QRectF(rect()), *icon);
            p.restore();
            p.setPen(QPen(VeskPalette::hairline(), 0.5));
            p.drawPath(shape);
            return;
        }
        p.fillPath(shape, VeskPalette::sunken());
        VeskSymbol::paint(p, QStringLiteral("app.dashed"), QRectF(8.5, 8.5, 15, 15), VeskPalette::inkTertiary());
    }

private:
    StoreReleaseController &m_controller;
};

// The header's one line: the app menu at the leading edge, the review check and the buttons at
// the trailing one, and the compact review progress between them where all of it fits whole;
// where it does not (a longer language, a larger text size, a narrower window) the progress takes
// a line of its own under the others. The choice is made from the parts' ideal widths, which the
// move does not change, so one width always gives one arrangement; a text-size change asks for
// room again and so measures afresh.
class HeaderRow : public PlacingRow {
public:
    HeaderRow(QWidget *lead, QWidget *progress, QWidget *trail, QWidget *parent = nullptr)
        : PlacingRow(parent), m_lead(lead), m_progress(progress), m_trail(trail) {
        for (QWidget *part : {lead, progress, trail}) part->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool besideAt(int width) const { return !progressShown() || besideWidth() <= width; }

    QSize sizeHint() const override {
        const int width = progressShown() ? besideWidth() : idealWidth(m_lead) + gap + idealWidth(m_trail);
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override {
        int width = leastWidth(m_lead) + gap + leastWidth(m_trail);
        if (progressShown()) width = std::max(width, leastWidth(m_progress));
        return {width, heightForWidth(width)};
    }
    int heightForWidth(int width) const override {
        const int line = std::max(height(m_lead), height(m_trail));
        if (!progressShown()) return line;
        if (besideAt(width)) return std::max(line, m_progress->heightForWidth(progressWidth()));
        return line + lineGap + m_progress->heightForWidth(std::min(progressWidth(), width));
    }

protected:
    void place() override {
        const int width = this->width();
        const bool beside = besideAt(width);
        const int trailWidth = std::clamp(width - gap - leastWidth(m_lead), leastWidth(m_trail), idealWidth(m_trail));
        const int leadWidth = std::clamp(width - gap - trailWidth, leastWidth(m_lead), idealWidth(m_lead));
        int line = std::max(height(m_lead), height(m_trail));
        int progressHeight = 0;
        if (progressShown()) {
            const int progressAt = beside ? progressWidth() : std::min(progressWidth(), width);
            progressHeight = m_progress->heightForWidth(progressAt);
            if (beside) {
                line = std::max(line, progressHeight);
                // Centred in the room between the two ends, as far from each as it can be.
                const int left = leadWidth + gap;
                const int room = width - trailWidth - gap - left;
                m_progress->setGeometry(left + std::max(0, (room - progressAt) / 2), (line - progressHeight) / 2,
                                        progressAt, progressHeight);
            } else {
                m_progress->setGeometry(0, line + lineGap, progressAt, progressHeight);
            }
        }
        m_lead->setGeometry(0, (line - height(m_lead)) / 2, leadWidth, height(m_lead));
        m_trail->setGeometry(width - trailWidth, (line - height(m_trail)) / 2, trailWidth, height(m_trail));
    }

private:
    // Between the progress and either end, and between the two ends without it.
    static constexpr int gap = 26;
    static constexpr int lineGap = 10;
    // The compact progress spreads its dots over at least this much, however short its titles,
    // and over no more than the most even where there is room to spare.
    static constexpr int progressLeast = 360;
    static constexpr int progressMost = 560;

    static int height(const QWidget *widget) {
        return std::max({widget->sizeHint().height(), widget->minimumSizeHint().height(), widget->minimumHeight()});
    }
    bool progressShown() const {
        return !(m_progress->isHidden() && m_progress->testAttribute(Qt::WA_WState_ExplicitShowHide));
    }
    int progressWidth() const {
        return std::max(leastWidth(m_progress), std::clamp(m_progress->sizeHint().width(), progressLeast, progressMost));
    }
    int besideWidth() const { return idealWidth(m_lead) + gap + progressWidth() + gap + idealWidth(m_trail); }

    QWidget *m_lead;
    QWidget *m_progress;
    QWidget *m_trail;
};

QWidget *padded(QWidget *child, QMargins margins) {
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margins);
    layout->addWidget(child);
    return holder;
}
} // namespace

TestFlightEnvironment StoreReleaseView::testFlightEnvironment(const Ports &ports, StoreReleaseController &controller) {
    TestFlightEnvironment environment = ports.testFlight.value_or(TestFlightEnvironment{});
    environment.busy = controller.busyGate();
    return environment;
}

StoreReleaseView::StoreReleaseView(const PageContext &context, StoreReleaseController &controller, Defaults &defaults,
                                   Ports ports)
    : ShellPage(context), m_controller(controller), m_defaults(defaults), m_ports(std::move(ports)),
      m_testFlight(new TestFlightController(defaults, testFlightEnvironment(m_ports, controller), this)) {
    if (!m_ports.timers) m_ports.timers = Timers::system();
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_frame = new QStackedWidget;
    root->addWidget(m_frame);
    m_keyNotice = buildKeyNotice();
    m_frame->addWidget(m_keyNotice);

    m_mainColumn = new QWidget;
    auto *column = new QVBoxLayout(m_mainColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    m_errorHolder = new QWidget;
    auto *errorLayout = new QVBoxLayout(m_errorHolder);
    errorLayout->setContentsMargins(22, 0, 22, 8);
    column->addWidget(m_errorHolder);

    auto *contentArea = new QWidget;
    auto *contentLayout = new QVBoxLayout(contentArea);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_content = new QStackedWidget;
    contentLayout->addWidget(m_content);
    m_sections = new QStackedWidget;
    for (int i = 0; i < StoreReleaseNavigation::allSections().size(); ++i) {
        auto *slot = new QWidget;
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        m_sections->addWidget(slot);
        m_sectionPages << nullptr;
    }
    m_content->addWidget(m_sections);
    m_noApps = padded(new VeskNotice(tr("이 키로 볼 수 있는 앱이 없습니다. 키의 팀과 역할을 확인하세요."), VeskTone::neutral),
                      QMargins(22, 0, 22, 0));
    static_cast<QVBoxLayout *>(m_noApps->layout())->addStretch(1);
    m_content->addWidget(m_noApps);
    m_picker = new StoreAppPicker(controller.parts());
    m_content->addWidget(m_picker);
    m_emptyPage = new QWidget;
    m_content->addWidget(m_emptyPage);
    m_overlay = new VeskLoadingOverlay(contentArea);
    column->addWidget(contentArea, 1);
    m_frame->addWidget(m_mainColumn);

    m_banners = new QWidget(this);
    VeskStyle::markLayer(m_banners);
    m_banners->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *bannerColumn = new QVBoxLayout(m_banners);
    bannerColumn->setContentsMargins(28, 8, 28, 0);
    bannerColumn->setSpacing(6);

    if (m_ports.sections) m_sectionBar = std::make_unique<StoreSectionBar>(controller.parts(), *m_ports.sections);

    connect(&controller.listing(), &StoreReleaseListing::snapshotChanged, this, &StoreReleaseView::refresh);
    connect(&controller.status(), &StoreReleaseStatus::statusChanged, this, &StoreReleaseView::refresh);
    connect(&controller.drafts(), &StoreReleaseDrafts::draftsChanged, this, &StoreReleaseView::refresh);
    connect(&controller.navigation(), &StoreReleaseNavigation::sectionChanged, this, &StoreReleaseView::refresh);
    connect(&controller.reviews(), &StoreReleaseReviews::autoCheckChanged, this, &StoreReleaseView::refresh);
    // Of TestFlight the window shows the count of its changes, its action and its toast.
    connect(m_testFlight, &TestFlightController::draftChanged, this, &StoreReleaseView::refresh);
    connect(&m_testFlight->status(), &EditorStatus::statusChanged, this, &StoreReleaseView::refresh);
    refresh();
}

ShellPage *StoreReleaseView::page(const PageContext &context) {
    Ports ports;
    if (const Ports *given = context.services ? context.services->find<Ports>() : nullptr) ports = *given;
    if (const auto *testFlight = context.services ? context.services->find<TestFlightEnvironment>() : nullptr)
        ports.testFlight = *testFlight;
    return new StoreReleaseView(context, context.service<StoreReleaseController>(), context.service<Defaults>(),
                                std::move(ports));
}

QWidget *StoreReleaseView::buildKeyNotice() {
    auto *page = new QWidget;
    auto *outer = new QHBoxLayout(page);
    auto *column = new QVBoxLayout;
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(new VeskSymbolView(QStringLiteral("key"), 28, QFont::Normal, VeskColor::inkTertiary), 0,
                      Qt::AlignHCenter);
    auto *title = new VeskLabel(tr("App Store Connect API 키를 추가하세요"), 15, QFont::DemiBold, VeskColor::ink);
    title->setWrap(true);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto *text = new VeskLabel(tr("스토어 정보를 고치고 심사에 제출하려면 App Manager 이상 역할의 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요."),
                               12.5, QFont::Normal, VeskColor::inkSecondary);
    text->setWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    auto *manage = new VeskFilledButton(tr("API 키 관리"), 32);
    connect(manage, &QAbstractButton::clicked, this, [this] {
        if (m_ports.openKeyManager) m_ports.openKeyManager();
    });
    column->addWidget(manage, 0, Qt::AlignHCenter);
    column->addStretch(1);
    auto *holder = new QWidget;
    holder->setMaximumWidth(440);
    holder->setLayout(column);
    outer->addWidget(holder);
    return page;
}

QWidget *StoreReleaseView::buildHeader() {
    m_appMenu = new StoreMenuLabel;
    m_appMenu->row()->setSpacing(10);
    m_appIcon = new HeaderIcon(m_controller);
    m_appMenu->row()->addWidget(m_appIcon);
    m_appName = new VeskLabel(QString(), 20, QFont::Bold, VeskColor::ink);
    m_appMenu->row()->addWidget(m_appName);
    m_chevron = new QWidget;
    auto *chevronLayout = new QHBoxLayout(m_chevron);
    chevronLayout->setContentsMargins(0, 0, 0, 0);
    m_appMenu->row()->addWidget(m_chevron);
    for (QWidget *child : {m_appIcon, static_cast<QWidget *>(m_appName), m_chevron})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_appMenu->setToolTip(tr("앱 고르기"));
    connect(m_appMenu, &StoreMenuLabel::menuRequested, this, &StoreReleaseView::openAppMenu);

    m_progress = new StoreProgressBar(StoreVersionState(), true);

    auto *trail = new QWidget;
    auto *row = new QHBoxLayout(trail);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_check = new QWidget;
    auto *checkRow = new QHBoxLayout(m_check);
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->setSpacing(5);
    m_checkDot = new StoreDot(VeskColor::inkTertiary, 6);
    checkRow->addWidget(m_checkDot);
    m_checkText = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary);
    checkRow->addWidget(m_checkText);
    row->addWidget(m_check);

    m_discard = new VeskOutlineButton(tr("취소"), false, 30);
    m_discard->setToolTip(tr("고친 내용을 모두 버리고 App Store Connect 값으로 되돌립니다"));
    connect(m_discard, &QAbstractButton::clicked, this, &StoreReleaseView::confirmDiscardAll);
    row->addWidget(m_discard);

    const QString planHelp = tr("고친 내용을 모아 보고 적용합니다 (%1)")
                                 .arg(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_S)));
    m_planOutline = new VeskOutlineButton(tr("변경 없음"), false, 30);
    m_planFilled = new VeskFilledButton(QString(), 30);
    for (VeskButtonBase *button : {m_planOutline, m_planFilled}) {
        button->setSymbol(QStringLiteral("tray.and.arrow.up"));
        button->setToolTip(planHelp.toHtmlEscaped());
        connect(button, &QAbstractButton::clicked, this, &StoreReleaseView::openPlan);
        row->addWidget(button);
    }
    // The page holds the key, not the buttons: a button's new text puts its own mnemonic in
    // place of its shortcut, and the count's button takes a new text with every change. Like the
    // other pages' keys it answers while the page shows, also from the bars around it.
    auto *openPlanKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    openPlanKey->setContext(Qt::WindowShortcut);
    connect(openPlanKey, &QShortcut::activated, this, [this] {
        // Only where the button could be pressed: not over the notice that asks for a key.
        if (VeskButtonBase *button = planButton(); button->isVisible() && button->isEnabled()) openPlan();
    });

    m_keyButton = new QToolButton;
    m_keyButton->setAutoRaise(true);
    m_keyButton->setPopupMode(QToolButton::InstantPopup);
    m_keyButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;width:0}"));
    m_keyButton->setAccessibleName(tr("API 키"));
    VeskStyle::follow(m_keyButton, [this] {
        m_keyButton->setIcon(VeskSymbol::icon(QStringLiteral("key"), VeskPalette::accent(), 18));
    });
    auto *keyMenu = new QMenu(m_keyButton);
    connect(keyMenu, &QMenu::aboutToShow, this, &StoreReleaseView::openKeyMenu);
    m_keyButton->setMenu(keyMenu);
    row->addWidget(m_keyButton);

    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(22, 14, 22, 10);
    column->addWidget(new HeaderRow(m_appMenu, m_progress, trail));
    return header;
}

void StoreReleaseView::buildToolbar(QWidget *content) {
    auto *layout = static_cast<QHBoxLayout *>(content->layout());
    const QString help = tr("App Store Connect 에서 다시 읽기 (%1)")
                             .arg(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_R)));
    m_reload = VeskSymbolButton::make(QStringLiteral("arrow.clockwise"), 15, QFont::Normal, true, help,
                                      [this] { m_controller.listing().reload(false); });
    m_reload->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    layout->addWidget(m_reload);
    // The page's own items end here; the display menus belong to the whole window.
    layout->addSpacing(14);
    addDisplayMenus(content);
    refreshToolbar();
}

void StoreReleaseView::refresh() {
    refreshHeader();
    refreshContent();
    refreshToolbar();
    refreshBanners();
    refreshFitSheet();
    configureTestFlight();
}

int StoreReleaseView::pendingChangeCount() const {
    const std::optional<StoreSync::Plan> plan = m_controller.drafts().plan();
    return (plan ? plan->count() : 0) + m_testFlight->draft().changeCount();
}

VeskButtonBase *StoreReleaseView::planButton() const { return pendingChangeCount() < 1 ? m_planOutline : m_planFilled; }

void StoreReleaseView::refreshHeader() {
    const bool hasKeys = !m_controller.listing().keySets().isEmpty();
    m_frame->setCurrentWidget(hasKeys ? m_mainColumn : m_keyNotice);

    // Anything running keeps the app, the key and a reload from changing under it.
    const bool running = !m_controller.status().busyAction().isEmpty() || !m_testFlight->busyAction().isEmpty();
    const std::optional<StoreApp> app = m_controller.listing().selectedApp();
    const bool chosen = m_controller.listing().selectedAppID().has_value();
    m_appIcon->setVisible(chosen);
    m_appIcon->update();
    m_appName->setText(app ? app->name : (chosen ? QString() : tr("앱 고르기")));
    m_appName->setColor(chosen ? VeskColor::ink : VeskColor::accent);
    if (m_chevronChosen != chosen) {
        m_chevronChosen = chosen;
        LayoutEmptying::empty(m_chevron->layout(), LayoutEmptying::Disposal::now);
        m_chevron->layout()->addWidget(new VeskSymbolView(QStringLiteral("chevron.up.chevron.down"), 11, QFont::DemiBold,
                                                          chosen ? VeskColor::inkSecondary : VeskColor::accent, false));
    }
    m_appMenu->setHighlighted(!chosen && !m_controller.listing().apps().isEmpty());
    BusyWait::follow(m_appMenu, *m_controller.busyGate(), !m_controller.listing().apps().isEmpty() && !running,
                     tr("앱 고르기"));
    m_appMenu->setAccessibleName(tr("앱: ") + (app ? app->name : QString()));

    const std::optional<StoreSnapshot> &snapshot = m_controller.listing().snapshot();
    m_progress->setVisible(snapshot && m_controller.navigation().section() != Section::home);
    if (snapshot) m_progress->setState(snapshot->version.state);

    const std::optional<QDateTime> &checked = m_controller.listing().lastChecked();
    m_check->setVisible(checked.has_value());
    if (checked) {
        const QString time = DateText::shortTime(checked->toLocalTime().time());
        m_checkDot->setColor(m_controller.reviews().autoCheck() ? VeskColor::ok : VeskColor::inkTertiary);
        m_checkText->setText(m_controller.reviews().autoCheck() ? tr("자동 확인 · ") + time : tr("읽음 ") + time);
    }

    const int count = pendingChangeCount();
    const std::optional<StoreDraft> draft = m_controller.drafts().currentDraft();
    m_discard->setVisible(count >= 1 || (draft && draft->changeCount() > 0));
    // Discarding is a change like applying: it waits while either controller works.
    m_discard->setEnabled(!running);
    // The button shown takes the keys before the other hides: a focused button that hides hands
    // them to whatever follows it in the window, the platform bar once an apply has ended.
    VeskButtonBase *shownPlan = count < 1 ? m_planOutline : m_planFilled;
    VeskButtonBase *hiddenPlan = count < 1 ? m_planFilled : m_planOutline;
    shownPlan->setVisible(true);
    if (hiddenPlan->hasFocus()) shownPlan->setFocus(Qt::OtherFocusReason);
    hiddenPlan->setVisible(false);
    m_planFilled->setText(tr("적용할 변경 %1").arg(count));
    m_planFilled->updateGeometry();
    const std::optional<AppleConnectCredentials> key = m_controller.listing().selectedKeySet();
    BusyWait::follow(m_keyButton, *m_controller.busyGate(), !running,
                     key ? key->displayName().toHtmlEscaped() : QString());

    const QString error = m_controller.status().errorText();
    if (error != m_errorShown) {
        m_errorShown = error;
        LayoutEmptying::empty(m_errorHolder->layout(), LayoutEmptying::Disposal::now);
        if (!error.isEmpty()) {
            m_errorHolder->layout()->addWidget(new VeskNotice(error, VeskTone::bad));
            // A failed write or read is said, wherever the focus waited for it.
            VeskAccessible::announce(this, error);
        }
    }
    m_errorHolder->setVisible(!error.isEmpty());
}

StoreReleaseView::Content StoreReleaseView::content() const {
    const StoreReleaseController &c = m_controller;
    if (c.listing().hasSnapshot()) return Content::section;
    if (!c.listing().apps().isEmpty() && c.listing().selectedAppID() && c.listing().versions().isEmpty() &&
        !c.listing().isLoading())
        return Content::section;
    if (c.listing().apps().isEmpty() && !c.listing().isLoadingApps() && c.status().errorText().isEmpty())
        return Content::noApps;
    if (!c.listing().selectedAppID() && !c.listing().apps().isEmpty()) return Content::appPicker;
    return Content::empty;
}

void StoreReleaseView::refreshContent() {
    switch (content()) {
    case Content::section:
        m_content->setCurrentWidget(m_sections);
        showSection();
        break;
    case Content::noApps: m_content->setCurrentWidget(m_noApps); break;
    case Content::appPicker: m_content->setCurrentWidget(m_picker); break;
    case Content::empty: m_content->setCurrentWidget(m_emptyPage); break;
    }
    const bool loading = (m_controller.listing().isLoadingApps() || m_controller.listing().isLoading()) &&
                         m_controller.status().busyAction().isEmpty();
    if (loading != m_overlay->isActive()) m_overlay->setActive(loading, tr("불러오는 중…"), 250);
}

void StoreReleaseView::showSection() {
    // A version-less app shows the home page, which then offers a new version.
    const int index = m_controller.listing().hasSnapshot()
                          ? int(StoreReleaseNavigation::allSections().indexOf(m_controller.navigation().section()))
                          : int(Section::home);
    QWidget *section = sectionWidget(index);
    const bool switched = m_sectionShown && *m_sectionShown != index;
    m_sections->setCurrentIndex(index);
    m_sectionShown = index;
    // A section chosen takes the keys as a page chosen does, from the bar that chose it or from
    // the section before, which hid with them: a screen reader's user was left on nothing.
    if (!switched || !isTabActive() || !isVisible()) return;
    if (const QWidget *focus = window()->focusWidget(); focus && section->isAncestorOf(focus)) return;
    if (QWidget *first = KeysAcrossRebuild::firstControl(section)) first->setFocus(Qt::OtherFocusReason);
}

QWidget *StoreReleaseView::sectionWidget(int index) {
    if (QWidget *built = m_sectionPages.value(index)) return built;
    QWidget *section = nullptr;
    switch (StoreReleaseNavigation::allSections().at(index)) {
    case Section::home: {
        auto *home = new StoreHomeSection(m_controller.parts());
        connect(home, &StoreHomeSection::actionRequested, this, &StoreReleaseView::handleAction);
        section = home;
        break;
    }
    case Section::text: section = makeTextSection(); break;
    case Section::screenshots: section = makeScreenshotsSection(); break;
    case Section::submit: {
        auto *submit = new StoreSubmitSection(m_controller.parts());
        connect(submit, &StoreSubmitSection::actionRequested, this, &StoreReleaseView::handleAction);
        section = submit;
        break;
    }
    case Section::testflight: section = makeTestFlightSection(); break;
    case Section::reviews: section = new StoreReviewsSection(m_controller.parts()); break;
    }
    m_sectionPages[index] = section;
    m_sections->widget(index)->layout()->addWidget(section);
    return section;
}

QWidget *StoreReleaseView::currentSection() const {
    return m_content->currentWidget() == m_sections ? m_sectionPages.value(m_sections->currentIndex()) : nullptr;
}

void StoreReleaseView::refreshToolbar() {
    if (!m_reload) return;
    const bool running = !m_controller.status().busyAction().isEmpty() || !m_testFlight->busyAction().isEmpty();
    m_reload->setEnabled(m_controller.listing().selectedVersion().has_value() && !m_controller.listing().isLoading() &&
                         !running);
}

void StoreReleaseView::openAppMenu(QPoint at) {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    StoreReleaseController *controller = &m_controller;
    for (const StoreApp &app : m_controller.listing().apps()) {
        QAction *item = menu->addAction(KitText::menuText(TextRules::shownName(app.name)), this,
                                        [controller, id = app.id] { controller->listing().selectApp(id); });
        item->setCheckable(true);
        item->setChecked(m_controller.listing().selectedAppID() == app.id);
    }
    menu->popup(at);
}

void StoreReleaseView::openKeyMenu() {
    QMenu *menu = m_keyButton->menu();
    menu->clear();
    StoreReleaseController *controller = &m_controller;
    for (const AppleConnectCredentials &key : m_controller.listing().keySets()) {
        QAction *item = menu->addAction(KitText::menuText(key.displayName()), this, [controller, id = key.keyID] {
            // The same key again still reads its apps again.
            const bool same = controller->listing().selectedKeyID() == id;
            controller->listing().chooseKey(id);
            if (same) controller->listing().loadApps();
        });
        item->setCheckable(true);
        item->setChecked(m_controller.listing().selectedKeyID() == key.keyID);
    }
    menu->addSeparator();
    menu->addAction(tr("키 추가…"), this, [this] {
        if (m_ports.openKeyManager) m_ports.openKeyManager();
    });
}
