#pragma once

#include "kit/VeskPalette.h"
#include "ui/WidgetBox.h"

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QLayout;
class QVBoxLayout;
class QWidget;
class VeskLabel;

// The small pieces the cleanup panels are laid out from.
namespace CleanupViewParts {

// The user's home folder, which paths are shown relative to.
QString homeFolder();
// A text of the given size and colour; monospaced where figures and paths should line up.
VeskLabel *text(const QString &content, double points, VeskTint color, QFont::Weight weight = QFont::Normal,
                bool monospaced = false);
// A text that wraps over as many lines as it needs.
VeskLabel *wrapped(const QString &content, double points, VeskTint color);
// One line cut in the middle, with the whole text as its tooltip.
VeskLabel *cutLine(const QString &content, double points, VeskTint color, bool monospaced, const QString &help);
// How the cards' rows set out their widgets: centred, nullptr in the list marks the flexible gap,
// and a widget that expands shares the room with it.
inline const WidgetBox::Setting cardLine{
    .alignment = Qt::AlignVCenter, .nullIsGap = true, .expandingStretches = true, .endStretch = false};
// The tool row under a list: the choosing buttons (and whatever stands with them), which wrap
// under each other where the line is short (a narrow window, a large text size), then the
// selection's summary (if any) and the button acting on it, which keep the right-hand end.
QWidget *choosingRow(const QList<QWidget *> &choosing, QWidget *summary, QWidget *action);
// A vertical divider of the given height.
QWidget *verticalDivider(int height);
// A horizontal hairline in the separator colour.
QWidget *hairline();
// Deletes every widget of layout.
void clear(QLayout *layout);

} // namespace CleanupViewParts
