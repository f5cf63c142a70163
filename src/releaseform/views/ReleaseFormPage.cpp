#include "releaseform/views/ReleaseFormPage.h"

#include "ui/VeskStyle.h"
#include "kit/VeskTextScale.h"
#include "releaseform/views/FormStatusBox.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskLabel.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

QScrollArea *releaseFormScroll(QWidget *parent, bool showsBar) {
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!showsBar)
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // A column takes no keys of its own: Tab scrolls the control it reaches into view, and a
    // screen reader meets no nameless stop between the steps and the fields.
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

} // namespace

void ReleaseFormPage::buildFrame(const Frame &frame) {
    // The header stays in place and the two columns scroll, each on its own: one scroll area
    // for what a step shows, never a page that scrolls around it.
    QWidget *pageContent = this;
    auto *body = new QVBoxLayout(pageContent);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(14);

    auto *header = new QWidget(pageContent);
    m_header = header;
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(28, 22, 28, 0);
    headerLayout->setSpacing(14);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(4, 0, 4, 4);
    titleRow->setSpacing(16);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    m_title = new VeskLabel(frame.title, 22, QFont::DemiBold, VeskColor::ink, header);
    m_title->setObjectName(QStringLiteral("formTitle"));
    titles->addWidget(m_title);
    auto *subtitle = new VeskLabel(frame.subtitle, 12.5, QFont::Normal, VeskColor::inkTertiary, header);
    subtitle->setWrap(true);
    titles->addWidget(subtitle);
    titleRow->addLayout(titles, 1);
    titleRow->addSpacing(12);
    m_buildButton = new VeskFilledButton(frame.buildTitle, 36, header);
    m_buildButton->setObjectName(QStringLiteral("buildButton"));
    m_buildButton->setSymbol(frame.buildSymbol);
    connect(m_buildButton, &QAbstractButton::clicked, this, [this] { startBuild(); });
    titleRow->addWidget(m_buildButton);
    m_statusChip = new FormStatusBox(frame.openQueue, header);
    titleRow->addWidget(m_statusChip);
    headerLayout->addLayout(titleRow);
    // Ctrl+Return builds while this page is on screen and its window (with nothing modal over it)
    // has the keyboard: also from the bars under the page, where a tab chosen leaves the keys.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { startBuild(); });
    }
    m_guide = new ProjectGuideCard(frame.platform, header);
    connect(m_guide, &ProjectGuideCard::chooseProject, this, [this] { chooseProject(); });
    headerLayout->addWidget(m_guide);
    m_gitBar = new ProjectGitBar(frame.git, header);
    connect(m_gitBar, &ProjectGitBar::chooseProject, this, [this] { chooseProject(); });
    headerLayout->addWidget(m_gitBar);
    body->addWidget(header);

    auto *work = new QHBoxLayout;
    work->setContentsMargins(28, 0, 28, 0);
    work->setSpacing(16);
    m_sideScroll = releaseFormScroll(pageContent, false);
    VeskStyle::follow(m_sideScroll, [this] {
        m_sideScroll->setFixedWidth(static_cast<int>(std::lround(280 * VeskTextScale::factor())));
    });
    work->addWidget(m_sideScroll);
    m_mainScroll = releaseFormScroll(pageContent, true);
    auto *mainContent = new QWidget;
    mainContent->setAutoFillBackground(false);
    m_mainLayout = new QVBoxLayout(mainContent);
    m_mainLayout->setContentsMargins(0, 0, 0, 80);
    m_mainLayout->setSpacing(16);
    m_mainLayout->addStretch();
    m_mainScroll->setWidget(mainContent);
    work->addWidget(m_mainScroll, 1);
    // The columns take the height the header leaves, whatever their content would like: on the
    // smallest window at the largest text, with the guide card shown, the header keeps its full
    // height and the columns scroll in what is left.
    for (QScrollArea *column : {m_sideScroll, m_mainScroll}) {
        column->setSizePolicy(column->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        column->setMinimumHeight(48);
    }
    body->addLayout(work, 1);
}

void ReleaseFormPage::scheduleRefresh() {
    m_wholeRefresh = true;
    scheduleQueueRefresh();
}

void ReleaseFormPage::scheduleQueueRefresh() {
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        if (!m_refreshScheduled)
            return;
        if (m_wholeRefresh || panelReadsQueue()) {
            refreshNow();
            return;
        }
        m_refreshScheduled = false;
        refreshHeader();
        refreshSteps();
    });
}

void ReleaseFormPage::refreshNow() {
    m_refreshScheduled = false;
    m_wholeRefresh = false;
    refreshHeader();
    const QWidget *stepsBefore = m_sideScroll ? m_sideScroll->widget() : nullptr;
    m_stepsMayStay = !std::exchange(m_restyled, false);
    rebuildSidebar();
    m_stepsMayStay = false;
    const bool stepsStayed = m_sideScroll && m_sideScroll->widget() == stepsBefore;
    rebuildPanel();
    orderTabs();
    if (!stepsStayed)
        landOnSteps();
    if (m_scrollToTop && m_mainScroll) {
        m_scrollToTop = false;
        m_mainScroll->verticalScrollBar()->setValue(0);
    }
}

void ReleaseFormPage::refreshSteps() {
    // A step list that stays keeps the keys where they are, and a screen reader hears nothing.
    const QWidget *before = m_sideScroll ? m_sideScroll->widget() : nullptr;
    m_stepsMayStay = true;
    rebuildSidebar();
    m_stepsMayStay = false;
    if (m_sideScroll && m_sideScroll->widget() == before)
        return;
    orderTabs();
    landOnSteps();
}

void ReleaseFormPage::leaveSteps() {
    // A step chosen by the keys goes with the old step list: the keys leave it before it goes
    // (Qt would hand them on to the bars, and a screen reader would say so) and land on the same
    // step in the new one.
    m_stepKeys.reset();
    QWidget *steps = m_sideScroll ? m_sideScroll->widget() : nullptr;
    if (!steps)
        return;
    m_stepKeys.emplace(steps);
    if (QWidget *focus = window()->focusWidget(); focus && steps->isAncestorOf(focus))
        focus->clearFocus();
}

void ReleaseFormPage::landOnSteps() {
    if (m_stepKeys && m_sideScroll)
        m_stepKeys->land(m_sideScroll->widget());
    m_stepKeys.reset();
}

void ReleaseFormPage::orderTabs() {
    // A control joins the window's Tab order at its end when it is made: the steps and fields a
    // redraw makes came after the window's toolbar and the bars, and the toolbar stood between
    // the header and the steps. The form's controls go back to the order the eye reads them in,
    // the header, the steps, the step's panel, in one run.
    QList<QWidget *> order;
    QWidget *top = window();
    for (QWidget *part : {m_header, m_sideScroll ? m_sideScroll->widget() : nullptr, m_mainScroll ? m_mainScroll->widget() : nullptr}) {
        if (!part)
            continue;
        for (QWidget *w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain())
            if (part->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                order << w;
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

ReleaseFormPage::ReleaseFormPage(QWidget *parent) : QWidget(parent) {
    m_chooser = [this](const QString &caption, const QString &start) {
        return QFileDialog::getExistingDirectory(this, caption, start);
    };
}

QString ReleaseFormPage::askFolder(const QString &caption, const QString &current) const {
    return m_chooser ? m_chooser(caption, current.isEmpty() ? QDir::homePath() : current) : QString();
}

void ReleaseFormPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_firstShown)
        return;
    m_firstShown = true;
    if (!hasProject())
        later(firstFlashDelayMs, [this] {
            if (!hasProject())
                reveal(FormFocusTarget::project);
        });
}
