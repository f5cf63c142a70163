#include "testflight/views/TFGroupParts.h"

#include "ui/FieldLength.h"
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

#include <algorithm>

namespace {
struct TFGroupPartTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreTestFlightSection)
};
} // namespace

QLineEdit *TFGroupParts::field(const QString &placeholder, double points, bool monospaced) {
    auto *edit = new QLineEdit;
    FieldLength::hold(edit, FieldLength::name);
    edit->setPlaceholderText(placeholder);
    // What it asks for is all the field says of itself.
    edit->setAccessibleName(placeholder);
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

TFSplitRow::TFSplitRow(QWidget *leading, QWidget *trailing, int spacing, QWidget *parent)
    : PlacingRow(parent), m_leading(leading), m_trailing(trailing), m_spacing(spacing) {
    leading->setParent(this);
    trailing->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The size a widget takes: its hint, or the least it was told to take where that is more.
QSize TFSplitRow::shownSize(const QWidget *widget) {
    return widget->sizeHint().expandedTo(widget->minimumSize());
}

bool TFSplitRow::stackedAt(int width) const {
    return shownSize(m_leading).width() + m_spacing + shownSize(m_trailing).width() > width;
}

QSize TFSplitRow::sizeHint() const {
    const QSize a = shownSize(m_leading);
    const QSize b = shownSize(m_trailing);
    return {a.width() + m_spacing + b.width(), std::max(a.height(), b.height())};
}

QSize TFSplitRow::minimumSizeHint() const {
    const QSize a = shownSize(m_leading);
    const QSize b = shownSize(m_trailing);
    return {std::max(a.width(), b.width()), heightForWidth(std::max(a.width(), b.width()))};
}

int TFSplitRow::heightForWidth(int width) const {
    const QSize a = shownSize(m_leading);
    const QSize b = shownSize(m_trailing);
    return stackedAt(width) ? a.height() + m_spacing + b.height() : std::max(a.height(), b.height());
}

void TFSplitRow::place() {
    const QSize a = shownSize(m_leading);
    const QSize b = shownSize(m_trailing);
    if (stackedAt(width())) {
        m_leading->setGeometry(0, 0, std::min(a.width(), width()), a.height());
        m_trailing->setGeometry(0, a.height() + m_spacing, std::min(b.width(), width()), b.height());
        return;
    }
    const int line = std::max(a.height(), b.height());
    m_leading->setGeometry(0, (line - a.height()) / 2, a.width(), a.height());
    m_trailing->setGeometry(width() - b.width(), (line - b.height()) / 2, b.width(), b.height());
}
