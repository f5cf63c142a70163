#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

// Work that can wait until a window has drawn its first frame, so the window comes up first.
namespace FirstFrame {
// Runs work once, on the turn after widget's window is first exposed (its first frame is drawn
// while the expose is handled), at once on the next turn when it already is, or after
// fallbackMs when it never is (a minimised start). Nothing runs once context is gone. Works
// waiting for the same window run in the order they were given.
void after(QWidget *widget, QObject *context, std::function<void()> work);
// Runs work once, on the turn after widget's window next paints (the frame that shows what was
// just put in it), or after fallbackMs when it never does. A zero-time work would run before
// that paint: the window's repaint is posted at a lower priority than the work.
void afterNextPaint(QWidget *widget, QObject *context, std::function<void()> work);
constexpr int fallbackMs = 1000;
} // namespace FirstFrame
