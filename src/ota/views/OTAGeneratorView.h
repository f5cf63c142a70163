#pragma once

#include <QPointer>
#include <QWidget>

class OTAGeneratorController;
class OTAArtifactRow;
class OTADropZone;
class OTANoticeColumn;
class OTALabeledField;
class OTAMakeRow;
class OTANotesEditor;
class OTAPageFrame;
class OTAResolvedURLLabel;
class OTAResultPanel;
class OTATextField;
class QCheckBox;
class QVBoxLayout;
class VeskFilledButton;
class VeskLabel;
class VeskOutlineButton;

// The iOS page of the OTA tab: drop or choose an IPA, check the details read from it, give the
// server addresses, and make the install set beside the IPA. Everything it shows lives in the
// controller; the page redraws from it whenever it changes.
class OTAGeneratorView : public QWidget {
    Q_OBJECT
public:
    explicit OTAGeneratorView(OTAGeneratorController &controller, QWidget *parent = nullptr);

    OTAPageFrame *frame() const { return m_frame; }
    // The two columns once the tab has been shown (nullptr before).
    QWidget *columns() const;
    OTADropZone *dropZone() const { return m_dropZone; }
    OTALabeledField *bundleField() const { return m_bundleField; }
    OTALabeledField *ipaURLField() const { return m_ipaURLField; }
    OTAMakeRow *makeRow() const { return m_makeRow; }
    OTAResultPanel *resultPanel() const { return m_result; }
    OTAResolvedURLLabel *resolvedIPA() const { return m_resolved; }
    OTAArtifactRow *artifactRow() const { return m_artifact; }
    // The warnings shown under the options, in order.
    QStringList shownNotices() const;

    // The open panel for an IPA; a confirmed file goes to the controller.
    void chooseIPA();

private:
    QWidget *buildColumns(QWidget *parent);
    QWidget *buildDropZone(QWidget *parent);
    QWidget *buildAppSection(QWidget *parent);
    QWidget *buildAddressSection(QWidget *parent);
    void refresh();

    OTAGeneratorController &m_controller;
    OTAPageFrame *m_frame;
    QPointer<OTADropZone> m_dropZone;
    OTAArtifactRow *m_artifact = nullptr;
    QWidget *m_readingRow = nullptr;
    OTANoticeColumn *m_dropNotices = nullptr;
    VeskLabel *m_readNote = nullptr;
    OTALabeledField *m_bundleField = nullptr;
    OTATextField *m_bundle = nullptr;
    OTATextField *m_appName = nullptr;
    OTATextField *m_version = nullptr;
    OTATextField *m_build = nullptr;
    OTANotesEditor *m_notes = nullptr;
    OTAResolvedURLLabel *m_resolved = nullptr;
    OTALabeledField *m_ipaURLField = nullptr;
    OTATextField *m_ipaURL = nullptr;
    OTATextField *m_manifestURL = nullptr;
    OTATextField *m_subtitle = nullptr;
    OTATextField *m_title = nullptr;
    OTATextField *m_icon57 = nullptr;
    OTATextField *m_icon512 = nullptr;
    QCheckBox *m_writeHTML = nullptr;
    QCheckBox *m_writeQR = nullptr;
    OTANoticeColumn *m_warnings = nullptr;
    OTAMakeRow *m_makeRow = nullptr;
    OTAResultPanel *m_result = nullptr;
};
