#include "storeimages/StorePictureQueue.h"

#include "platform/WorkQueue.h"

#include <QThread>

#include <algorithm>

WorkQueue &storePictureQueue() {
    static WorkQueue *queue = new WorkQueue(QStringLiteral("store pictures"), std::max(1, QThread::idealThreadCount() / 2));
    return *queue;
}
