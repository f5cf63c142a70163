#pragma once

#include "portal/views/ProfileSheetParts.h"

#include <QSet>

class NewProfileController;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QStackedLayout;
class VeskFieldChrome;
class VeskLoadingOverlay;

// The sheet in which a profile is made on the developer portal and installed: kind, platform,
// bundle ID and name, the certificates and the devices, then the progress and the result. Draws
// the controller's state only; showing it loads the lists once while the controller has none.
class NewProfileSheet : public PortalSheet {
    Q_OBJECT
public:
    NewProfileSheet(NewProfileController &controller, QString accountLabel, QSet<QString> identityFingerprints,
                    QWidget *parent);

    QString title() const override;
    // "Ad Hoc · com.acme.app · 인증서 1 · 기기 2 · 만료 예상 2027-06-01".
    QString statusSummary() const;
    QLineEdit *nameField() const { return m_name; }
    QLineEdit *bundleSearchField() const { return m_bundleSearch; }
    QLineEdit *deviceSearchField() const { return m_deviceSearch; }
    QComboBox *platformPicker() const { return m_platform; }
    VeskLoadingOverlay *overlay() const { return m_overlay; }
    // The current page of the content area: "loading", "loadFailed", "form" or "done".
    QString contentPage() const;

protected:
    Stage stage() const override;
    void refreshPages() override;
    void refreshFooter() override;

private:
    QWidget *buildBasics(QWidget *parent);
    QWidget *buildCertificates(QWidget *parent);
    QWidget *buildDevices(QWidget *parent);
    void refreshBasics();
    void refreshCertificates();
    void refreshDevices();
    void refreshResult();

    NewProfileController &m_controller;
    QSet<QString> m_fingerprints;
    QWidget *m_form = nullptr;
    QWidget *m_done = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
    QList<QAbstractButton *> m_kindChips;
    VeskLabel *m_kindNote = nullptr;
    QComboBox *m_platform = nullptr;
    QLineEdit *m_bundleSearch = nullptr;
    QWidget *m_bundleBox = nullptr;
    QLineEdit *m_name = nullptr;
    LibraryFill *m_nameOutline = nullptr;
    VeskLabel *m_nameHint = nullptr;
    VeskLabel *m_certificateRule = nullptr;
    QWidget *m_certificateHelp = nullptr;
    VeskLabel *m_certificateHelpTitle = nullptr;
    VeskLabel *m_certificateHelpText = nullptr;
    QWidget *m_certificateList = nullptr;
    VeskLabel *m_certificateFootnote = nullptr;
    QStackedLayout *m_deviceColumn = nullptr;
    VeskLabel *m_deviceCount = nullptr;
    QLineEdit *m_deviceSearch = nullptr;
    QWidget *m_deviceListHost = nullptr;
    VeskLabel *m_noDevicesText = nullptr;
};
