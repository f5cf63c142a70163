#include "news/NewsStore.h"

#include "platform/Defaults.h"

bool NewsStore::autoFetch() const {
    return m_defaults.boolean(QStringLiteral("Dovenrik.news.autoFetch"), true);
}
