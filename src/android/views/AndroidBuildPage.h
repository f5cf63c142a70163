#pragma once

#include "jobs/views/BuildPage.h"

class APKExportFormView;
class APKFormController;

// The Android side's build tab: the Android build form, which brings its own header, holds the
// tool pages as sections of its own and reaches the queue only through its port. Its tool
// sections read the toolchain again each time the tab becomes active.
class AndroidBuildPage : public BuildPage {
    Q_OBJECT
public:
    explicit AndroidBuildPage(const PageContext &context);

    APKExportFormView *apkForm() const { return m_apkForm; }

protected:
    QString toastMessage() const override;

private:
    APKFormController &m_form;
    APKExportFormView *m_apkForm;
};
