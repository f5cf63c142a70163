#pragma once

#include <QString>

class QWidget;

namespace TestSupport {

// Keeps a picture of a widget for a person to look at: <name>.png in the folder that
// DOVENRIK_SCREENSHOT_DIR names, and nothing at all when it names none, so an ordinary run
// neither waits nor writes. Before the grab it waits for the widget's fade-ins to end (or for a
// few seconds at most), so the picture shows the settled screen.
void keepScreenshot(QWidget &widget, const QString &name);
// Whether a part of widget (or widget itself) is still fading in: under the veil it fades in
// from, or drawn through an opacity effect below full.
bool isFading(QWidget &widget);

} // namespace TestSupport
