#include "feedback/views/FeedbackFormattingToolbar.h"

#include "feedback/views/FeedbackTextView.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>

#include <cmath>

namespace {
// A shortcut as this desktop writes it: "⌘B" on the Mac, "Ctrl+B" elsewhere.
QString keys(QKeySequence::StandardKey key) { return QKeySequence(key).toString(QKeySequence::NativeText); }
} // namespace

FeedbackToolbarIcon::FeedbackToolbarIcon(const QString &symbol, const QString &help, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol) {
    setToolTip(help);
    setAccessibleName(help);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // The symbols grow with the text beside them, and the box with its symbol.
    VeskStyle::follow(this, [this] { setFixedSize(sizeHint()); });
}

QSize FeedbackToolbarIcon::sizeHint() const { return {VeskTextScale::scaledHeight(28), VeskTextScale::scaledHeight(24)}; }

void FeedbackToolbarIcon::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    update();
}

void FeedbackToolbarIcon::setIdleColor(VeskColor color) {
    m_idle = color;
    update();
}

void FeedbackToolbarIcon::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_active)
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()), 6), VeskPalette::accentSoft(), Qt::transparent);
    QColor color = m_active ? VeskPalette::accent() : VeskPalette::resolve(m_idle);
    if (!isEnabled())
        color.setAlphaF(0.35f);
    const double side = 13 * VeskTextScale::factor();
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    VeskSymbol::paint(painter, m_symbol, box, color, QFont::Medium);
}

FeedbackPresetButton::FeedbackPresetButton(FeedbackEditorController::ImageSize size, QWidget *parent)
    : QAbstractButton(parent), m_size(size) {
    setText(FeedbackEditorController::title(size));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    VeskStyle::follow(this);
}

void FeedbackPresetButton::setCurrent(bool current) {
    if (m_current == current)
        return;
    m_current = current;
    updateGeometry();
    update();
}

QSize FeedbackPresetButton::sizeHint() const {
    const QFontMetricsF metrics(VeskFont::scaled(11.5, m_current ? QFont::DemiBold : QFont::Normal));
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 14)),
            std::max(VeskTextScale::scaledHeight(24), int(std::ceil(metrics.height())) + 6)};
}

void FeedbackPresetButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_current)
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()), 6), VeskPalette::accentSoft(), Qt::transparent);
    painter.setFont(VeskFont::scaled(11.5, m_current ? QFont::DemiBold : QFont::Normal));
    painter.setPen(m_current ? VeskPalette::accent() : VeskPalette::inkSecondary());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

FeedbackFormattingToolbar::FeedbackFormattingToolbar(FeedbackEditorController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *row = new QHBoxLayout(this);
    // Room above and below the buttons, so at a large text size they never meet the row's edges.
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(2);
    // Every text command goes to the text view there is now; without one a button does nothing.
    auto onView = [this](auto command) {
        return [this, command] {
            if (FeedbackTextView *view = m_controller.textView())
                command(*view);
        };
    };
    using Trait = FeedbackTextView::Trait;
    using Style = FeedbackTextView::Style;
    addIcon(QStringLiteral("bold"), tr("굵게 (%1)").arg(keys(QKeySequence::Bold)), onView([](FeedbackTextView &v) { v.toggleFontTrait(Trait::bold); }));
    addIcon(QStringLiteral("italic"), tr("기울임 (%1)").arg(keys(QKeySequence::Italic)), onView([](FeedbackTextView &v) { v.toggleFontTrait(Trait::italic); }));
    addIcon(QStringLiteral("underline"), tr("밑줄 (%1)").arg(keys(QKeySequence::Underline)), onView([](FeedbackTextView &v) { v.toggleStyle(Style::underline); }));
    addIcon(QStringLiteral("strikethrough"), tr("취소선"), onView([](FeedbackTextView &v) { v.toggleStyle(Style::strikeThrough); }));
    addDivider();
    addIcon(QStringLiteral("list.bullet"), tr("글머리표 목록"), onView([](FeedbackTextView &v) { v.toggleList(false); }));
    addIcon(QStringLiteral("list.number"), tr("번호 목록"), onView([](FeedbackTextView &v) { v.toggleList(true); }));
    addDivider();
    addIcon(QStringLiteral("photo"), tr("이미지 넣기"), [this] { m_controller.pickImages(); });
    addIcon(QStringLiteral("textformat"), tr("서식 지우기"), onView([](FeedbackTextView &v) { v.clearFormatting(); }));
    row->addStretch(1);

    m_sizeBar = new QWidget(this);
    auto *bar = new QHBoxLayout(m_sizeBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(4);
    m_minus = new FeedbackToolbarIcon(QStringLiteral("minus"), tr("이미지 작게"), m_sizeBar);
    connect(m_minus, &QAbstractButton::clicked, this, [this] { m_controller.stepImageWidth(-FeedbackEditorController::widthStep); });
    bar->addWidget(m_minus);
    for (auto size : FeedbackEditorController::allImageSizes()) {
        auto *preset = new FeedbackPresetButton(size, m_sizeBar);
        // The target is worked out again when pressed: the room may have changed meanwhile.
        connect(preset, &QAbstractButton::clicked, this, [this, size] {
            if (FeedbackTextView *view = m_controller.textView())
                view->setSelectedImageWidth(m_controller.targetWidth(size));
        });
        m_presets << preset;
        bar->addWidget(preset);
    }
    m_plus = new FeedbackToolbarIcon(QStringLiteral("plus"), tr("이미지 크게"), m_sizeBar);
    connect(m_plus, &QAbstractButton::clicked, this, [this] { m_controller.stepImageWidth(FeedbackEditorController::widthStep); });
    bar->addWidget(m_plus);
    m_widthLabel = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, m_sizeBar);
    m_widthLabel->setFontSpec(11, QFont::Normal, true);
    m_widthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_widthLabel->setMinimumWidth(42);
    bar->addWidget(m_widthLabel);
    row->addWidget(m_sizeBar);

    connect(&m_controller, &FeedbackEditorController::changed, this, &FeedbackFormattingToolbar::refresh);
    refresh();
}

QString FeedbackFormattingToolbar::widthText(double width) { return tr("%1pt").arg(qint64(width)); }

FeedbackToolbarIcon *FeedbackFormattingToolbar::addIcon(const QString &symbol, const QString &help, std::function<void()> action) {
    auto *icon = new FeedbackToolbarIcon(symbol, help, this);
    connect(icon, &QAbstractButton::clicked, this, std::move(action));
    layout()->addWidget(icon);
    m_icons.insert(symbol, icon);
    return icon;
}

void FeedbackFormattingToolbar::addDivider() {
    auto *holder = new QWidget(this);
    auto *line = new QWidget(holder);
    line->setAutoFillBackground(true);
    VeskStyle::follow(line, [holder, line] {
        holder->setFixedSize(13, VeskTextScale::scaledHeight(16));
        line->setGeometry(6, 0, 1, holder->height());
        QPalette p = line->palette();
        p.setColor(QPalette::Window, VeskPalette::hairlineStrong());
        line->setPalette(p);
    });
    layout()->addWidget(holder);
}

void FeedbackFormattingToolbar::refresh() {
    m_icons.value(QStringLiteral("bold"))->setActive(m_controller.isBold());
    m_icons.value(QStringLiteral("italic"))->setActive(m_controller.isItalic());
    m_icons.value(QStringLiteral("underline"))->setActive(m_controller.isUnderlined());
    m_icons.value(QStringLiteral("strikethrough"))->setActive(m_controller.isStruck());
    const auto width = m_controller.selectedImageWidth();
    m_sizeBar->setVisible(width.has_value());
    if (!width)
        return;
    const double max = m_controller.maxImageWidth();
    m_minus->setEnabled(*width > 60);
    m_plus->setEnabled(*width < max);
    for (FeedbackPresetButton *preset : std::as_const(m_presets))
        preset->setCurrent(std::abs(m_controller.targetWidth(preset->size()) - *width) < 1);
    m_widthLabel->setText(widthText(*width));
}
