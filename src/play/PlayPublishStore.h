#pragma once

#include "jobspec/PlayPublishConfig.h"

#include <QObject>

#include <functional>

class Defaults;

// The Google Play settings of this computer, one copy for the whole program. The Android form
// and the Google Play window both read and change them, so each change is made on what is stored
// now and every reader hears of it: neither side writes back a copy that misses the other's edit.
class PlayPublishStore : public QObject {
    Q_OBJECT
public:
    explicit PlayPublishStore(Defaults &defaults, QObject *parent = nullptr);

    const PlayPublishConfig &config() const { return m_config; }
    Defaults &defaults() const { return m_defaults; }

    // Changes the stored settings and saves them; changed() follows when anything differs.
    void update(const std::function<void(PlayPublishConfig &)> &change);
    void replace(const PlayPublishConfig &config);

signals:
    void changed();

private:
    // A save by anyone else (an older writer of the key, another store on the same settings).
    void reread();

    Defaults &m_defaults;
    PlayPublishConfig m_config;
    bool m_writing = false;
};
