#pragma once

#include "ota/OTAGeneratorController.h"
#include "ota/views/OTAGeneratorPage.h"

class OTALabeledField;
class OTATextField;

// The iOS page of the OTA tab: drop or choose an IPA, check the details read from it, give the
// server addresses, and make the install set beside the IPA.
class OTAGeneratorView : public OTAGeneratorPage {
    Q_OBJECT
public:
    explicit OTAGeneratorView(OTAGeneratorController &controller, QWidget *parent = nullptr);

    OTALabeledField *ipaURLField() const { return m_ipaURLField; }

protected:
    void buildAddressFields(QWidget *fields, QVBoxLayout *column) override;
    QList<QCheckBox *> leadingOptions(QWidget *options) override;
    void bindWriteOptions() override;
    void refreshAddresses() override;
    std::optional<OTAResultContent> resultContent() const override;

private:
    static Look look();

    OTAGeneratorController &m_controller;
    OTALabeledField *m_ipaURLField = nullptr;
    OTATextField *m_ipaURL = nullptr;
    OTATextField *m_manifestURL = nullptr;
    OTATextField *m_subtitle = nullptr;
    OTATextField *m_title = nullptr;
    OTATextField *m_icon57 = nullptr;
    OTATextField *m_icon512 = nullptr;
};
