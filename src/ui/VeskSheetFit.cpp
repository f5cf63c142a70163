#include "ui/VeskSheetFit.h"

#include "ui/VeskFitScroll.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// What a window's frame and title bar take from the screen's height.
constexpr int frameRoom = 48;
} // namespace

VeskSheetFit::VeskSheetFit(QWidget *sheet, int width, int designHeight, VeskFitScroll *body)
    : QObject(sheet), m_sheet(sheet), m_designHeight(designHeight), m_body(body) {
    sheet->setFixedWidth(width);
    sheet->installEventFilter(this);
    fit();
}

void VeskSheetFit::setBody(VeskFitScroll *body) {
    if (m_body && m_body != body)
        m_body->setCap(QWIDGETSIZE_MAX);
    m_body = body;
    fit();
}

void VeskSheetFit::fit() {
    QLayout *layout = m_sheet->layout();
    if (!layout)
        return;
    layout->activate();
    const int width = m_sheet->width();
    const auto asked = [layout, width] {
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    };
    // What the sheet would ask for with its whole body shown.
    int whole = asked();
    if (m_body)
        whole += m_body->contentHeight() - m_body->sizeHint().height();
    const QScreen *screen = m_sheet->screen();
    const int room = screen ? screen->availableGeometry().height() - frameRoom : QWIDGETSIZE_MAX;
    const int height = std::min(std::max({whole, m_designHeight, layout->totalMinimumSize().height()}), room);
    // Past the room the body gives up what is missing and scrolls: the sheet's own ask is then
    // the height it gets.
    if (m_body)
        m_body->setCap(whole > height ? std::max(0, m_body->contentHeight() - (whole - height)) : QWIDGETSIZE_MAX);
    if (m_sheet->minimumHeight() != height || m_sheet->maximumHeight() != height)
        m_sheet->setFixedHeight(height);
}

bool VeskSheetFit::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_sheet && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show ||
                               event->type() == QEvent::ScreenChangeInternal))
        fit();
    return QObject::eventFilter(watched, event);
}
