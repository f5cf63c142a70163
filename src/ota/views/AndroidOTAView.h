#pragma once

#include "ota/AndroidOTAController.h"
#include "ota/views/OTAGeneratorPage.h"

class OTALabeledField;
class OTATextField;

// The Android page of the OTA tab: drop or choose an APK, check the details read from it, give
// the address it will be served at, and make the install page and QR code beside a copy of it.
class AndroidOTAView : public OTAGeneratorPage {
    Q_OBJECT
public:
    explicit AndroidOTAView(AndroidOTAController &controller, QWidget *parent = nullptr);

    OTALabeledField *apkURLField() const { return m_apkURLField; }

protected:
    void buildAddressFields(QWidget *fields, QVBoxLayout *column) override;
    void bindWriteOptions() override;
    void refreshAddresses() override;
    std::optional<OTAResultContent> resultContent() const override;

private:
    static Look look();

    AndroidOTAController &m_controller;
    OTALabeledField *m_apkURLField = nullptr;
    OTATextField *m_apkURL = nullptr;
    OTATextField *m_title = nullptr;
    OTATextField *m_subtitle = nullptr;
};
