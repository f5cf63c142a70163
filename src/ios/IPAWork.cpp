#include "ios/IPAWork.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <exception>

namespace IPAWork {
namespace {

// Its own pool: a copy of a large IPA must not take a thread the rest of the program waits on.
QThreadPool &pool() {
    static QThreadPool *workers = [] {
        auto *p = new QThreadPool();
        p->setMaxThreadCount(4);
        return p;
    }();
    return *workers;
}

} // namespace

QCoro::Task<void> offThread(std::function<void()> work) {
    QFuture<std::exception_ptr> running = QtConcurrent::run(&pool(), [work = std::move(work)]() -> std::exception_ptr {
        try {
            work();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    });
    const std::exception_ptr error = co_await running;
    if (error)
        std::rethrow_exception(error);
}

} // namespace IPAWork
