#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AppContext;
class QMessageBox;
class QObject;
class QWidget;

// Ending the program stops what it is doing: the user is asked first, and the question follows
// what is running until it is answered.
namespace QuitGuard {

// What a quit would stop now. Everything a quit cuts short is counted here and watched in
// watch(), and nowhere else, so that the question, its text and its end agree.
struct Stopping {
    int runningJobs = 0;
    int queuedJobs = 0;
    // The store writes under way, each named by its store and its progress text, App Store
    // Connect's first: a quit cuts an App Store apply short, and its next apply sends what it had
    // not; a Google Play write (the last, when googlePlayWriting) lands whole or not at all.
    QStringList storeWrites;
    bool googlePlayWriting = false;
    // The Google Play edits not saved yet: they live in memory only, and a quit loses them.
    int unsavedPlayChanges = 0;
    bool isEmpty() const {
        return runningJobs + queuedJobs == 0 && storeWrites.isEmpty() && unsavedPlayChanges == 0;
    }
    friend bool operator==(const Stopping &, const Stopping &) = default;
};
Stopping whatWouldStop(const AppContext &context);
// Calls changed whenever what would stop may have changed, for as long as receiver lives.
void watch(const AppContext &context, QObject *receiver, const std::function<void()> &changed);
// The question's line on what would stop.
QString stoppingText(const Stopping &stopping);

// Answers true when nothing would stop, else what the user chose. ask is the question (tests
// replace it). The dialog keeps its line up to date while it is open, and closes as a yes once
// nothing would stop any more: what the user wanted was to quit, and nothing is left to lose.
bool mayQuit(AppContext &context, QWidget *parent, const std::function<bool(const Stopping &)> &ask = {});
bool askWithDialog(const AppContext &context, QWidget *parent);
// The question as askWithDialog shows it, for what would stop, not yet shown; its destructive
// button quits.
std::unique_ptr<QMessageBox> questionBox(const Stopping &stopping, QWidget *parent);

} // namespace QuitGuard
