#pragma once

#include <QCoro/QCoroTask>

#include <functional>

// File work of a build (reading profiles, moving archives, copying IPAs, removing build
// folders) runs on worker threads, so the GUI thread that awaits the build never waits on a disk.
namespace IPAWork {

// Runs work on a worker and resumes the caller when it ended; rethrows what it threw.
QCoro::Task<void> offThread(std::function<void()> work);

} // namespace IPAWork
