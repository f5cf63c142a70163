#pragma once

#include <memory>

class QThreadPool;

// Holds every thread of one pool of workers for as long as it lives: work posted there meanwhile
// (the fit of pictures just added, say) waits in the queue, so a test or a screen check sees the
// state that work is in while it runs, for as long as it looks. Work already running when it is
// made keeps its thread until it ends. Not for Qt's global pool, whose workers painting waits for.
class HeldPool {
public:
    explicit HeldPool(QThreadPool *pool);
    ~HeldPool();
    HeldPool(const HeldPool &) = delete;
    HeldPool &operator=(const HeldPool &) = delete;

private:
    struct Gate;
    std::shared_ptr<Gate> m_gate;
};
