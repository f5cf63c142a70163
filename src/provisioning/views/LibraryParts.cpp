#include "provisioning/views/LibraryParts.h"

#include "kit/VeskTextScale.h"
#include "ui/LineBreaks.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/VeskWrappedText.h"
#include "ui/WidgetBox.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

LibraryFill::LibraryFill(VeskTint fill, QWidget *parent) : QWidget(parent), m_fill(fill) {}

void LibraryFill::setShape(double radius, std::optional<VeskTint> stroke, double strokeWidth) {
    m_radius = radius;
    m_stroke = stroke;
    m_strokeWidth = strokeWidth;
    update();
}

void LibraryFill::setFill(VeskTint fill) {
    m_fill = fill;
    update();
}

void LibraryFill::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(m_strokeWidth / 2, m_strokeWidth / 2, -m_strokeWidth / 2,
                                               -m_strokeWidth / 2);
    if (m_radius <= 0 && !m_stroke) {
        painter.fillRect(rect(), m_fill.resolve());
        return;
    }
    const QPainterPath shape = VeskStyle::rounded(box, m_radius);
    painter.fillPath(shape, m_fill.resolve());
    if (m_stroke) {
        painter.setPen(QPen(m_stroke->resolve(), m_strokeWidth));
        painter.drawPath(shape);
    }
}

namespace {

// The bar's two groups: what leads on the left and what trails on the right, side by side where
// both show whole at their ideal widths, and the trailing group on a line of its own under the
// leading one where not. Which of the two depends on the width alone, so a height that follows it
// never changes the choice back.
class HeaderBarLayout : public QLayout {
public:
    HeaderBarLayout(QWidget *bar, int spacing) : QLayout(bar) {
        setContentsMargins(16, 0, 16, 0);
        setSpacing(spacing);
        for (QHBoxLayout **group : {&m_leading, &m_trailing}) {
            *group = new QHBoxLayout;
            (*group)->setContentsMargins(0, 0, 0, 0);
            (*group)->setSpacing(spacing);
            addChildLayout(*group);
            m_items << *group;
        }
        // The trailing group keeps to the right edge on either line.
        m_trailing->addStretch();
    }

    QHBoxLayout *leading() const { return m_leading; }
    QHBoxLayout *trailing() const { return m_trailing; }

    // Items belong in one of the groups; one added to the bar itself leads.
    void addItem(QLayoutItem *item) override { m_leading->addItem(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override {
        if (index < 0 || index >= m_items.size())
            return nullptr;
        QLayoutItem *item = m_items.takeAt(index);
        if (item == m_leading)
            m_leading = nullptr;
        if (item == m_trailing)
            m_trailing = nullptr;
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override { return arrange(width).height; }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        int inner = 0;
        if (shown(m_leading))
            inner += m_leading->sizeHint().width();
        if (shown(m_trailing))
            inner += m_trailing->sizeHint().width() + (inner ? spacing() : 0);
        const int width = inner + m.left() + m.right();
        return {width, heightForWidth(width)};
    }
    QSize minimumSize() const override {
        // Beside each other or not, neither group gets less than its own minimum.
        int inner = 0;
        for (const QHBoxLayout *group : {m_leading, m_trailing})
            if (shown(group))
                inner = std::max(inner, group->minimumSize().width());
        const QMargins m = contentsMargins();
        return {inner + m.left() + m.right(), barHeight};
    }
    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        const Arrangement a = arrange(rect.width());
        const QMargins m = contentsMargins();
        const int left = rect.left() + m.left();
        const int inner = rect.width() - m.left() - m.right();
        // What the groups take is centred in the bar when the bar is taller than that.
        const int top = rect.top() + std::max(0, (rect.height() - a.content) / 2);
        if (a.beside) {
            if (shown(m_leading))
                m_leading->setGeometry(QRect(left, top, a.leadingWidth, a.content));
            if (shown(m_trailing)) {
                const int x = a.leadingWidth ? left + a.leadingWidth + spacing() : left;
                m_trailing->setGeometry(QRect(x, top, left + inner - x, a.content));
            }
            return;
        }
        m_leading->setGeometry(QRect(left, top, a.leadingWidth, a.leadingHeight));
        const int under = a.leadingHeight + lineGap;
        m_trailing->setGeometry(QRect(left, top + under, inner, a.content - under));
    }

private:
    // The bar's height where what it holds takes one line of the normal text size: its look.
    static constexpr int barHeight = 52;
    // The room above and below what the bar holds where that needs more than the bar's height.
    static constexpr int padding = 8;
    static constexpr int lineGap = 4;

    static bool shown(const QLayout *group) { return group && !group->isEmpty(); }
    static int heightAt(const QLayout *group, int width) {
        const int least = group->minimumSize().height();
        return std::max(least, group->hasHeightForWidth() ? group->heightForWidth(width) : group->sizeHint().height());
    }

    struct Arrangement {
        bool beside = true;
        int leadingWidth = 0;
        int leadingHeight = 0;
        int content = 0; // the height the groups take together
        int height = 0;  // the bar's
    };
    Arrangement arrange(int width) const {
        const QMargins m = contentsMargins();
        const int inner = std::max(0, width - m.left() - m.right());
        Arrangement a;
        const bool lead = shown(m_leading);
        const bool trail = shown(m_trailing);
        if (lead)
            a.leadingWidth = std::min(inner, m_leading->sizeHint().width());
        // A count that would wrap into a narrow strip beside the leading items reads better on a
        // line of its own.
        if (lead && trail)
            a.beside = m_leading->sizeHint().width() + spacing() + m_trailing->sizeHint().width() <= inner;
        if (a.beside) {
            if (lead)
                a.leadingHeight = heightAt(m_leading, a.leadingWidth);
            int trailing = 0;
            if (trail)
                trailing = heightAt(m_trailing, lead ? inner - a.leadingWidth - spacing() : inner);
            a.content = std::max(a.leadingHeight, trailing);
        } else {
            a.leadingHeight = heightAt(m_leading, a.leadingWidth);
            a.content = a.leadingHeight + lineGap + heightAt(m_trailing, inner);
        }
        a.height = std::max(barHeight, a.content + 2 * padding);
        return a;
    }

    QHBoxLayout *m_leading = nullptr;
    QHBoxLayout *m_trailing = nullptr;
    QList<QLayoutItem *> m_items;
};

} // namespace

namespace LibraryParts {

QWidget *divider(QWidget *parent) {
    auto *line = new LibraryFill(VeskColor::hairline, parent);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QVBoxLayout *column(QWidget *owner, int spacing, int margin) {
    return WidgetBox::columnLayout(spacing, owner, QMargins(margin, margin, margin, margin));
}

QHBoxLayout *row(int spacing) { return WidgetBox::rowLayout(spacing); }

HeaderBar headerBar(QWidget *parent, const QString &name, int spacing) {
    auto *header = new LibraryFill(VeskColor::surface, parent);
    header->setObjectName(name);
    auto *layout = new HeaderBarLayout(header, spacing);
    return {header, layout->leading(), layout->trailing()};
}

QWidget *infoRow(const QString &label, const QString &value, bool monospaced, VeskTint color, QWidget *parent,
                 const QStringList &column) {
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *key = new VeskLabel(label, 12, QFont::Medium, VeskColor::inkSecondary, line);
    key->setObjectName(QStringLiteral("infoRowLabel"));
    key->setWrap(true);
    // Wider where a label of the column holds a word or a Japanese phrase that 88 points cannot
    // ("プラットフォーム"): a label breaks between its words, never inside one.
    VeskStyle::follow(key, [key, labels = column.isEmpty() ? QStringList{label} : column] {
        double widest = 0;
        for (const QString &text : labels) widest = std::max(widest, LineBreaks::widestUnbroken(text, key->currentFont()));
        key->setFixedWidth(std::max(VeskTextScale::scaledHeight(88), int(std::ceil(widest)) + 1));
    });
    // A UUID or a bundle ID has no space to break at: it wraps anywhere rather than widening the
    // column past the window at large text sizes.
    QWidget *text = monospaced ? static_cast<QWidget *>(new VeskWrappedText(value, 12, true, color, 0, line))
                               : new VeskSelectableText(value, 12.5, QFont::Normal, color, line);
    text->setObjectName(QStringLiteral("infoRowValue"));
    text->setAccessibleName(label);
    layout->addWidget(key, 0, Qt::AlignTop);
    layout->addWidget(text, 1, Qt::AlignTop);
    return line;
}

} // namespace LibraryParts
