#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class QPainter;
class QStyleOptionViewItem;

// A table cell painted as the style paints it (its panel, then its text with the style's margins,
// alignment, eliding and colours), the text from a kept layout: the style lays out and measures
// every cell's text again each time it is painted, and a list re-filtered at each keystroke
// repaints every cell in sight.
class CellText {
public:
    // option: as initStyleOption() made it. A cell whose selection covers only its text (not the
    // whole cell, as in a table) is left to the style, which measures the text for it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option) const;
    // For a cell the style draws and measures itself: option's text cut to what a line can show
    // (wrapped text only has its runs of marks cut), which the style then elides as it would the
    // whole text. From initStyleOption, so the style never shapes a name from outside whole.
    static void cutForLine(QStyleOptionViewItem *option);

private:
    struct Key {
        QString text;
        QFont font;
        int width = 0;
        int elideMode = 0;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.font, key.width, key.elideMode);
        }
    };
    // More than a tall window of columns shows; past it the layouts are made again.
    static constexpr qsizetype keptLayouts = 4096;
    mutable QHash<Key, QStaticText> m_layouts;
};
