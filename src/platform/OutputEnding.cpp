#include "platform/OutputEnding.h"

void OutputEnding::append(const QString &lines) {
    std::lock_guard lock(m_lock);
    m_text += lines;
    m_text += QLatin1Char('\n');
    if (m_text.size() > kept)
        m_text.remove(0, m_text.size() - kept);
}

QString OutputEnding::text() const {
    std::lock_guard lock(m_lock);
    return m_text;
}
