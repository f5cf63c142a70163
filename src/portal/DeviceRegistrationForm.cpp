#include "portal/DeviceRegistrationForm.h"

#include "base/TextRules.h"
#include "portal/AppleDevicesController.h"

#include <QCoreApplication>

namespace {

struct RegistrationTexts {
    Q_DECLARE_TR_FUNCTIONS(DeviceRegistrationForm)
};

// The pane names three lines without a UDID at most; the rest are counted.
constexpr int namedLines = 3;

} // namespace

std::optional<QString> DeviceRegistrationForm::blockReason(const AppleDevicesController &devices) const {
    if (devices.isRegistering()) return RegistrationTexts::tr("등록하는 중입니다.");
    if (mode == PortalDeviceList::AddMode::paste) {
        if (DeviceUDID::parseBulk(bulkText).entries.isEmpty()) return RegistrationTexts::tr("등록할 줄이 없습니다.");
        return std::nullopt;
    }
    if (TextRules::trimmed(name).isEmpty()) return RegistrationTexts::tr("이름을 입력하세요.");
    if (!DeviceUDID::validate(udid)) return RegistrationTexts::tr("UDID 를 확인하세요.");
    if (const auto known = devices.registeredDevice(udid))
        //: %1 is the device's name in brackets with its particle: "「Kim의 iPhone」으로".
        return RegistrationTexts::tr("이미 %1 등록된 UDID 입니다.")
            .arg(TextRules::withParticle(QStringLiteral("「%1」").arg(known->name), TextRules::Particle::toward));
    return std::nullopt;
}

QList<DeviceUDID::BulkEntry> DeviceRegistrationForm::pendingEntries() const {
    if (mode == PortalDeviceList::AddMode::paste) return DeviceUDID::parseBulk(bulkText).entries;
    if (!DeviceUDID::validate(udid)) return {};
    return {DeviceUDID::BulkEntry{TextRules::trimmed(name), TextRules::trimmed(udid)}};
}

std::optional<DeviceRegistrationForm::Line>
DeviceRegistrationForm::udidCheckLine(const AppleDevicesController &devices) const {
    if (TextRules::trimmed(udid).isEmpty()) return std::nullopt;
    if (const auto known = devices.registeredDevice(udid))
        return Line{RegistrationTexts::tr("이미 등록됨 · %1").arg(known->name), true};
    const auto format = DeviceUDID::validate(udid);
    if (!format) return Line{RegistrationTexts::tr("UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)"), true};
    return Line{RegistrationTexts::tr("형식이 맞습니다 · %1").arg(DeviceUDID::title(*format)), false};
}

DeviceRegistrationForm::Line DeviceRegistrationForm::pasteSummary(const AppleDevicesController &devices) const {
    const DeviceUDID::BulkResult parsed = DeviceUDID::parseBulk(bulkText);
    QStringList parts{RegistrationTexts::tr("%n대 인식", nullptr, int(parsed.entries.size()))};
    int known = 0;
    for (const DeviceUDID::BulkEntry &entry : parsed.entries)
        if (devices.registeredDevice(entry.udid)) ++known;
    if (known > 0) parts << RegistrationTexts::tr("이미 등록된 %n대는 건너뜀", nullptr, known);
    const int lacking = int(parsed.invalidLines.size());
    if (lacking > 0) {
        QStringList numbers;
        for (int i = 0; i < std::min(lacking, namedLines); ++i)
            numbers << RegistrationTexts::tr("%1번").arg(parsed.invalidLines.at(i).lineNumber);
        QString part = RegistrationTexts::tr("UDID 없는 줄: %1").arg(numbers.join(QStringLiteral(", ")));
        if (lacking > namedLines) part += RegistrationTexts::tr(" 외 %n줄", nullptr, lacking - namedLines);
        parts << part;
    }
    return Line{parts.join(QStringLiteral(" · ")), lacking > 0};
}

QString DeviceRegistrationForm::registerButtonTitle() const {
    if (mode == PortalDeviceList::AddMode::paste) {
        const int count = int(DeviceUDID::parseBulk(bulkText).entries.size());
        if (count >= 2) return RegistrationTexts::tr("Apple 에 %n대 등록", nullptr, count);
    }
    return RegistrationTexts::tr("Apple 에 등록");
}

void DeviceRegistrationForm::clearShownInputs() {
    if (mode == PortalDeviceList::AddMode::one) {
        name.clear();
        udid.clear();
    } else {
        bulkText.clear();
    }
}
