#pragma once

#include "credentials/KeyVault.h"
#include "credentials/views/KeyVaultScreenServices.h"
#include "kit/ToastNote.h"
#include "platform/ResultGuard.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class WorkQueue;

#include <optional>

#include "credentials/views/PlayServiceAccountKeyGuide.h"
class QHBoxLayout;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class ToastOverlay;
class VeskLabel;

// The manager of the vault's keys of one kind: the stored keys, the selected key's details with
// where its body lives and a live key check, and the actions add from a file, find in a folder,
// back up, move into the keyring, open the source file and delete. It keeps only view state and
// re-reads the vault whenever the vault changes.
class KeyVaultManagerView : public QWidget {
    Q_OBJECT
public:
    enum class Layout { sideBySide, stacked };

    KeyVaultManagerView(KeyVaultEntry::Kind kind, Layout layout, KeyVaultScreenServices services, QWidget *parent = nullptr);

    void reload();
    // The actions, as the screen's buttons and menus run them.
    void addFromFile();
    void importFile(const QString &path);
    void openFolderImport();
    void finishFolderImport(const KeyVault::BatchReport &report);
    void requestExport();
    void exportBackup();
    void moveIntoKeychain(const QString &id);
    void requestDelete(const KeyVaultEntry &entry);
    void deleteEntry(const KeyVaultEntry &entry);
    void select(const QString &id);

    QList<KeyVaultEntry> visibleEntries() const;
    const std::optional<QString> &selectedID() const { return m_selectedID; }
    const QString &statusText() const { return m_statusText; }
    std::optional<ToastNote> toast() const;
    bool guideExpanded() const { return m_guideExpanded; }
    QWidget *listPane() const { return m_listPane; }
    QWidget *detailPane() const { return m_detailHost; }
    QWidget *emptyNote() const { return m_emptyNote; }
    QAction *exportMenuAction() const { return m_exportAction; }
    QMenu *addMenu() const { return m_addMenu; }
    PlayServiceAccountKeyGuide *guide() const { return m_guide; }
    // The rows' widgets by entry id, for tests and screenshots.
    QWidget *rowFor(const QString &id) const;
    // Whether the keyring read of the last reload has not answered yet (the keyring is read only
    // while the screen is shown).
    bool isReadingKeyring() const { return m_readingKeyring; }
    // Whether the keyring has not yet answered an action (a backup, a delete, a move): the status
    // line says what waits on it, and those actions wait until it has.
    bool isWorkingInKeyring() const { return !m_keyringWork.isEmpty(); }

signals:
    // The keyring answered for the keys shown (tests wait for it).
    void keyringRead();
    // An action's keyring work answered and the screen says how it went (tests wait for it).
    void keyringWorkDone();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showToast(const ToastNote &note);
    void setStatus(const QString &text);
    void rebuildList();
    void rebuildDetail();
    QWidget *buildDetail(const KeyVaultEntry &entry);
    // Where the entry's body lives by the last keyring read; none while that is not known.
    std::optional<KeyVault::StorageState> storageState(const KeyVaultEntry &entry) const;
    void readKeyring();
    static WorkQueue &keyringQueue();
    // Runs work on the keyring's queue with waiting in the status line and the keyring's actions
    // off, then done(outcome) on this thread while the screen is there.
    template <typename Work, typename Done>
    void runInKeyring(const QString &waiting, Work work, Done done);
    void showBackupResult(const KeyVault::ExportResult &result);
    void enableKeyringActions();

    KeyVaultEntry::Kind m_kind;
    Layout m_layout;
    KeyVaultScreenServices m_services;
    QList<KeyVaultEntry> m_entries;
    std::optional<QString> m_selectedID;
    bool m_guideExpanded = false;
    QString m_statusText;
    // What the keyring answered for each shown entry's body at its last read (never the body).
    QHash<QString, KeyVaultBackend::Lookup> m_inKeyring;
    Generation m_keyringRead;
    bool m_readingKeyring = false;
    // What the action waiting on the keyring waits for, as the status line says it; empty when none.
    QString m_keyringWork;
    Generation m_keyringWorks;
    // The buttons and menu items whose actions wait on the keyring.
    QList<QPointer<QObject>> m_keyringActions;

    QWidget *m_listPane;
    VeskLabel *m_status;
    QWidget *m_emptyNote;
    QVBoxLayout *m_rows;
    QAction *m_exportAction;
    QMenu *m_addMenu = nullptr;
    QWidget *m_detailHost;
    QVBoxLayout *m_detailLayout;
    QPointer<QWidget> m_detail;
    QString m_detailSignature;
    QPointer<PlayServiceAccountKeyGuide> m_guide;
    QHash<QString, QWidget *> m_rowWidgets;
    ToastOverlay *m_toast;
};
