#include "support/kit/LayoutAudit.h"

#include "kit/VeskTextScale.h"
#include "support/ShownTexts.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>

namespace LayoutAudit {

namespace {

// Rounding of fractional layouts may leave a pixel either way.
constexpr int tolerance = 1;

QString shownText(const QWidget *widget) {
    if (const auto *label = qobject_cast<const VeskLabel *>(widget))
        return label->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->textFormat() == Qt::RichText ? QString() : label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return {};
}

QString nameOf(const QWidget *widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        name += QLatin1Char('#') + widget->objectName();
    const QString text = shownText(widget).simplified();
    if (!text.isEmpty())
        name += QStringLiteral("[%1]").arg(text.size() > 30 ? text.left(29) + QStringLiteral("…") : text);
    return name;
}

QString pathOf(const QWidget *widget, const QWidget *window) {
    QStringList parts;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        parts.prepend(nameOf(w));
        if (w == window)
            break;
    }
    return parts.join(u'/');
}

bool isShort(const QString &text) {
    return !text.isEmpty() && text.size() <= shortTextLength && !text.contains(QLatin1Char('\n'));
}

// A label cut in its middle on purpose, keeping its start and its end (a path, a line that names
// one): what it draws last ends as its text does, not in "…".
bool keepsItsEnd(VeskLabel *label) {
    const QList<ShownTexts::Run> runs = ShownTexts::paintedRuns(label);
    return !runs.isEmpty() && !runs.last().text.trimmed().endsWith(QChar(0x2026));
}

// A text that ends as a sentence ends, in any of the program's languages ("…in the queue.",
// "…必要です。"): cut, it loses what it says.
bool isSentence(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 2) return false;
    static const QString ends = QStringLiteral(".!?\u3002\uFF01\uFF1F");
    return ends.contains(trimmed.back()) && !trimmed.endsWith(QLatin1String(".."));
}

// Pictographs of the symbol blocks; arrows only count when they stand at a text's edge, not
// between two words ("Xcode 프로젝트 → IPA" is a sentence, "시작 →" a symbol).
QString pictographIn(const QString &text) {
    const QList<uint> codes = text.toUcs4();
    const std::u32string points(codes.begin(), codes.end());
    for (size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        const bool symbolBlock = (c >= 0x2300 && c <= 0x23FF) || (c >= 0x25A0 && c <= 0x27BF) ||
                                 (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x1F300 && c <= 0x1FAFF);
        bool edgeArrow = false;
        if (c >= 0x2190 && c <= 0x21FF) {
            const QString before = QString::fromStdU32String(points.substr(0, i)).trimmed();
            const QString after = QString::fromStdU32String(points.substr(i + 1)).trimmed();
            edgeArrow = before.isEmpty() || after.isEmpty();
        }
        if (symbolBlock || edgeArrow)
            return QString::fromStdU32String(std::u32string(1, c));
    }
    return {};
}

bool isScrolledContent(const QWidget *widget) {
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
    return area && area->viewport() == parent;
}

bool takesPart(const QWidget *widget) {
    return widget->isVisible() && !widget->isWindow() && !VeskStyle::isLayer(widget) &&
           !qobject_cast<const QRubberBand *>(widget) && !qobject_cast<const QSizeGrip *>(widget) &&
           !qobject_cast<const QFocusFrame *>(widget);
}

// A tab bar's minimum counts its scroll buttons; what matters is that each title fits its tab.
void checkTabBar(QTabBar *bar, const QString &where, QList<Finding> &out) {
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const int needed = metrics.horizontalAdvance(bar->tabText(i)) + (bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width() + 4);
        if (bar->tabRect(i).width() < needed)
            out << Finding{where, QStringLiteral("tab \"%1\" cut: %2 of %3 px").arg(bar->tabText(i)).arg(bar->tabRect(i).width()).arg(needed)};
        if (const QString glyph = pictographIn(bar->tabText(i)); !glyph.isEmpty())
            out << Finding{where, QStringLiteral("tab \"%1\" draws the symbol %2 from a text font").arg(bar->tabText(i), glyph)};
    }
}

void checkSize(QWidget *widget, const QString &where, QList<Finding> &out) {
    if (auto *bar = qobject_cast<QTabBar *>(widget)) {
        checkTabBar(bar, where, out);
        return;
    }
    if (auto *header = qobject_cast<QHeaderView *>(widget)) {
        // Column titles need the header's own height; its width scrolls with the table.
        const int needed = header->orientation() == Qt::Horizontal ? header->sizeHint().height() : header->sizeHint().width();
        const int has = header->orientation() == Qt::Horizontal ? header->height() : header->width();
        if (has + tolerance < needed)
            out << Finding{where, QStringLiteral("column titles cut: %1 of %2 px").arg(has).arg(needed)};
        return;
    }
    // What a scroll area holds scrolls; its own minimum only counts its scroll bars.
    const bool scrolls = qobject_cast<QAbstractScrollArea *>(widget) != nullptr;
    const QSizePolicy policy = widget->sizePolicy();
    const QSize minimum = scrolls ? QSize() : widget->minimumSizeHint();
    if (policy.horizontalPolicy() != QSizePolicy::Ignored && minimum.width() > 0 &&
        widget->width() + tolerance < minimum.width())
        out << Finding{where, QStringLiteral("%1 px wide, its content needs %2").arg(widget->width()).arg(minimum.width())};
    if (policy.verticalPolicy() != QSizePolicy::Ignored) {
        // A widget whose height follows its width (wrapped text) needs its height at its own
        // width; its minimum hint is the height at its narrowest and says nothing here.
        const int needed = widget->hasHeightForWidth() && !scrolls ? widget->heightForWidth(widget->width())
                                                                   : minimum.height();
        if (needed > 0 && widget->height() + tolerance < needed)
            out << Finding{where, QStringLiteral("%1 px high, its content needs %2").arg(widget->height()).arg(needed)};
    }
    // Short texts shown whole: an ellipsis or a cut in a few words is a broken label.
    const QString text = shownText(widget);
    if (auto *label = qobject_cast<VeskLabel *>(widget)) {
        // A sentence is read whole: one cut at its end or its last line is broken, unless the
        // label is a preview held to a number of lines on purpose (a review's first lines).
        if ((isShort(text) || (isSentence(text) && label->maxLines() == 0 && !keepsItsEnd(label))) && label->isCut())
            out << Finding{where, QStringLiteral("shows \"%1\" cut at %2×%3 px").arg(text).arg(widget->width()).arg(widget->height())};
    } else if (isShort(text) && widget->width() + tolerance < widget->sizeHint().width() &&
               (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget))) {
        out << Finding{where, QStringLiteral("shows \"%1\" cut to %2 of %3 px")
                                  .arg(text)
                                  .arg(widget->width())
                                  .arg(widget->sizeHint().width())};
    }
    if (!text.isEmpty()) {
        if (const QString glyph = pictographIn(text); !glyph.isEmpty())
            out << Finding{where, QStringLiteral("draws the symbol %1 from a text font").arg(glyph)};
    }
}

void checkScrolledContent(QWidget *content, const QString &where, QList<Finding> &out) {
    auto *area = static_cast<QAbstractScrollArea *>(content->parentWidget()->parentWidget());
    const QWidget *viewport = area->viewport();
    const int overX = content->width() - viewport->width();
    const int overY = content->height() - viewport->height();
    // A sideways bar switched off still holds its range, but a mouse wheel moves only the
    // vertical one: what lies past the right edge is cut, unless the area offers its own way
    // sideways (the kit's sideways scroll has arrows).
    const bool sideways =
        area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || area->inherits("VeskSidewaysScroll");
    const int reachX = sideways ? area->horizontalScrollBar()->maximum() : 0;
    if (overX > tolerance && reachX + tolerance < overX)
        out << Finding{where, QStringLiteral("runs %1 px past its scroll area, which cannot scroll that far").arg(overX)};
    if (overY > tolerance && area->verticalScrollBar()->maximum() + tolerance < overY)
        out << Finding{where, QStringLiteral("runs %1 px below its scroll area, which cannot scroll that far").arg(overY)};
}

void checkItemView(QAbstractItemView *view, const QString &where, QList<Finding> &out) {
    auto *table = qobject_cast<QTableView *>(view);
    QAbstractItemModel *model = view->model();
    if (!table || !model)
        return;
    QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        const QString title = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header->isVisible() && isShort(title) && header->sectionSize(column) + tolerance < header->sectionSizeHint(column))
            out << Finding{where, QStringLiteral("column title \"%1\" cut: %2 of %3 px")
                                      .arg(title)
                                      .arg(header->sectionSize(column))
                                      .arg(header->sectionSizeHint(column))};
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            // Cells a delegate draws itself have no display text; their delegate says what they need.
            if (!text.isEmpty() && !isShort(text))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            option.rect = table->visualRect(index);
            const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (table->columnWidth(column) + tolerance < needed) {
                out << Finding{where, QStringLiteral("row %1 of column \"%2\" shows \"%3\" cut: %4 of %5 px")
                                          .arg(row)
                                          .arg(title, text)
                                          .arg(table->columnWidth(column))
                                          .arg(needed)};
                break; // one row is enough to name the column
            }
        }
    }
}

// Qt's own check boxes, radio buttons and pickers keep the application font unless a view sets
// theirs, so at any other text size they stand out at the size of 100 %.
void checkFollowsTextSize(QWidget *widget, const QString &where, QList<Finding> &out) {
    if (VeskTextScale::factor() == VeskTextScale::neutral) return;
    // A bare check mark is drawn at the style's size whatever the font.
    const auto *button = qobject_cast<QAbstractButton *>(widget);
    const bool labelledButton = (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) &&
                                !button->text().isEmpty();
    const auto *picker = qobject_cast<QComboBox *>(widget);
    const bool plainControl = labelledButton || (picker && picker->count() > 0);
    if (!plainControl || widget->font().pointSizeF() != QApplication::font(widget).pointSizeF()) return;
    out << Finding{where, QStringLiteral("keeps the application font at %1: it does not follow the text size")
                              .arg(VeskTextScale::percentText(VeskTextScale::factor()))};
}

void walk(QWidget *widget, QWidget *window, QList<Finding> &out) {
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<QWidget *> shown;
    QList<QWidget *> layers;
    for (QWidget *child : children) {
        if (takesPart(child))
            shown << child;
        else if (child->isVisible() && !child->isWindow() && VeskStyle::isLayer(child))
            layers << child;
    }
    for (QWidget *child : std::as_const(shown)) {
        const QString where = pathOf(child, window);
        if (isScrolledContent(child)) {
            checkScrolledContent(child, where, out);
        } else {
            const QRect inside = widget->rect().adjusted(-tolerance, -tolerance, tolerance, tolerance);
            if (!inside.contains(child->geometry())) {
                const QRect g = child->geometry();
                out << Finding{where, QStringLiteral("at %1,%2 %3×%4 reaches past its parent's %5×%6")
                                          .arg(g.x())
                                          .arg(g.y())
                                          .arg(g.width())
                                          .arg(g.height())
                                          .arg(widget->width())
                                          .arg(widget->height())};
            }
        }
        checkSize(child, where, out);
        // Qt leaves what lies under an opaque widget unpainted; one that never paints its
        // background shows whatever was drawn there last (QScrollArea::setWidget turns the
        // filling on for a translucent row, say).
        if (child->autoFillBackground() && child->testAttribute(Qt::WA_NoSystemBackground))
            out << Finding{where,
                           QStringLiteral("fills its background without painting one: the last paint under it stays")};
        if (auto *view = qobject_cast<QAbstractItemView *>(child))
            checkItemView(view, where, out);
        checkFollowsTextSize(child, where, out);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect overlap = shown[i]->geometry().intersected(shown[j]->geometry());
            if (overlap.width() > tolerance + 1 && overlap.height() > tolerance + 1)
                out << Finding{pathOf(shown[i], window),
                               QStringLiteral("overlaps its sibling %1 by %2×%3 px")
                                   .arg(nameOf(shown[j]))
                                   .arg(overlap.width())
                                   .arg(overlap.height())};
        }
    }
    for (QWidget *child : std::as_const(shown)) {
        // The parts of a spin box or a combo box are laid out by the style, not by us.
        if (!qobject_cast<QAbstractSpinBox *>(child) && !qobject_cast<QComboBox *>(child))
            walk(child, window, out);
    }
    // A layer lies over its siblings on purpose, but what it holds is laid out like the rest
    // (the floating bars over the pages).
    for (QWidget *layer : std::as_const(layers))
        walk(layer, window, out);
}

} // namespace

QList<Finding> audit(QWidget *window) {
    QList<Finding> findings;
    const QString where = nameOf(window);
    // The window itself holds what its layout needs: nothing is cut at its edges.
    if (window->layout()) {
        const QSize minimum = window->layout()->totalMinimumSize();
        int needed = minimum.height();
        if (window->layout()->hasHeightForWidth())
            needed = std::max(needed, window->layout()->totalHeightForWidth(window->width()));
        if (window->width() + tolerance < minimum.width())
            findings << Finding{where, QStringLiteral("window %1 px wide, its content needs %2").arg(window->width()).arg(minimum.width())};
        if (window->height() + tolerance < needed)
            findings << Finding{where, QStringLiteral("window %1 px high, its content needs %2").arg(window->height()).arg(needed)};
    }
    walk(window, window, findings);
    return findings;
}

QList<Finding> auditMenu(QMenu *menu) {
    QList<Finding> findings;
    const QString where = QStringLiteral("menu \"%1\"").arg(menu->title());
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        if (text.trimmed().isEmpty() && !(action->menu() && !action->menu()->title().isEmpty()))
            findings << Finding{where, QStringLiteral("an item without a text (%1)").arg(action->isCheckable() ? QStringLiteral("a bare check box") : QStringLiteral("an empty row"))};
        // "&x" would turn into an underlined mnemonic and swallow the "&".
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            findings << Finding{where, QStringLiteral("item \"%1\" has a bare \"&\", shown as a mnemonic").arg(text)};
            break;
        }
        if (const QString glyph = pictographIn(text); !glyph.isEmpty())
            findings << Finding{where, QStringLiteral("item \"%1\" draws the symbol %2 from a text font").arg(text, glyph)};
        if (action->menu())
            findings << auditMenu(action->menu());
    }
    return findings;
}

QString report(const QList<Finding> &findings) {
    QStringList lines;
    for (const Finding &finding : findings)
        lines << finding.toString();
    return lines.join(u'\n');
}

} // namespace LayoutAudit
