#pragma once

#include "credentials/KeyVault.h"
#include "credentials/views/KeyVaultScreenServices.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;
class VeskLabel;
class VeskNotice;
class VeskOutlineButton;

// The sheet that finds App Store Connect keys and service-account keys directly in one folder,
// marks those the vault holds, asks once for the Issuer ID the .p8 keys need, and registers the
// listed keys in one batch.
class KeyVaultFolderImportView : public QDialog {
    Q_OBJECT
public:
    KeyVaultFolderImportView(KeyVaultScreenServices services, std::function<void(const KeyVault::BatchReport &)> onFinish,
                             QWidget *parent = nullptr);

    // A folder from the picker; the same folder again scans nothing.
    void chooseFolder(const QString &folder);
    bool canRegister() const;
    void registerKeys();

    const QList<KeyVault::Found> &found() const { return m_found; }
    QLineEdit *issuerField() const { return m_issuerField; }
    QCheckBox *overwriteBox() const { return m_overwrite; }
    VeskOutlineButton *registerButton() const { return m_registerButton; }
    VeskOutlineButton *cancelButton() const { return m_cancelButton; }
    VeskNotice *emptyNotice() const { return m_emptyNotice; }
    QWidget *issuerSection() const { return m_issuerSection; }
    QWidget *listSection() const { return m_listSection; }
    VeskLabel *folderLabel() const { return m_folderLabel; }
    VeskLabel *duplicateCount() const { return m_duplicates; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildList();
    void refresh();

    KeyVaultScreenServices m_services;
    std::function<void(const KeyVault::BatchReport &)> m_onFinish;
    std::optional<QString> m_folder;
    QList<KeyVault::Found> m_found;
    bool m_hasScanned = false;
    VeskLabel *m_folderLabel;
    VeskNotice *m_emptyNotice;
    QWidget *m_listSection;
    VeskLabel *m_foundCount;
    QVBoxLayout *m_rows;
    QWidget *m_issuerSection;
    QLineEdit *m_issuerField;
    QCheckBox *m_overwrite;
    VeskLabel *m_duplicates;
    VeskOutlineButton *m_cancelButton;
    VeskOutlineButton *m_registerButton;
};
