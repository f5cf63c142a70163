#include "cleanup/views/CleanupViewParts.h"

#include "ui/LayoutEmptying.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>

namespace CleanupViewParts {
namespace {

// A line one point thick across the box, in the separator colour.
class Rule : public QWidget {
public:
    explicit Rule(bool vertical) {
        if (vertical)
            setFixedWidth(1);
        else
            setFixedHeight(1);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::hairline()); }
};

} // namespace

QString homeFolder() { return QDir::homePath(); }

VeskLabel *text(const QString &content, double points, VeskTint color, QFont::Weight weight, bool monospaced) {
    auto *label = new VeskLabel(content, points, weight, color);
    label->setFontSpec(points, weight, monospaced);
    return label;
}

VeskLabel *wrapped(const QString &content, double points, VeskTint color) {
    VeskLabel *label = text(content, points, color);
    label->setWrap(true);
    return label;
}

VeskLabel *cutLine(const QString &content, double points, VeskTint color, bool monospaced, const QString &help) {
    VeskLabel *label = text(content, points, color, QFont::Normal, monospaced);
    label->setElide(Qt::ElideMiddle);
    // As wide as the text while there is room; cut only when the row is short.
    label->setMinimumWidth(40);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (!help.isEmpty()) label->setToolTip(help.toHtmlEscaped());
    return label;
}

QWidget *choosingRow(const QList<QWidget *> &choosing, QWidget *summary, QWidget *action) {
    QWidget *flow = WidgetBox::flow(nullptr, 8, choosing);
    QSizePolicy flowPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    flowPolicy.setHeightForWidth(true);
    flow->setSizePolicy(flowPolicy);
    QList<QWidget *> parts{flow};
    // No empty slot for an absent summary: row() would make it a stretch that halves the buttons' room.
    if (summary) parts << summary;
    parts << action;
    return WidgetBox::row(nullptr, 8, parts, cardLine);
}

QWidget *verticalDivider(int height) {
    auto *rule = new Rule(true);
    rule->setFixedHeight(height);
    return rule;
}

QWidget *hairline() {
    return new Rule(false);
}

void clear(QLayout *layout) {
    LayoutEmptying::empty(layout, LayoutEmptying::Disposal::now);
}

} // namespace CleanupViewParts
