#pragma once

#include "playlisting/PlayStoreReleaseParts.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Defaults;
class PlayPublishStore;
struct PlayPublishConfig;
struct PlayStoreAPI;

// The model of the Google Play window, as the owner of its parts: where the window is
// (navigation), its frame (status: the busy gate, the error line, the toast), which app and key
// and what Google Play holds for them (listing), the activity history, the unsaved draft, its
// images, the reviews, the setup guide, and what goes out to be published. Each part owns its
// state, tells its own changes by its own signals and reaches the others only through their
// public interfaces; the controller makes them, ties the reviews to the app and key, and hands
// them to the pages, which connect to the parts they show. It lives on the GUI thread and runs
// one write at a time.
class PlayStoreReleaseController : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        // "Dovenrik/PlayStoreStaging" in the application folder when empty.
        QString stagingDirectory;
        // Whether the settings name usable Google Play credentials; the key vault and the key
        // file decide when not set.
        std::function<bool(const PlayPublishConfig &)> credentialsUsable;
    };

    // settings: the program's one store of the Google Play settings, which the Android form shares.
    PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api,
                               QObject *parent = nullptr);
    PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api, Options options,
                               QObject *parent = nullptr);
    ~PlayStoreReleaseController() override;

    const PlayStoreReleaseParts &parts() const { return *m_parts; }
    PlayStoreReleaseNavigation &navigation() const { return *m_navigation; }
    PlayStoreReleaseStatus &status() const { return *m_status; }
    PlayStoreReleaseListing &listing() const { return *m_listing; }
    PlayStoreReleaseHistory &history() const { return *m_history; }
    PlayStoreReleaseDrafts &drafts() const { return *m_drafts; }
    PlayStoreReleaseImages &images() const { return *m_images; }
    PlayStoreReleaseReviews &reviews() const { return *m_reviews; }
    PlayStoreReleaseSetup &setup() const { return *m_setup; }
    PlayStoreReleasePublishing &publishing() const { return *m_publishing; }

private:
    // The reviews follow their owner; the draft's carry and its released files.
    void wire();

    // Declared ahead only: the pages that include this header never compile the parts. In the
    // order they are made: each takes the ones before it, and goes before them.
    std::unique_ptr<PlayStoreReleaseNavigation> m_navigation;
    std::unique_ptr<PlayStoreReleaseStatus> m_status;
    std::unique_ptr<PlayStoreReleaseListing> m_listing;
    std::unique_ptr<PlayStoreReleaseHistory> m_history;
    std::unique_ptr<PlayStoreReleaseDrafts> m_drafts;
    std::unique_ptr<PlayStoreReleaseImages> m_images;
    std::unique_ptr<PlayStoreReleaseReviews> m_reviews;
    std::unique_ptr<PlayStoreReleaseSetup> m_setup;
    std::unique_ptr<PlayStoreReleasePublishing> m_publishing;
    std::unique_ptr<PlayStoreReleaseParts> m_parts;
};
