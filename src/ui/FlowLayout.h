#pragma once

#include <QLayout>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Places items left to right at their ideal size and starts a new row when the next item would
// pass the right edge, like words in a paragraph. Rows are filled greedily, items top-aligned;
// an item wider than the whole width gets a row of its own and runs past the edge.
class FlowLayout : public QLayout {
    Q_OBJECT
public:
    // What the layout reports as its width for a given width: that width, or only the widest row
    // (so a row of chips takes no more room than its chips need).
    enum class WidthReport { given, used };

    explicit FlowLayout(int spacing, QWidget *parent = nullptr);
    // lineSpacing is the gap between rows; absent, the item spacing serves for both.
    FlowLayout(int spacing, std::optional<int> lineSpacing, WidthReport report, QWidget *parent = nullptr);
    ~FlowLayout() override;

    struct Arrangement {
        QList<QPoint> positions; // top-left of each item, relative to the origin
        QSize size;
    };
    // The rule itself: width absent means unlimited. The size's width is the given width when
    // there is one, else the widest row.
    static Arrangement arrange(const QList<QSize> &sizes, std::optional<int> width, int spacing);
    // The same rule with a row gap of its own; the size's width is the widest row when report is
    // used. A row moves on only when an item would pass the width, never when it ends on it, and
    // a row's first item stays even when it is wider than the width.
    static Arrangement arrange(const QList<QSize> &sizes, std::optional<int> width, int spacing,
                               std::optional<int> lineSpacing, WidthReport report);

    void addItem(QLayoutItem *item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QSize> itemSizes() const;
    int m_spacing;
    std::optional<int> m_lineSpacing;
    WidthReport m_report = WidthReport::given;
    QList<QLayoutItem *> m_items;
};
