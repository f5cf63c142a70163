#include "ui/VeskForm.h"

#include "kit/KitText.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

// ---- FormRow

namespace {
bool isInput(const QWidget *widget) {
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget);
}

} // namespace

void nameFieldByLabel(QWidget *content, const QString &label) {
    if (!content)
        return;
    QWidget *field = isInput(content) ? content : nullptr;
    if (!field) {
        const QList<QWidget *> inside = content->findChildren<QWidget *>();
        for (QWidget *each : inside) {
            // A picker's or a number box's own line edit is the picker's.
            const bool inner = qobject_cast<QLineEdit *>(each) && (qobject_cast<QComboBox *>(each->parentWidget()) ||
                                                                   qobject_cast<QAbstractSpinBox *>(each->parentWidget()));
            if (!isInput(each) || inner)
                continue;
            if (field)
                return; // more than one: the screen names them
            field = each;
        }
    }
    if (field && field->accessibleName().isEmpty())
        field->setAccessibleName(label);
}

FormRow::FormRow(const QString &label, QWidget *content, bool showsDivider, bool isRequired, Qt::Alignment alignment,
                 double labelTopInset, QWidget *parent)
    : QWidget(parent), m_content(content), m_showsDivider(showsDivider) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8 + (showsDivider ? 1 : 0));
    row->setSpacing(12);
    m_label = new VeskLabel(label, 12, isRequired ? QFont::Bold : QFont::Medium,
                            isRequired ? VeskColor::bad : VeskColor::inkSecondary, this);
    m_label->setWrap(true);
    m_label->setMaxLines(2);
    const bool top = alignment & Qt::AlignTop;
    m_label->setAlignment(Qt::AlignLeft | (top ? Qt::AlignTop : Qt::AlignVCenter));
    if (top)
        m_label->setContentsMargins(0, int(std::round(labelTopInset)), 0, 0);
    row->addWidget(m_label, 0, Qt::AlignLeft | (top ? Qt::AlignTop : Qt::AlignVCenter));
    if (content) {
        nameFieldByLabel(content, label);
        content->setParent(this);
        const bool fixedWidth = content->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ||
                                content->maximumWidth() < QWIDGETSIZE_MAX;
        // A fixed-width control (a picker) sits at the leading edge; the rest of the row stays empty.
        row->addWidget(content, fixedWidth ? 0 : 1, fixedWidth ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
        if (fixedWidth)
            row->addStretch(1);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The label column is 128 points of text, so a label keeps its two lines at every text size.
    VeskStyle::follow(this, [this] { m_label->setFixedWidth(VeskTextScale::scaledHeight(128)); });
}

void FormRow::paintEvent(QPaintEvent *) {
    if (!m_showsDivider)
        return;
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), VeskPalette::hairline());
}

// ---- PickerChrome

PickerChrome::PickerChrome(QComboBox *picker, std::optional<int> maxWidth, std::optional<VeskTint> borderColor,
                           QWidget *parent)
    : QWidget(parent), m_picker(picker), m_border(std::move(borderColor)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(0);
    row->addWidget(picker);
    picker->setFrame(false);
    if (maxWidth) {
        setMaximumWidth(*maxWidth);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    VeskStyle::follow(this, [this] {
        m_picker->setFont(VeskFont::scaled(12.5));
        // The chrome draws the frame; the picker shows only its text and arrow on it.
        const auto css = [](const QColor &c) { return c.name(QColor::HexArgb); };
        // Room at the trailing edge for the chevrons, which grow with the text.
        const int arrows = int(std::ceil(VeskSymbol::sideFor(12))) + 6;
        m_picker->setStyleSheet(
            QStringLiteral("QComboBox { background: transparent; border: none; color: %1; padding: 1px %7px 1px 2px; }"
                           "QComboBox:disabled { color: %2; }"
                           "QComboBox::drop-down { border: none; width: %8px; }"
                           "QComboBox::down-arrow { image: none; width: 0; height: 0; }"
                           "QComboBox QAbstractItemView { background: %3; color: %1; selection-background-color: %4;"
                           " selection-color: %5; border: 1px solid %6; }")
                .arg(css(VeskPalette::ink()), css(VeskPalette::inkTertiary()), css(VeskPalette::surface()),
                     css(VeskPalette::accent()), css(VeskPalette::onAccent()), css(VeskPalette::hairlineStrong()))
                .arg(arrows)
                .arg(arrows - 2));
    });
}

void PickerChrome::setBorderColor(std::optional<VeskTint> color) {
    m_border = std::move(color);
    update();
}

void PickerChrome::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double width = m_border ? 1.5 : 1.0;
    const QRectF body = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(body, 8), VeskPalette::canvas(),
                             m_border ? m_border->resolve() : VeskPalette::hairlineStrong(), width);
    // The menu's up-and-down chevrons at the trailing edge.
    const double side = std::min(VeskSymbol::sideFor(12), body.height() - 2);
    const QRectF arrows(m_picker->geometry().right() - 4 - side, body.center().y() - side / 2, side, side);
    painter.setOpacity(m_picker->isEnabled() ? 1.0 : 0.4);
    VeskSymbol::paint(painter, QStringLiteral("chevron.up.chevron.down"), arrows, VeskPalette::inkSecondary(),
                      QFont::DemiBold);
}

// ---- FileInputField

// A click is a press and a release both on the area, as on any button: a release alone (the end
// of a click that closed a menu opened beside it, or began on a widget remade under the pointer)
// opens nothing. What it holds lays itself out as in any widget: the button's own size policy
// and palette roles would change how its rows stand and grow.
VeskClickField::VeskClickField(std::function<void()> onClick, QWidget *parent, Look look)
    : QAbstractButton(parent), m_look(look) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(onClick)] {
        if (action) action();
    });
    VeskStyle::follow(this);
}

void VeskClickField::setFill(VeskTint fill, double radius) {
    m_fill = fill;
    m_radius = radius;
    update();
}

void VeskClickField::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = m_look == Look::field ? 8 : m_radius;
    if (m_look == Look::field) {
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(body, radius), VeskPalette::canvas(),
                                 VeskPalette::hairlineStrong());
    } else if (m_fill && m_radius <= 0) {
        painter.fillRect(rect(), m_fill->resolve());
    } else if (m_fill) {
        painter.fillPath(VeskStyle::rounded(body, m_radius), m_fill->resolve());
    }
    if (hasFocus()) {
        painter.setPen(QPen(VeskPalette::resolve(VeskColor::accent, 0.5), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(VeskStyle::rounded(body.adjusted(1, 1, -1, -1), std::max(2.0, radius - 1)));
    }
}

FileInputField::FileInputField(const QString &text, bool isPlaceholder, QWidget *parent)
    : QWidget(parent), m_placeholder(isPlaceholder) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_field = new VeskClickField([this] { emit activated(); }, this);
    // The button beside it does the same and takes the keyboard: one stop of Tab, not two.
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setAccessibleName(text);
    auto *fieldLayout = new QHBoxLayout(m_field);
    fieldLayout->setContentsMargins(10, 7, 10, 7);
    m_text = new VeskLabel(text, 12.5, QFont::Normal, isPlaceholder ? VeskColor::inkTertiary : VeskColor::ink, m_field);
    m_text->setElide(Qt::ElideMiddle);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Cut in its middle, a path or a prompt is read whole in the tooltip.
    m_field->setToolTip(text.toHtmlEscaped());
    fieldLayout->addWidget(m_text);
    row->addWidget(m_field, 1);
    auto *button = new VeskOutlineButton(QCoreApplication::translate("FileInputField", "찾아보기…"), false, 28, this);
    connect(button, &QAbstractButton::clicked, this, &FileInputField::activated);
    m_button = button;
    // The button holds the keys: it says which file the field holds, or asks for one.
    button->setAccessibleDescription(text);
    row->addWidget(button);
    setAcceptDrops(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FileInputField::setText(const QString &text, bool isPlaceholder) {
    m_placeholder = isPlaceholder;
    m_text->setText(text);
    m_field->setToolTip(text.toHtmlEscaped());
    m_field->setAccessibleName(text);
    m_button->setAccessibleDescription(text);
    m_text->setColor(isPlaceholder ? VeskColor::inkTertiary : VeskColor::ink);
}

QString FileInputField::text() const {
    return m_text->text();
}

// ---- MetaCell

MetaCell::MetaCell(const QString &label, const QString &value, bool monospaced, bool isRequired,
                   std::optional<VeskTint> valueColor, std::optional<int> lineLimit, QWidget *parent)
    : QWidget(parent), m_missing(isRequired && value.startsWith(QChar(0x2014))) {
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addWidget(new VeskLabel(label, 11, m_missing ? QFont::DemiBold : QFont::Medium,
                                   m_missing ? VeskColor::bad : VeskColor::inkSecondary, this));
    m_box = new QWidget(this);
    auto *boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(10, 8, 10, 8);
    VeskTint color = valueColor ? *valueColor : VeskTint(VeskColor::inkSecondary);
    if (m_missing)
        color = VeskColor::bad;
    const QString shown = m_missing ? QCoreApplication::translate("MetaCell", "— (필수)") : value;
    m_value = new VeskSelectableText(shown, monospaced ? 12.5 : 13, QFont::Normal, color, m_box);
    if (monospaced)
        m_value->setFontSpec(12.5, QFont::Normal, true);
    if (lineLimit)
        m_value->setMaxLines(*lineLimit);
    boxLayout->addWidget(m_value);
    stack->addWidget(m_box);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

QString MetaCell::shownValue() const {
    return m_value->text();
}

void MetaCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF box = QRectF(m_box->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(box, 6), VeskPalette::resolve(VeskColor::sunken, 0.7),
                             m_missing ? VeskPalette::resolve(VeskColor::bad, 0.7) : QColor(Qt::transparent));
}

// ---- FocusHighlight

FocusHighlight::FocusHighlight(QWidget *target) : QWidget(target->window()), m_target(target) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    VeskStyle::markLayer(this);
    setAttribute(Qt::WA_TranslucentBackground);
    m_fade.setDuration(250);
    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        update();
    });
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        if (!m_active)
            hide();
    });
    // The ring reaches 4 points beyond the field, past its parent's edges: it lives on the window
    // and follows the field whenever the field or any of its ancestors moves or resizes.
    for (QWidget *w = target; w && w != parentWidget(); w = w->parentWidget())
        w->installEventFilter(this);
    hide();
    VeskStyle::follow(this);
}

void FocusHighlight::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    m_fade.stop();
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(active ? 1.0 : 0.0);
    if (active) {
        follow();
        show();
        raise();
    }
    m_fade.start();
}

void FocusHighlight::follow() {
    if (!m_target)
        return;
    // The ring (line width 2) lies 4 points outside the field on every side.
    const QPoint origin = m_target->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(origin, m_target->size()).adjusted(-5, -5, 5, 5));
}

bool FocusHighlight::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        follow();
    } else if (watched == m_target && event->type() == QEvent::Hide) {
        hide();
    } else if (watched == m_target && event->type() == QEvent::Show && m_active) {
        follow();
        show();
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void FocusHighlight::paintEvent(QPaintEvent *) {
    if (m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(QPen(VeskPalette::bad(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(VeskStyle::rounded(QRectF(rect()).adjusted(1, 1, -1, -1), 8));
}

// ---- codeTokenText

QString codeTokenText(const QString &text, double points) {
    const QFont plain = VeskFont::scaled(points);
    const QFont code = VeskFont::scaled(points - 0.5, QFont::Normal, true);
    QString html;
    for (const KitText::TextRun &run : KitText::codeTokenRuns(text)) {
        const QFont &font = run.isCode ? code : plain;
        // Escaped: the sentence may come from a server or a file.
        const QString escaped = run.text.toHtmlEscaped();
        html += QStringLiteral("<span style=\"font-family:'%1'; font-size:%2pt;\">%3</span>")
                    .arg(font.family().toHtmlEscaped())
                    .arg(font.pointSizeF(), 0, 'f', 2)
                    .arg(escaped);
    }
    // pre-wrap keeps runs of spaces and still wraps at them.
    return QStringLiteral("<span style=\"white-space:pre-wrap;\">") + html + QStringLiteral("</span>");
}

QLabel *makeCodeTokenLabel(const QString &text, double points, VeskTint color, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
    VeskStyle::follow(label, [label, text, points, color] {
        label->setText(codeTokenText(text, points));
        VeskStyle::setTextColor(label, color.resolve());
    });
    return label;
}
