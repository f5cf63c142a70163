#include "portal/DeviceRegistrationForm.h"

#include "portal/AppleDevicesController.h"

#include <gtest/gtest.h>

namespace {

struct Known {
    AppleDevicesController devices{ProvisioningAPI{}};
    Known() {
        RemoteDevice iPad;
        iPad.id = QStringLiteral("D1");
        iPad.name = QStringLiteral("Old iPad");
        iPad.udid = QStringLiteral("00008101-000A1B2C3D4E5F61");
        RemoteDevice mac = iPad;
        mac.id = QStringLiteral("D2");
        mac.name = QStringLiteral("Studio");
        mac.udid = QStringLiteral("00008101-000A1B2C3D4E5F62");
        devices.setDevices({iPad, mac});
    }
};

DeviceRegistrationForm oneDevice(const char *name, const char *udid) {
    DeviceRegistrationForm form;
    form.name = QString::fromUtf8(name);
    form.udid = QString::fromUtf8(udid);
    return form;
}

DeviceRegistrationForm pasted(const char *text) {
    DeviceRegistrationForm form;
    form.mode = PortalDeviceList::AddMode::paste;
    form.bulkText = QString::fromUtf8(text);
    return form;
}

} // namespace

TEST(DeviceRegistrationForm, OneDeviceIsCheckedAsItIsTyped) {
    Known known;
    const struct {
        const char *name, *udid;
        std::optional<QString> blocked;
        std::optional<DeviceRegistrationForm::Line> check;
    } cases[] = {
        {"", "", "이름을 입력하세요.", std::nullopt},
        {"  \t", "00008130-000A1B2C3D4E5F60", "이름을 입력하세요.", {{"형식이 맞습니다 · 25자리", false}}},
        {"QA", "00008130-000A1B2C3D4E5F60", std::nullopt, {{"형식이 맞습니다 · 25자리", false}}},
        {"QA", "\n00008130-000a1b2c3d4e5f60  ", std::nullopt, {{"형식이 맞습니다 · 25자리", false}}},
        {"QA",
         "0123456789abcdef0123456789ABCDEF01234567",
         std::nullopt,
         {{"형식이 맞습니다 · 예전 형식 (40자)", false}}},
        {"QA", "01234567-89AB-CDEF-0123-456789ABCDEF", std::nullopt, {{"형식이 맞습니다 · Mac 하드웨어 UUID", false}}},
        {"QA",
         "0123456789abcdef0123456789ABCDEF0123456",
         "UDID 를 확인하세요.",
         {{"UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)", true}}},
        {"QA",
         "0123456789abcdef0123456789ABCDEF012345678",
         "UDID 를 확인하세요.",
         {{"UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)", true}}},
        {"QA",
         "00008130000A1B2C3D4E5F60",
         "UDID 를 확인하세요.",
         {{"UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)", true}}},
        {"QA",
         "00008101-000a1b2c3d4e5f61",
         "이미 「Old iPad」 로 등록된 UDID 입니다.",
         {{"이미 등록됨 · Old iPad", true}}},
    };
    for (const auto &c : cases) {
        const DeviceRegistrationForm form = oneDevice(c.name, c.udid);
        EXPECT_EQ(form.blockReason(known.devices), c.blocked) << c.name << " / " << c.udid;
        EXPECT_EQ(form.udidCheckLine(known.devices), c.check) << c.name << " / " << c.udid;
        EXPECT_EQ(form.registerButtonTitle(), QStringLiteral("Apple 에 등록"));
    }
    // What a press sends: both fields trimmed, the UDID in the case it was typed.
    const auto entries = oneDevice(" QA ", "\n00008130-000a1b2c3d4e5f60  ").pendingEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first(), (DeviceUDID::BulkEntry{"QA", "00008130-000a1b2c3d4e5f60"}));
    EXPECT_TRUE(oneDevice("QA", "nope").pendingEntries().isEmpty());
}

TEST(DeviceRegistrationForm, PastedLinesAreSummarisedAndCounted) {
    Known known;
    const struct {
        const char *text;
        QString summary;
        bool summaryIsError;
        std::optional<QString> blocked;
        QString title;
    } cases[] = {
        {"", "0대 인식", false, "등록할 줄이 없습니다.", "Apple 에 등록"},
        {"A\t00008130-000A1B2C3D4E5F60", "1대 인식", false, std::nullopt, "Apple 에 등록"},
        {"A,00008130-000A1B2C3D4E5F60\nB;00008130-000A1B2C3D4E5F6A\n00008130-000A1B2C3D4E5F6B | C", "3대 인식", false,
         std::nullopt, "Apple 에 3대 등록"},
        // Registered ones still count as lines to send: the run skips them.
        {"00008101-000A1B2C3D4E5F61\n00008101-000A1B2C3D4E5F62", "2대 인식 · 이미 등록된 2대는 건너뜀", false,
         std::nullopt, "Apple 에 2대 등록"},
        {"A 00008130-000A1B2C3D4E5F60\nno udid\n\nnone\n", "1대 인식 · UDID 없는 줄: 2번, 4번", true, std::nullopt,
         "Apple 에 등록"},
        {"x\n00008130-000A1B2C3D4E5F60\ny\n\nz\n\nw\nv\nu", "1대 인식 · UDID 없는 줄: 1번, 3번, 5번 외 3줄", true,
         std::nullopt, "Apple 에 등록"},
    };
    for (const auto &c : cases) {
        const DeviceRegistrationForm form = pasted(c.text);
        EXPECT_EQ(form.pasteSummary(known.devices), (DeviceRegistrationForm::Line{c.summary, c.summaryIsError}))
            << c.text;
        EXPECT_EQ(form.blockReason(known.devices), c.blocked) << c.text;
        EXPECT_EQ(form.registerButtonTitle(), c.title) << c.text;
    }
}

TEST(DeviceRegistrationForm, ClearingEmptiesOnlyTheShownMode) {
    DeviceRegistrationForm form = oneDevice("QA", "00008130-000A1B2C3D4E5F60");
    form.bulkText = QStringLiteral("kept");
    form.clearShownInputs();
    EXPECT_TRUE(form.name.isEmpty() && form.udid.isEmpty());
    EXPECT_EQ(form.bulkText, QStringLiteral("kept"));
    form.name = QStringLiteral("kept");
    form.mode = PortalDeviceList::AddMode::paste;
    form.clearShownInputs();
    EXPECT_TRUE(form.bulkText.isEmpty());
    EXPECT_EQ(form.name, QStringLiteral("kept"));
}
