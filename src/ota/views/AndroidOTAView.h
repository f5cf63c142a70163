#pragma once

#include <QPointer>
#include <QWidget>

class AndroidOTAController;
class OTAArtifactRow;
class OTADropZone;
class OTALabeledField;
class OTAMakeRow;
class OTANoticeColumn;
class OTANotesEditor;
class OTAPageFrame;
class OTAResolvedURLLabel;
class OTAResultPanel;
class OTATextField;
class QCheckBox;
class VeskLabel;

// The Android page of the OTA tab: drop or choose an APK, check the details read from it, give
// the address it will be served at, and make the install page and QR code beside a copy of it.
class AndroidOTAView : public QWidget {
    Q_OBJECT
public:
    explicit AndroidOTAView(AndroidOTAController &controller, QWidget *parent = nullptr);

    OTAPageFrame *frame() const { return m_frame; }
    QWidget *columns() const;
    OTADropZone *dropZone() const { return m_dropZone; }
    OTAArtifactRow *artifactRow() const { return m_artifact; }
    OTALabeledField *packageField() const { return m_packageField; }
    OTALabeledField *apkURLField() const { return m_apkURLField; }
    OTAMakeRow *makeRow() const { return m_makeRow; }
    OTAResultPanel *resultPanel() const { return m_result; }
    OTAResolvedURLLabel *resolvedAPK() const { return m_resolved; }
    QStringList shownNotices() const;

    void chooseAPK();

private:
    QWidget *buildColumns(QWidget *parent);
    QWidget *buildDropZone(QWidget *parent);
    QWidget *buildAppSection(QWidget *parent);
    QWidget *buildAddressSection(QWidget *parent);
    void refresh();

    AndroidOTAController &m_controller;
    OTAPageFrame *m_frame;
    QPointer<OTADropZone> m_dropZone;
    OTAArtifactRow *m_artifact = nullptr;
    QWidget *m_readingRow = nullptr;
    OTANoticeColumn *m_dropNotices = nullptr;
    VeskLabel *m_readNote = nullptr;
    OTALabeledField *m_packageField = nullptr;
    OTATextField *m_package = nullptr;
    OTATextField *m_appName = nullptr;
    OTATextField *m_versionName = nullptr;
    OTATextField *m_versionCode = nullptr;
    OTATextField *m_minSdk = nullptr;
    OTANotesEditor *m_notes = nullptr;
    OTAResolvedURLLabel *m_resolved = nullptr;
    OTALabeledField *m_apkURLField = nullptr;
    OTATextField *m_apkURL = nullptr;
    OTATextField *m_title = nullptr;
    OTATextField *m_subtitle = nullptr;
    QCheckBox *m_writeHTML = nullptr;
    QCheckBox *m_writeQR = nullptr;
    OTANoticeColumn *m_warnings = nullptr;
    OTAMakeRow *m_makeRow = nullptr;
    OTAResultPanel *m_result = nullptr;
};
