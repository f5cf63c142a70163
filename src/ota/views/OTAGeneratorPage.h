#pragma once

#include "ota/views/OTAPageWidgets.h"
#include "ui/FileDropZone.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class OTAGeneratorCore;
class QCheckBox;
class QVBoxLayout;
class VeskLabel;

// What both OTA pages share: the frame, the drop zone with the chosen artifact, the app details
// read from it, the frame of the address section with its options, the make row and the results
// column. A platform's page adds its address fields and words the results. Everything shown lives
// in the generator; the page redraws from it whenever it changes.
class OTAGeneratorPage : public QWidget {
    Q_OBJECT
public:
    OTAPageFrame *frame() const { return m_frame; }
    // The two columns once the tab has been shown (nullptr before).
    QWidget *columns() const;
    FileDropZone *dropZone() const { return m_dropZone; }
    OTAArtifactRow *artifactRow() const { return m_artifact; }
    // The bundle ID or package name.
    OTALabeledField *identifierField() const { return m_identifierField; }
    OTAResolvedURLLabel *resolvedAddress() const { return m_resolved; }
    OTAMakeRow *makeRow() const { return m_makeRow; }
    OTAResultPanel *resultPanel() const { return m_result; }
    // The warnings shown under the options, in order.
    QStringList shownNotices() const;

    // The open panel for the page's artifact; a confirmed file goes to the generator.
    void chooseFile();

protected:
    // How a platform's page words and shows the shared parts.
    struct Look {
        QString title;
        QString description;
        QString makeHelp;
        OTAArtifactRow::Texts artifact;
        int artifactIconWidth = 30;
        bool wrapsArtifactTexts = false;
        bool showsArtifactIcon = false; // the app's own icon in the drop zone
        QString reading;
        QString readNote;
        QString appNamePlaceholder;
        QString identifierTitle;
        QString versionTitle;
        QString buildTitle;
        bool hasMinSdk = false;
        QString addressKind; // the tag of the resolved address
        QString openTitle;
        QString openFilter;
    };

    OTAGeneratorPage(OTAGeneratorCore &generator, Look look, QWidget *parent);

    // The address fields, between the section's title and its options.
    virtual void buildAddressFields(QWidget *fields, QVBoxLayout *column) = 0;
    // Check boxes shown before "install.html" and "QR 코드".
    virtual QList<QCheckBox *> leadingOptions(QWidget *) { return {}; }
    // Ties m_writeHTML and m_writeQR to the settings once they exist.
    virtual void bindWriteOptions() = 0;
    // The address fields, the resolved address, the option boxes and the warnings.
    virtual void refreshAddresses() = 0;
    // What the results column shows; none before a write succeeded.
    virtual std::optional<OTAResultContent> resultContent() const = 0;

    static QList<QPair<QString, FindingTone>> warningNotices(const QStringList &warnings);
    // The file names of the paths that are not empty, in order.
    static QStringList fileNames(const QStringList &paths);

    QCheckBox *m_writeHTML = nullptr;
    QCheckBox *m_writeQR = nullptr;
    OTANoticeColumn *m_warnings = nullptr;

private:
    QWidget *buildColumns(QWidget *parent);
    QWidget *buildDropZone(QWidget *parent);
    QWidget *buildAppSection(QWidget *parent);
    QWidget *buildAddressSection(QWidget *parent);
    void refresh();

    OTAGeneratorCore &m_generator;
    Look m_look;
    OTAPageFrame *m_frame;
    QPointer<FileDropZone> m_dropZone;
    OTAArtifactRow *m_artifact = nullptr;
    QWidget *m_readingRow = nullptr;
    OTANoticeColumn *m_dropNotices = nullptr;
    VeskLabel *m_readNote = nullptr;
    OTALabeledField *m_identifierField = nullptr;
    OTATextField *m_identifier = nullptr;
    OTATextField *m_appName = nullptr;
    OTATextField *m_version = nullptr;
    OTATextField *m_build = nullptr;
    OTATextField *m_minSdk = nullptr;
    OTANotesEditor *m_notes = nullptr;
    OTAResolvedURLLabel *m_resolved = nullptr;
    OTAMakeRow *m_makeRow = nullptr;
    OTAResultPanel *m_result = nullptr;
};
