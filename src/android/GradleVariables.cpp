#include "android/GradleVariables.h"

void GradleVariables::set(const QString &name, const QString &value) {
    m_values.insert(name, value);
    m_folded.insert(name.toLower(), value);
}

std::optional<QString> GradleVariables::value(const QString &name) const {
    if (auto it = m_values.constFind(name); it != m_values.cend())
        return it.value();
    return std::nullopt;
}

std::optional<QString> GradleVariables::valueIgnoringCase(const QString &name) const {
    if (auto it = m_folded.constFind(name.toLower()); it != m_folded.cend())
        return it.value();
    return std::nullopt;
}
