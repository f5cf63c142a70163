#include "ios/views/IPAFormSections.h"

#include <QCoreApplication>

namespace IPAFormSections {

QString rawValue(Section section) {
    switch (section) {
    case Section::project:
        return QStringLiteral("project");
    case Section::signing:
        return QStringLiteral("signing");
    case Section::options:
        return QStringLiteral("options");
    case Section::release:
        return QStringLiteral("release");
    }
    return {};
}

std::optional<Section> fromRawValue(const QString &raw) {
    for (Section section : all())
        if (rawValue(section) == raw) return section;
    return std::nullopt;
}

QString title(Section section) {
    switch (section) {
    case Section::project:
        return QCoreApplication::translate("IPAFormController", "프로젝트");
    case Section::signing:
        return QCoreApplication::translate("IPAFormController", "서명 · Export");
    case Section::options:
        return QCoreApplication::translate("IPAFormController", "산출물 옵션");
    case Section::release:
        return QCoreApplication::translate("IPAFormController", "배포 정보 · 저장");
    }
    return {};
}

} // namespace IPAFormSections
