#pragma once

#include <QObject>

// Carries the end of one of the library's disk jobs (which report through a callback) to the
// coroutine that waits for it.
class LibraryJobEnd : public QObject {
    Q_OBJECT
signals:
    void ended();
};
