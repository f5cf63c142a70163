#include "play/PlayPublishStore.h"

#include "platform/Defaults.h"
#include "play/PlayPublishSettings.h"

#include <QScopedValueRollback>

PlayPublishStore::PlayPublishStore(Defaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {
    {
        // Loading may save at once (a moved key file, an old track name): that is no change to hear.
        QScopedValueRollback writing(m_writing, true);
        m_config = PlayPublishSettings::load(m_defaults);
    }
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == PlayPublishSettings::defaultsKey && !m_writing)
            reread();
    });
}

void PlayPublishStore::update(const std::function<void(PlayPublishConfig &)> &change) {
    PlayPublishConfig config = m_config;
    change(config);
    replace(config);
}

void PlayPublishStore::replace(const PlayPublishConfig &config) {
    if (config == m_config)
        return;
    {
        QScopedValueRollback writing(m_writing, true);
        PlayPublishSettings::save(config, m_defaults);
    }
    m_config = config;
    emit changed();
}

void PlayPublishStore::reread() {
    PlayPublishConfig config;
    {
        QScopedValueRollback writing(m_writing, true);
        config = PlayPublishSettings::load(m_defaults);
    }
    if (config == m_config)
        return;
    m_config = config;
    emit changed();
}
