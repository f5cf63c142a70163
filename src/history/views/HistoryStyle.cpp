#include "history/views/HistoryStyle.h"

#include "history/BuildRecord.h"
#include "ui/TextCut.h"
#include "ui/VeskFont.h"
#include "ui/VeskSymbol.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace HistoryStyle {

QFont font(double size, QFont::Weight weight, bool monospaced) { return VeskFont::scaled(size, weight, monospaced); }

QString rgba(const QColor &color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}

void setText(QLabel *label, const QString &text, const QFont &font, const QColor &color) {
    label->setTextFormat(Qt::PlainText);
    // A record holds what a project or a tool named: a run of marks is cut before it is laid out.
    label->setText(TextCut::readable(text, 0));
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    label->setPalette(p);
}

QPixmap symbol(const QString &name, double side, const QColor &color) {
    return VeskSymbol::pixmap(name, side, color);
}

DeltaParts deltaParts(std::optional<qint64> delta) {
    const QString text = BuildRecord::sizeDeltaText(delta);
    if (text.startsWith(QStringLiteral("▲ ")))
        return {QStringLiteral("arrowtriangle.up.fill"), text.mid(2)};
    if (text.startsWith(QStringLiteral("▼ ")))
        return {QStringLiteral("arrowtriangle.down.fill"), text.mid(2)};
    return {QString(), text};
}

QWidget *divider(Qt::Orientation orientation, QWidget *parent) {
    auto *line = new QWidget(parent);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, separator());
    line->setPalette(p);
    return line;
}

} // namespace HistoryStyle
