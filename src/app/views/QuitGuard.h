#pragma once

#include <functional>

class AppContext;
class QWidget;

// Ending the program while builds are queued or running stops them, and one while a store write
// runs cuts it short; the user is asked first.
namespace QuitGuard {

// Answers true when nothing runs, else what the user chose. ask and askWrites are the dialogs
// (tests replace them): the builds first, then the store writes, each named.
bool mayQuit(AppContext &context, QWidget *parent, const std::function<bool(int running, int queued)> &ask = {},
             const std::function<bool(const QStringList &writes)> &askWrites = {});
bool askWithDialog(QWidget *parent, int running, int queued);
bool askAboutWrites(QWidget *parent, const QStringList &writes);

} // namespace QuitGuard
