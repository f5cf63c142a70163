#pragma once

#include <QList>
#include <QString>

class QMenu;
class QWidget;

// Reads a laid-out window the way a user does and lists what a user would see as broken:
// - a visible widget that reaches past its parent's edges (clipped), or that is smaller than
//   its content needs (its text or children cut), unless it scrolls inside a scroll area that
//   can still bring it into view;
// - two visible siblings whose frames overlap (widgets marked with VeskStyle::markLayer, such
//   as loading overlays and focus rings, lie above the others on purpose and are left out);
// - a short text (a label, a button title, a table cell or column title of at most
//   shortTextLength characters) shown cut or with an ellipsis, and a label's sentence of any
//   length cut short, unless the label holds it to a number of lines or keeps its start and end
//   on purpose;
// - a widget that claims to fill its background but paints none, so stale paint shows through;
// - a check box, radio button or picker that keeps the application font at a text size other
//   than 100 %;
// - a symbol drawn from a text font (a pictograph character in a label, button, tab or menu
//   item) instead of the icon set.
// Menus are read item by item: every item has a text, and an "&" meant as text is doubled.
namespace LayoutAudit {

constexpr int shortTextLength = 24;

struct Finding {
    QString where; // the widget's path from the audited window, with its text when it has one
    QString what;
    QString toString() const { return where + QStringLiteral(": ") + what; }
};

QList<Finding> audit(QWidget *window);
QList<Finding> auditMenu(QMenu *menu);

// The texts of several findings, one a line, for a failure message.
QString report(const QList<Finding> &findings);

} // namespace LayoutAudit
