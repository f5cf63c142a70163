#pragma once

#include <functional>

class AppContext;
class QWidget;

// Ending the program while builds are queued or running stops them; the user is asked first.
namespace QuitGuard {

// Answers true when nothing runs, else what the user chose. ask is the dialog (tests replace it).
bool mayQuit(AppContext &context, QWidget *parent, const std::function<bool(int running, int queued)> &ask = {});
bool askWithDialog(QWidget *parent, int running, int queued);

} // namespace QuitGuard
