#pragma once

#include "jobs/views/BuildPage.h"

class ExportFormView;
class IPAFormController;

// The iOS side's build tab: the export form, which brings its own header and reaches the queue
// only through its port. The page ties the form's scheme and version fields to the form's
// actions.
class IOSBuildPage : public BuildPage {
    Q_OBJECT
public:
    explicit IOSBuildPage(const PageContext &context);

    ExportFormView *exportForm() const { return m_exportForm; }

protected:
    QString toastMessage() const override;
    void activeChanged(bool active) override;

private:
    IPAFormController &m_form;
    ExportFormView *m_exportForm;
};
