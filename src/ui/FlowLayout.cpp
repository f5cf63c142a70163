#include "ui/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(int spacing, QWidget *parent) : QLayout(parent), m_spacing(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::FlowLayout(int spacing, std::optional<int> lineSpacing, WidthReport report, QWidget *parent)
    : QLayout(parent), m_spacing(spacing), m_lineSpacing(lineSpacing), m_report(report) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

FlowLayout::Arrangement FlowLayout::arrange(const QList<QSize> &sizes, std::optional<int> width, int spacing) {
    return arrange(sizes, width, spacing, std::nullopt, WidthReport::given);
}

FlowLayout::Arrangement FlowLayout::arrange(const QList<QSize> &sizes, std::optional<int> width, int spacing,
                                            std::optional<int> lineSpacing, WidthReport report) {
    const int gap = lineSpacing.value_or(spacing);
    Arrangement result;
    qint64 x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const QSize &s : sizes) {
        if (x > 0 && width && x + s.width() > *width) {
            y += rowHeight + gap;
            x = 0;
            rowHeight = 0;
        }
        result.positions.append(QPoint(static_cast<int>(x), static_cast<int>(y)));
        widest = std::max<qint64>(widest, x + s.width());
        x += s.width() + spacing;
        rowHeight = std::max<qint64>(rowHeight, s.height());
    }
    const bool reportsGiven = width && report == WidthReport::given;
    result.size = QSize(reportsGiven ? *width : static_cast<int>(widest), static_cast<int>(y + rowHeight));
    return result;
}

void FlowLayout::addItem(QLayoutItem *item) { m_items.append(item); }

QLayoutItem *FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QList<QSize> FlowLayout::itemSizes() const {
    QList<QSize> sizes;
    for (QLayoutItem *item : m_items)
        sizes.append(item->isEmpty() ? QSize(0, 0) : item->sizeHint());
    return sizes;
}

int FlowLayout::heightForWidth(int width) const { return arrange(itemSizes(), width, m_spacing, m_lineSpacing, m_report).size.height(); }

QSize FlowLayout::sizeHint() const { return arrange(itemSizes(), std::nullopt, m_spacing, m_lineSpacing, m_report).size; }

QSize FlowLayout::minimumSize() const {
    // As narrow as the widest single item; the height follows from heightForWidth.
    int widest = 0;
    for (const QSize &s : itemSizes())
        widest = std::max(widest, s.width());
    return QSize(widest, 0);
}

void FlowLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    const QList<QSize> sizes = itemSizes();
    const Arrangement arrangement = arrange(sizes, rect.width(), m_spacing, m_lineSpacing, m_report);
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry(QRect(rect.topLeft() + arrangement.positions[i], sizes[i]));
}
