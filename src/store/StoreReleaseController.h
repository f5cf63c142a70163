#pragma once

#include "store/StoreReleaseParts.h"
#include "store/StoreReleaseSettings.h"

#include <QObject>
#include <QString>

#include <memory>

class BusyGate;
class Defaults;
struct StoreReleaseEnvironment;

// The App Store release editor, one per process, on the GUI thread. It owns the parts and keeps
// only what they share: where the editor reaches outside itself and the start. The work is done
// by its parts: where the window is (navigation), the status line and the busy gate (status), the
// key, app, version and listing snapshot with their reads (listing), the activity history, the
// drafts of unapplied edits, the screenshot sets and their staged pictures (shots), the writes to
// App Store Connect (publishing), and the customer reviews with the check for new ones every five
// minutes. Views read a part's state, redraw on its signals and call its operations.
class StoreReleaseController : public QObject {
    Q_OBJECT
public:
    // What the editor reaches outside itself, in store/StoreReleaseEnvironment.h.
    using Environment = StoreReleaseEnvironment;

    // With the program's own store, clock, timers and folders.
    explicit StoreReleaseController(Defaults &defaults, QObject *parent = nullptr);
    StoreReleaseController(Defaults &defaults, Environment environment, QObject *parent = nullptr);
    ~StoreReleaseController() override;

    // ---- The parts ---------------------------------------------------------------------------
    StoreReleaseNavigation &navigation() const { return *m_navigation; }
    StoreReleaseStatus &status() const { return *m_status; }
    StoreReleaseListing &listing() const { return *m_listing; }
    StoreReleaseHistory &history() const { return *m_history; }
    StoreReleaseDrafts &drafts() const { return *m_drafts; }
    StoreReleaseShots &shots() const { return *m_shots; }
    StoreReleasePublishing &publishing() const { return *m_publishing; }
    StoreReleaseReviews &reviews() const { return *m_reviews; }
    // All of them, as the pages take them.
    StoreReleaseParts parts() const;

    // The one-write-at-a-time rule, shared with the TestFlight pages so their actions and the
    // App Store writes never run together.
    const std::shared_ptr<BusyGate> &busyGate() const;

    // The first call reads the keys, starts the review check and loads the apps and, quietly,
    // the reviews; later calls do nothing.
    void start();
    int startCount() const { return m_startCount; }
    // The key list or choice changed elsewhere.
    void keysChanged();

private:
    // The pieces behind unique_ptr are declared ahead only: the pages that include this header
    // never compile them, and the files that use one include its header.
    std::unique_ptr<Environment> m_env;
    std::unique_ptr<StoreReleaseNavigation> m_navigation;
    std::unique_ptr<StoreReleaseStatus> m_status;
    std::unique_ptr<StoreReleaseListing> m_listing;
    std::unique_ptr<StoreReleaseHistory> m_history;
    std::unique_ptr<StoreReleaseDrafts> m_drafts;
    std::unique_ptr<StoreReleaseShots> m_shots;
    std::unique_ptr<StoreReleasePublishing> m_publishing;
    std::unique_ptr<StoreReleaseReviews> m_reviews;
    bool m_started = false;
    int m_startCount = 0;
};
