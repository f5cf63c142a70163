// The sections of the App Store page that are built in their own files: the text section, the
// screenshot section, the TestFlight section and the plan panel. Each is made in exactly one
// factory below; until a section's own class is here, a plain page says what it will hold.

#include "store/views/StoreReleaseParts.h"
#include "store/views/StoreReleaseView.h"

#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QVBoxLayout>

namespace {
QWidget *standInPage(const QString &line) {
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(22, 8, 22, 22);
    auto *label = new VeskLabel(line, 13, QFont::Normal, VeskColor::inkSecondary);
    label->setWrap(true);
    column->addWidget(label);
    column->addStretch(1);
    return page;
}
} // namespace

void StoreSignalRelay::connect(QObject *sender, const char *signal, QObject *context, std::function<void()> fn) {
    auto *relay = new StoreSignalRelay(context, std::move(fn));
    QObject::connect(sender, signal, relay, SLOT(fire()));
}

void StoreSignalRelay::fire() {
    if (m_fn) m_fn();
}

StorePlanPanelStandIn::StorePlanPanelStandIn(QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(12);
    auto *line = new VeskLabel(tr("적용할 변경을 모아 보여 주는 곳입니다."), 13, QFont::Normal, VeskColor::inkSecondary);
    line->setWrap(true);
    column->addWidget(line);
    auto *close = new VeskOutlineButton(tr("닫기"), false, 30);
    QObject::connect(close, &QAbstractButton::clicked, this, &StorePlanPanelStandIn::closeRequested);
    column->addWidget(close, 0, Qt::AlignRight);
}

// ---- The factory points ---------------------------------------------------------------------

QWidget *StoreReleaseView::makeTextSection() {
    return standInPage(tr("언어별 · 항목별 문구를 고치는 곳입니다."));
}

QWidget *StoreReleaseView::makeScreenshotsSection() {
    return standInPage(tr("언어와 기기별 스크린샷을 담고 순서를 바꾸는 곳입니다."));
}

QWidget *StoreReleaseView::makeTestFlightSection() {
    return standInPage(tr("TestFlight 빌드와 테스터를 관리하는 곳입니다."));
}

// The panel must have the signals closeRequested() and discardAllRequested().
QWidget *StoreReleaseView::makePlanPanel() { return new StorePlanPanelStandIn; }
