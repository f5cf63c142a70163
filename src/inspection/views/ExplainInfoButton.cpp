#include "inspection/views/ExplainInfoButton.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPressable.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace {

VeskLabel *explanationText(const QString &text, double points, QFont::Weight weight, VeskTint color) {
    auto *label = new VeskLabel(text, points, weight, color);
    label->setWrap(true);
    return label;
}

// A rounded fill behind a block of the popover (the value block, the caution).
class ExplanationBlock : public QWidget {
public:
    ExplanationBlock(VeskTint fill, double opacity) : m_fill(fill), m_opacity(opacity) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(VeskStyle::rounded(rect(), 6), m_fill.resolve(m_opacity));
    }

private:
    VeskTint m_fill;
    double m_opacity;
};

// Pins a small painted symbol to the first text line of a row.
class ExplanationMark : public QWidget {
public:
    ExplanationMark(QString symbol, double points, VeskTint color)
        : m_symbol(std::move(symbol)), m_points(points), m_color(color) {
        VeskStyle::follow(this, [this] {
            const int side = int(std::ceil(m_points * VeskTextScale::factor() * 1.2));
            setFixedSize(side, side);
        });
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const double side = m_points * VeskTextScale::factor();
        VeskSymbol::paint(painter, m_symbol, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                          m_color.resolve());
    }

private:
    QString m_symbol;
    double m_points;
    VeskTint m_color;
};

QWidget *cautionBlock(const QString &text) {
    auto *box = new ExplanationBlock(VeskColor::warn, 0.10);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(new ExplanationMark(QStringLiteral("exclamationmark.triangle.fill"), 11, VeskColor::warn), 0,
                      Qt::AlignTop);
    layout->addWidget(explanationText(text, 12, QFont::Normal, VeskColor::warn), 1);
    return box;
}

QWidget *valueBlock(const QString &value) {
    auto *box = new ExplanationBlock(VeskColor::sunken, 1);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    layout->addWidget(new VeskLabel(QCoreApplication::translate("InspectionExplanationView", "이 산출물"), 10.5,
                                    QFont::DemiBold, VeskColor::inkTertiary));
    auto *text = new VeskSelectableText(value, 12, QFont::Normal, VeskColor::ink);
    text->setFontSpec(12, QFont::Normal, true);
    text->setWordWrap(true);
    layout->addWidget(text);
    return box;
}

} // namespace

// ---- InspectionExplanationView

InspectionExplanationView::Bullet InspectionExplanationView::bulletRow(const QString &text, double points) {
    return {new VeskLabel(QStringLiteral("•"), points, QFont::Normal, VeskColor::inkTertiary),
            explanationText(text, points, QFont::Normal, VeskColor::inkSecondary)};
}

InspectionExplanationView::InspectionExplanationView(const InspectionExplanation &explanation,
                                                     const std::optional<QString> &value, QWidget *parent)
    : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    auto *header = new QVBoxLayout;
    header->setSpacing(3);
    header->addWidget(explanationText(explanation.title, 14, QFont::DemiBold, VeskColor::ink));
    if (explanation.code && *explanation.code != explanation.title) {
        // Identifiers such as NSLocationWhenInUseUsageDescription have no blank to break at, so the
        // code wraps anywhere (the kit's selectable text breaks at word boundaries only).
        auto *code = new VeskLabel(*explanation.code, 11, QFont::Normal, VeskColor::inkTertiary);
        code->setFontSpec(11, QFont::Normal, true);
        code->setWrap(true);
        code->setObjectName(QStringLiteral("explanationCode"));
        header->addWidget(code);
    }
    column->addLayout(header);
    if (value && !value->isEmpty()) {
        QWidget *block = valueBlock(*value);
        block->setObjectName(QStringLiteral("explanationValue"));
        column->addWidget(block);
    }
    column->addWidget(explanationText(explanation.summary, 12.5, QFont::Normal, VeskColor::ink));
    if (!explanation.details.isEmpty()) {
        auto *details = new QVBoxLayout;
        details->setSpacing(5);
        for (const QString &line : explanation.details) {
            auto *row = new QWidget;
            row->setObjectName(QStringLiteral("explanationDetail"));
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(6);
            const Bullet parts = bulletRow(line);
            layout->addWidget(parts.bullet, 0, Qt::AlignTop);
            layout->addWidget(parts.text, 1);
            details->addWidget(row);
        }
        column->addLayout(details);
    }
    if (explanation.caution) {
        QWidget *caution = cautionBlock(*explanation.caution);
        caution->setObjectName(QStringLiteral("explanationCaution"));
        column->addWidget(caution);
    }
    setFixedWidth(columnWidth);
}

// ---- ExplanationPopover

ExplanationPopover::ExplanationPopover(QWidget *anchor, const InspectionExplanation &explanation,
                                       const std::optional<QString> &value)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    VeskAccessible::setRole(this, QAccessible::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // The press that closes the popover is not replayed, so pressing its anchor again closes it
    // instead of opening it anew.
    setAttribute(Qt::WA_NoMouseReplay);
    setObjectName(QStringLiteral("ExplanationPopover"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, arrowHeight + 1, 1, 1);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_content = new InspectionExplanationView(explanation, value);
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll);
    // For a screen reader the popover is a dialog named by its title and described by the rest
    // of its text, which it reads when the focus goes in; the arrows scroll a long one.
    QStringList said;
    if (value && !value->isEmpty())
        said << QCoreApplication::translate("InspectionExplanationView", "이 산출물") + QStringLiteral(": ") + *value;
    said << explanation.summary;
    said << explanation.details;
    if (explanation.caution)
        said << *explanation.caution;
    setAccessibleName(explanation.title);
    setAccessibleDescription(said.join(QLatin1Char('\n')));
    setFocusPolicy(Qt::StrongFocus);
    m_scroll->setFocusPolicy(Qt::NoFocus);
}

void ExplanationPopover::keyPressEvent(QKeyEvent *event) {
    static const QHash<int, QAbstractSlider::SliderAction> scrolls{
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
    };
    if (const auto scroll = scrolls.constFind(event->key()); scroll != scrolls.constEnd())
        m_scroll->verticalScrollBar()->triggerAction(*scroll);
    else
        QFrame::keyPressEvent(event);
}

bool ExplanationPopover::focusNextPrevChild(bool) {
    // Only text, nothing to move to: Tab and Shift+Tab keep the keys here and a screen reader
    // hears the explanation again, as when the keys first came, rather than nothing at all.
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    return true;
}

void ExplanationPopover::place(QWidget *anchor, const QRect &area) {
    m_content->adjustSize();
    const int contentHeight = m_content->hasHeightForWidth() ? m_content->heightForWidth(InspectionExplanationView::columnWidth)
                                                             : m_content->sizeHint().height();
    const int shown = std::min(maximumHeight, contentHeight);
    // Past the cap the scroll bar takes its own width beside the 380-point column.
    const int bar = contentHeight > maximumHeight ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    resize(InspectionExplanationView::columnWidth + bar + 2, shown + arrowHeight + 2);
    const QPoint anchorBottom = anchor->mapToGlobal(QPoint(area.center().x(), area.bottom() + 1));
    QPoint at(anchorBottom.x() - width() / 2, anchorBottom.y());
    if (const QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    }
    move(at);
    // The arrow keeps pointing at the anchor when the body had to move aside; it stays clear of
    // the rounded corners.
    m_arrowX = std::clamp(double(anchorBottom.x() - at.x()), 14.0, double(width()) - 14.0);
}

ExplanationPopover *ExplanationPopover::open(QWidget *anchor, const InspectionExplanation &explanation,
                                             const std::optional<QString> &value, std::optional<QRect> area) {
    auto *popover = new ExplanationPopover(anchor, explanation, value);
    popover->place(anchor, area.value_or(anchor->rect()));
    popover->show();
    // The keys go in, so a screen reader reads it; when it closes Qt gives them back to the
    // anchor, which had them.
    popover->setFocus(Qt::PopupFocusReason);
    VeskAccessible::setOpenedPopup(anchor, popover);
    return popover;
}

void ExplanationPopover::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, arrowHeight + 0.5, -0.5, -0.5);
    QPainterPath shape = VeskStyle::rounded(body, 10);
    QPainterPath arrow;
    arrow.moveTo(m_arrowX - arrowHeight, body.top() + 1);
    arrow.lineTo(m_arrowX, 0.5);
    arrow.lineTo(m_arrowX + arrowHeight, body.top() + 1);
    arrow.closeSubpath();
    shape = shape.united(arrow);
    VeskStyle::fillAndStroke(painter, shape, VeskPalette::surface(), VeskPalette::hairline());
}

// ---- ExplainsModifier

ExplainsModifier::ExplainsModifier(QWidget *target, InspectionExplanation explanation, std::optional<QString> value)
    : QObject(target), m_target(target), m_explanation(std::move(explanation)), m_value(std::move(value)) {
    setObjectName(QStringLiteral("ExplainsModifier"));
    target->setCursor(Qt::PointingHandCursor);
    target->setToolTip(tr("눌러서 설명 보기"));
    target->installEventFilter(this);
    const auto *label = qobject_cast<const ExplainableLabel *>(target);
    const QString name = label ? label->text() : !target->accessibleName().isEmpty() ? target->accessibleName() : m_explanation.title;
    m_pressable = VeskPressable::apply(target, name, [this] { toggle(); });
}

ExplainsModifier::~ExplainsModifier() { delete m_pressable; }

ExplainsModifier *ExplainsModifier::apply(QWidget *target, const std::optional<InspectionExplanation> &explanation,
                                          const std::optional<QString> &value) {
    if (!target || !explanation)
        return nullptr;
    return new ExplainsModifier(target, *explanation, value);
}

ExplainsModifier *ExplainsModifier::of(const QWidget *target) {
    return target ? target->findChild<ExplainsModifier *>(QStringLiteral("ExplainsModifier"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void ExplainsModifier::toggle() {
    if (isPresented()) {
        m_popover->close();
        return;
    }
    // Rebuilt on each opening so it follows the text size and theme of the moment.
    std::optional<QRect> area;
    if (const auto *label = qobject_cast<const ExplainableLabel *>(m_target))
        area = label->textRect();
    m_popover = ExplanationPopover::open(m_target, m_explanation, m_value, area);
}

bool ExplainsModifier::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_target)
        return false;
    // A click is a press and a release inside the frame; a press that only closed the popover
    // never arrives here, so its release does not open it again.
    if (event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressed = true;
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_pressed) {
            m_pressed = false;
            if (m_target->rect().contains(mouse->position().toPoint()))
                toggle();
            return true;
        }
    }
    return false;
}

// ---- ExplainableLabel

ExplainableLabel::ExplainableLabel(const QString &text, const std::optional<InspectionExplanation> &explanation,
                                   const std::optional<QString> &value, double points, QFont::Weight weight,
                                   VeskTint color, bool monospaced, QWidget *parent)
    : QWidget(parent), m_text(text), m_hasExplanation(explanation.has_value()), m_points(points), m_weight(weight),
      m_color(color), m_monospaced(monospaced), m_document(new QTextDocument(this)) {
    m_document->setDocumentMargin(0);
    QTextOption option = m_document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document->setDefaultTextOption(option);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    ExplainsModifier::apply(this, explanation, value);
    VeskStyle::follow(this, [this] { rebuild(); });
}

ExplainableLabel::~ExplainableLabel() = default;

void ExplainableLabel::rebuild() {
    m_document->clear();
    const QFont font = VeskFont::scaled(m_points, m_weight, m_monospaced);
    m_document->setDefaultFont(font);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(m_color.resolve());
    if (m_hasExplanation) {
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        format.setUnderlineColor(VeskPalette::inkTertiary());
    }
    QTextCursor cursor(m_document);
    cursor.insertText(m_text, format);
    updateGeometry();
    update();
}

bool ExplainableLabel::isUnderlined() const {
    const QTextBlock block = m_document->firstBlock();
    const auto fragment = block.begin();
    return !fragment.atEnd() && fragment.fragment().charFormat().underlineStyle() == QTextCharFormat::DotLine;
}

QRect ExplainableLabel::textRect() const {
    const QRect area = contentsRect();
    m_document->setTextWidth(area.width());
    const QSizeF size = m_document->size();
    return {area.topLeft(), QSize(std::min(area.width(), int(std::ceil(m_document->idealWidth()))),
                                  std::min(area.height(), int(std::ceil(size.height()))))};
}

int ExplainableLabel::textWidthFor(int width) const {
    const QMargins m = contentsMargins();
    return std::max(1, width - m.left() - m.right());
}

int ExplainableLabel::heightForWidth(int width) const {
    m_document->setTextWidth(textWidthFor(width));
    const QMargins m = contentsMargins();
    return int(std::ceil(m_document->size().height())) + m.top() + m.bottom();
}

QSize ExplainableLabel::sizeHint() const {
    m_document->setTextWidth(-1);
    const QMargins m = contentsMargins();
    const int width = int(std::ceil(m_document->idealWidth())) + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize ExplainableLabel::minimumSizeHint() const {
    const QFontMetrics metrics(VeskFont::scaled(m_points, m_weight, m_monospaced));
    const QMargins m = contentsMargins();
    return {metrics.averageCharWidth() * 2 + m.left() + m.right(), metrics.height() + m.top() + m.bottom()};
}

void ExplainableLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = contentsRect();
    m_document->setTextWidth(area.width());
    painter.translate(area.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color.resolve());
    m_document->documentLayout()->draw(&painter, context);
}

// ---- ExplainInfoButton

ExplainInfoButton::ExplainInfoButton(InspectionExplanation explanation, QWidget *parent)
    : QAbstractButton(parent), m_explanation(std::move(explanation)) {
    setToolTip(tr("설명 보기"));
    setAccessibleName(m_explanation.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, &ExplainInfoButton::toggle);
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

QSize ExplainInfoButton::sizeHint() const {
    const int side = int(std::ceil(12 * VeskTextScale::factor() * 1.3));
    return {side, side};
}

void ExplainInfoButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double side = 12 * VeskTextScale::factor();
    const QRectF symbol((width() - side) / 2, (height() - side) / 2, side, side);
    VeskSymbol::paint(painter, QStringLiteral("info.circle"), symbol, hasFocus() ? VeskPalette::accent() : VeskPalette::inkTertiary());
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(VeskPalette::accent(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

void ExplainInfoButton::toggle() {
    if (isPresented()) {
        m_popover->close();
        return;
    }
    m_popover = ExplanationPopover::open(this, m_explanation, std::nullopt);
}

VeskKeyValueRow *explainedKeyValueRow(const QString &key, const QString &value, std::optional<FindingTone> tone,
                                      bool monospaced, double keyWidth,
                                      const std::optional<InspectionExplanation> &explanation) {
    auto *label = new ExplainableLabel(key, explanation, value, 12, QFont::Normal, VeskColor::inkSecondary);
    return new VeskKeyValueRow(key, value, tone, monospaced, keyWidth, label);
}
