#include "app/views/ShellStyle.h"

#include "kit/VeskAppearance.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyleOption>

namespace {

// The platform's style draws a toolbar's overflow arrow from a PNG, which every toolbar reads
// when it is made; the first PNG read loads every image-format plugin there is (TIFF, WebP,
// MNG… with their libraries), all before the window's first frame.
class ToolbarArrowStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton)
            return VeskSymbol::icon(QStringLiteral("chevron.right"), VeskPalette::resolve(VeskColor::inkSecondary));
        if (which == SP_ToolBarVerticalExtensionButton)
            return VeskSymbol::icon(QStringLiteral("chevron.down"), VeskPalette::resolve(VeskColor::inkSecondary));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // A wheel turned over a picker while scrolling a pane past it chose another value (the
    // device pane's platform became macOS); pickers change only when opened or typed into.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_ComboBox_AllowWheelScrolling)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A scroll area is no Tab stop of its own, where it would take the focus without showing it:
    // Tab goes from control to control inside it and it scrolls to the one in focus; Page Up and
    // Page Down still reach it from any of them, and a click in it gives it the keys.
    void polish(QWidget *widget) override {
        QProxyStyle::polish(widget);
        if (qobject_cast<QScrollArea *>(widget) && widget->focusPolicy() == Qt::StrongFocus)
            widget->setFocusPolicy(Qt::ClickFocus);
    }
    using QProxyStyle::polish;

    // The platform style outlines check boxes and radio buttons in a shade darker than the
    // window, which a dark window swallows: there the box is outlined in the kit's strong
    // hairline so an empty or disabled box still shows where it is.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool box = element == PE_IndicatorCheckBox;
        if ((!box && element != PE_IndicatorRadioButton) || !VeskAppearance::isDark())
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        QColor outline = VeskPalette::resolve(VeskColor::hairlineStrong);
        if (!(option->state & State_Enabled))
            outline.setAlphaF(outline.alphaF() * 0.6);
        painter->setPen(QPen(outline, 1));
        const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (box)
            painter->drawRoundedRect(rect, 2, 2);
        else
            painter->drawEllipse(rect);
        painter->restore();
    }
};

} // namespace

namespace ShellStyle {

void installStyle() {
    if (!dynamic_cast<ToolbarArrowStyle *>(QApplication::style()))
        QApplication::setStyle(new ToolbarArrowStyle);
}

QPainterPath rounded(const QRectF &rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath capsule(const QRectF &rect) { return rounded(rect, std::min(rect.width(), rect.height()) / 2); }

QFont font(double points, QFont::Weight weight) {
    return VeskFont::scaled(points, weight);
}

void follow(QWidget *widget, std::function<void()> apply) {
    VeskStyle::follow(widget, std::move(apply));
}

QLabel *label(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    follow(l, [l, points, weight, color] {
        l->setFont(font(points, weight));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, VeskPalette::resolve(color));
        l->setPalette(p);
    });
    return l;
}

void applyAppearance(const QString &appearanceMode) {
    Q_UNUSED(appearanceMode)  // the kit reads the same setting; the palette follows its answer
    const bool dark = VeskAppearance::isDark();
    QPalette p;
    p.setColor(QPalette::Window, VeskPalette::value(VeskColor::canvas, dark, true));
    p.setColor(QPalette::WindowText, VeskPalette::value(VeskColor::ink, dark, true));
    p.setColor(QPalette::Base, VeskPalette::value(VeskColor::surface, dark, true));
    p.setColor(QPalette::AlternateBase, VeskPalette::value(VeskColor::sunken, dark, true));
    p.setColor(QPalette::Text, VeskPalette::value(VeskColor::ink, dark, true));
    p.setColor(QPalette::Button, VeskPalette::value(VeskColor::surface, dark, true));
    p.setColor(QPalette::ButtonText, VeskPalette::value(VeskColor::ink, dark, true));
    p.setColor(QPalette::PlaceholderText, VeskPalette::value(VeskColor::inkTertiary, dark, true));
    p.setColor(QPalette::ToolTipBase, VeskPalette::value(VeskColor::surface, dark, true));
    p.setColor(QPalette::ToolTipText, VeskPalette::value(VeskColor::ink, dark, true));
    p.setColor(QPalette::Highlight, VeskPalette::resolve(VeskColor::accent));
    p.setColor(QPalette::HighlightedText, VeskPalette::resolve(VeskColor::onAccent));
    p.setColor(QPalette::Disabled, QPalette::WindowText, VeskPalette::value(VeskColor::inkTertiary, dark, true));
    p.setColor(QPalette::Disabled, QPalette::Text, VeskPalette::value(VeskColor::inkTertiary, dark, true));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, VeskPalette::value(VeskColor::inkTertiary, dark, true));
    // Disabled text is drawn etched, over a copy in the light colour one pixel lower: in the dark
    // appearance a white etch makes a disabled menu item as bright as an enabled one. The etch
    // takes the menu's own colour, so only the dimmed text shows.
    p.setColor(QPalette::Disabled, QPalette::Light, p.color(QPalette::Window));
    QApplication::setPalette(p);
    // A pop-up menu is a window of its own: it takes the application's font, not the font of the
    // button that opens it. Set here for the menu class, every menu in the program (the ones open
    // or made already as well) follows the text size as the kit's own texts do.
    const QFont menuFont = VeskFont::scaled(13);
    if (QApplication::font("QMenu") == menuFont)
        return;
    QApplication::setFont(menuFont, "QMenu");
    // Menus made already (and polished) keep their old font when only a class font changes in
    // Qt 6.4: they are told of the change here, now that the new font is kept.
    QEvent change(QEvent::ApplicationFontChange);
    for (QWidget *widget : QApplication::allWidgets())
        if (qobject_cast<QMenu *>(widget))
            QCoreApplication::sendEvent(widget, &change);
}

} // namespace ShellStyle
