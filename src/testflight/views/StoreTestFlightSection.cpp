#include "testflight/views/StoreTestFlightSection.h"

#include "kit/VeskPalette.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseListing.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFBuildsPage.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFFeedbackPage.h"
#include "testflight/views/TFGroupsPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLoading.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const QList<TestFlightController::Page> pages{TestFlightController::Page::builds, TestFlightController::Page::groups,
                                              TestFlightController::Page::feedback};

// The page area: the chosen page under a hairline along its top edge.
class TFPageArea : public QWidget {
public:
    TFPageArea() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), 1), VeskPalette::hairline());
    }
};

// The page of one tab.
QWidget *tfPage(TestFlightController::Page page, TestFlightController &controller, StoreReleaseController &store) {
    QWidget *widget = nullptr;
    switch (page) {
    case TestFlightController::Page::builds: widget = new TFBuildsPage(controller, store); break;
    case TestFlightController::Page::groups: widget = new TFGroupsPage(controller); break;
    case TestFlightController::Page::feedback: widget = new TFFeedbackPage(controller); break;
    default: widget = new QWidget; break;
    }
    widget->setObjectName(TestFlightController::rawValue(page));
    return widget;
}
} // namespace

StoreTestFlightSection::StoreTestFlightSection(StoreReleaseController &store, TestFlightController &controller,
                                               QWidget *parent)
    : QWidget(parent), m_store(store), m_controller(controller) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *headerRow = new QWidget;
    m_header = new QHBoxLayout(headerRow);
    m_header->setContentsMargins(22, 0, 22, 10);
    m_header->setSpacing(10);
    QStringList titles;
    for (TestFlightController::Page p : pages) titles << TestFlightController::title(p);
    m_tabs = new VeskCapsuleTabs(titles, int(pages.indexOf(controller.page())));
    m_tabs->setAccessibleName(tr("TestFlight 항목"));
    m_header->addWidget(m_tabs, 0, Qt::AlignVCenter);
    m_header->addStretch(1);
    column->addWidget(headerRow);

    auto *errorHolder = new QWidget;
    m_errorHolder = new QVBoxLayout(errorHolder);
    m_errorHolder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(errorHolder);

    m_pageArea = new TFPageArea;
    m_pageHolder = new QVBoxLayout(m_pageArea);
    m_pageHolder->setContentsMargins(0, 1, 0, 0);
    m_pageHolder->setSpacing(0);
    column->addWidget(m_pageArea, 1);
    m_overlay = new VeskLoadingOverlay(m_pageArea);

    connect(m_tabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        if (index >= 0 && index < pages.size()) m_controller.setPage(pages.at(index));
    });
    tfRedrawOn(m_controller, {TFShown::page, TFShown::loading, TFShown::status, TFShown::feedback}, this,
               [this] { refresh(); });
    connect(&m_store.listing(), &StoreReleaseListing::snapshotChanged, this, [this] {
        if (isVisible() && m_loadedFor != loadKey(m_store)) configureAndLoad();
    });
    refresh();
}

QString StoreTestFlightSection::loadKey(const StoreReleaseController &store) {
    const std::optional<AppleConnectCredentials> key = store.listing().selectedKeySet();
    return store.listing().selectedAppID().value_or(QString()) + QLatin1Char('|') + (key ? key->keyID : QString());
}

void StoreTestFlightSection::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    configureAndLoad();
}

void StoreTestFlightSection::configureAndLoad() {
    m_loadedFor = loadKey(m_store);
    m_controller.configure(m_store.listing().selectedAppID(), m_store.listing().selectedKeySet());
    m_controller.loadIfNeeded();
}

void StoreTestFlightSection::refresh() {
    refreshHeader();
    refreshError();
    refreshPage();
    m_overlay->setActive(m_controller.isLoading(), tr("TestFlight 읽는 중…"), 250);
}

void StoreTestFlightSection::refreshHeader() {
    const int index = int(pages.indexOf(m_controller.page()));
    if (m_tabs->selection() != index) m_tabs->setSelection(index);
    const int unseen = m_controller.feedbackDesk().unseenFeedbackCount();
    if (unseen == m_newFeedbackShown && (unseen > 0) == bool(m_newFeedback)) return;
    delete m_newFeedback;
    m_newFeedbackShown = unseen;
    if (unseen < 1) return;
    const QString text = tr("새 피드백 %1").arg(unseen);
    m_newFeedback = new VeskTag(text, VeskColor::accent, VeskTint(QColor(Qt::transparent)));
    m_newFeedback->setAccessibleName(text);
    m_header->insertWidget(1, m_newFeedback, 0, Qt::AlignVCenter);
}

void StoreTestFlightSection::refreshError() {
    const QString &text = m_controller.errorText();
    if (text == m_errorShown && (!text.isEmpty()) == bool(m_errorRow)) return;
    delete m_errorRow;
    m_errorShown = text;
    if (text.isEmpty()) return;
    m_errorRow = new QWidget;
    auto *row = new QHBoxLayout(m_errorRow);
    row->setContentsMargins(22, 0, 22, 8);
    row->setSpacing(8);
    row->addWidget(new VeskNotice(text, VeskTone::bad), 1, Qt::AlignTop);
    VeskSymbolButton *close =
        VeskSymbolButton::make(QStringLiteral("xmark"), 11, QFont::DemiBold, true, tr("닫기"),
                               [controller = &m_controller] { controller->setErrorText(QString()); });
    close->setAccessibleName(tr("닫기"));
    auto *closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 10, 0, 0);
    closeColumn->addWidget(close);
    closeColumn->addStretch(1);
    row->addLayout(closeColumn);
    m_errorHolder->addWidget(m_errorRow);
}

void StoreTestFlightSection::refreshPage() {
    const int index = int(pages.indexOf(m_controller.page()));
    if (index == m_pageShown && m_page) return;
    m_pageShown = index;
    delete m_page;
    // The pages are rebuilt on every switch, so their sheets and dialogs start closed.
    m_page = tfPage(m_controller.page(), m_controller, m_store);
    m_pageHolder->addWidget(m_page, 1);
}
