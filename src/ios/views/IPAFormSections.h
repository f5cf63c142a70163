#pragma once

#include <QList>
#include <QString>

#include <optional>

// The four steps of the iOS build form, as the sidebar lists them and the settings remember the
// last one.
namespace IPAFormSections {

enum class Section { project, signing, options, release };

inline QList<Section> all() {
    return {Section::project, Section::signing, Section::options, Section::release};
}
QString rawValue(Section section);
std::optional<Section> fromRawValue(const QString &raw);
QString title(Section section);

} // namespace IPAFormSections
