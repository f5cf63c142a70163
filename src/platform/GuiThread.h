#pragma once

#include <QtGlobal>

// The stores and controllers belong to the GUI thread: views read them there and connect to
// their change signals, so a change made from a worker thread would race with a paint and send
// its signals from the wrong thread. Their public mutators begin with
// DOVENRIK_ASSERT_GUI_THREAD(), which stops a debug build at the offending call and costs
// nothing in a release build. Work off the GUI thread hands its result back (a queued call, a
// coroutine resumed on the GUI thread) and changes the store there.
namespace GuiThread {

// True on the thread of the application object, and while there is none (tools and benchmarks
// that use a store without an application).
bool isCurrent();

} // namespace GuiThread

#define DOVENRIK_ASSERT_GUI_THREAD() \
    Q_ASSERT_X(GuiThread::isCurrent(), Q_FUNC_INFO, "a store or controller was changed off the GUI thread")
