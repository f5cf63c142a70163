#include "testflight/views/TFGroupParts.h"

#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
struct TFGroupPartTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreTestFlightSection)
};
} // namespace

QLineEdit *TFGroupParts::field(const QString &placeholder, double points, bool monospaced) {
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    VeskStyle::follow(edit, [edit, points, monospaced] { edit->setFont(VeskFont::scaled(points, QFont::Normal, monospaced)); });
    return edit;
}

QWidget *TFGroupParts::framed(QLineEdit *field) { return new VeskFieldChrome(field); }

QCheckBox *TFGroupParts::checkBox(const QString &text, double points, VeskColor color) {
    auto *box = new QCheckBox(text);
    VeskStyle::follow(box, [box, points, color] {
        box->setFont(VeskFont::scaled(points));
        VeskStyle::setTextColor(box, VeskPalette::resolve(color));
    });
    return box;
}

VeskTag *TFGroupParts::kindTag(bool isInternal) {
    return isInternal ? new VeskTag(TFGroupPartTexts::tr("내부"), VeskColor::inkSecondary)
                      : new VeskTag(TFGroupPartTexts::tr("외부"), VeskColor::accent);
}

void TFGroupParts::copyText(const QString &text) {
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

TFHairline::TFHairline(Qt::Orientation orientation, QWidget *parent) : QWidget(parent) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    VeskStyle::follow(this);
}

void TFHairline::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::hairline());
}

TFCappedScroll::TFCappedScroll(QWidget *content, int cap, QWidget *parent) : QScrollArea(parent), m_cap(cap) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

QSize TFCappedScroll::sizeHint() const {
    const QSize content = widget()->sizeHint();
    return {content.width(), std::min(content.height(), m_cap)};
}

QSize TFCappedScroll::minimumSizeHint() const { return {0, sizeHint().height()}; }

bool TFCappedScroll::eventFilter(QObject *watched, QEvent *event) {
    // The content grew or shrank (rows came or went, the text size changed): so does the area.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
