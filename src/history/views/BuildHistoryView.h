#pragma once

#include "base/AppPlatform.h"
#include "history/DetailFileCheck.h"
#include "history/HistoryDeletion.h"
#include "history/HistoryListing.h"
#include "platform/ResultGuard.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class BuildHistoryStore;
class BuildHistoryTable;
class HistoryCapsuleLabel;
class HistoryChip;
class HistoryDetailPane;

class QFileSystemWatcher;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class VeskLoadingIndicator;
class VeskLoadingOverlay;
class VeskOutlineButton;

// The history tab of one workspace: the finished builds of one platform with a header, filters,
// a table and the selected build's details. All state here is the screen's own and is not saved;
// records, loading and unread counts come from the store.
class BuildHistoryView : public QWidget {
    Q_OBJECT
public:
    // What the screen needs of the build queue for re-signing a kept archive. The queue finds or
    // rebuilds the job of a record (nothing when it cannot); the sheet is presented for that job
    // and calls done when it closes.
    struct ResignServices {
        std::function<std::optional<QUuid>(const BuildRecord &)> ensureJob;
        std::function<void(const QUuid &jobID, QWidget *parent, std::function<void()> done)> presentSheet;
    };

    BuildHistoryView(AppPlatform platform, BuildHistoryStore &store, std::function<void(AppPlatform)> onPlatformChange,
                     QWidget *parent = nullptr);
    ~BuildHistoryView() override;

    void setResignServices(ResignServices services) { m_resign = std::move(services); }

    AppPlatform platform() const { return m_platform; }
    const HistoryListing &listing() const { return m_listing; }
    const std::optional<QUuid> &selectedRecordID() const { return m_selectedRecordID; }
    const std::optional<PendingDelete> &pendingDelete() const { return m_pendingDelete; }
    const std::optional<QUuid> &resignTarget() const { return m_resignTarget; }
    // The copied mark stays this long after the last copy.
    static constexpr std::chrono::milliseconds copiedMarkDuration{1500};
    bool showsCopied() const { return m_showsCopied; }
    int fileCheckGeneration() const { return int(m_fileCheckGeneration.current()); }
    const std::optional<DetailFileFlags> &detailFileFlags() const { return m_detailFileFlags; }
    QString emptyText() const;

    // Filters, as the filter bar sets them.
    void setSearchText(const QString &text);
    void setResultFilter(std::optional<BuildRecord::Result> result);
    void toggleProjectFilter(const QString &name);
    void selectRecord(const std::optional<QUuid> &id);

    // Tab activation: loads the history the first time the tab is shown.
    void loadIfNeeded();
    // The program became active again: files may have changed meanwhile.
    void bumpFileCheck();
    void copyMarkdown();
    void copyToPasteboard(const QString &text);
    void requestDelete(bool withLog);
    // Confirms the pending delete; withArchive for "아카이브도 삭제".
    void confirmDelete(bool withArchive);
    void cancelDelete();
    void startResign();

    // The detail pane's effective file flags for the selected record (assumptions until checked).
    std::optional<DetailFileFlags> effectiveFileFlags() const;

    // Widgets for tests and the shell.
    BuildHistoryTable *table() const { return m_table; }
    QScrollArea *detailScroll() const { return m_detailScroll; }
    HistoryDetailPane *detailPane() const { return m_detailPane; }
    VeskOutlineButton *copyButton() const { return m_copyButton; }
    VeskOutlineButton *markReadButton() const { return m_markReadButton; }
    VeskOutlineButton *reloadButton() const { return m_reloadButton; }
    VeskLoadingOverlay *loadingOverlay() const { return m_loadingOverlay; }
    QDialog *deleteDialog() const { return m_deleteDialog.data(); }

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitDetailHeight();
    void buildHeader(QWidget *header);
    void buildFilterBar(QWidget *bar);
    // The records changed (or the text size, which measures them again).
    void recompute(bool restyled = false);
    // A filter changed: other rows of the same records.
    void refilter();
    void refreshHeader();
    void refreshChips();
    void refreshBody(bool recordsChanged);
    // restyled: another text size or look, which the pane is made anew for.
    void refreshDetail(bool restyled = false);
    void startFileCheck();
    void watchFolders(const DetailFileKey &key);
    void presentDeleteDialog();
    void restyle();
    std::optional<BuildRecord> selectedRecord() const;

    AppPlatform m_platform;
    BuildHistoryStore &m_store;
    std::function<void(AppPlatform)> m_onPlatformChange;
    ResignServices m_resign;

    // View state.
    std::optional<QUuid> m_selectedRecordID;
    std::optional<QUuid> m_resignTarget;
    QString m_searchText;
    std::optional<BuildRecord::Result> m_resultFilter;
    std::optional<QString> m_projectFilter;
    bool m_showsCopied = false;
    Generation m_copyGeneration;
    std::optional<PendingDelete> m_pendingDelete;
    std::optional<DetailFileFlags> m_detailFileFlags;
    Generation m_fileCheckGeneration;
    std::optional<DetailFileCheck> m_runningCheck;
    // The folders that hold the selected build's files: a file moved out of one (to the Trash,
    // by the cleanup or by hand) is checked again at once.
    QFileSystemWatcher *m_fileWatch = nullptr;
    DetailFileKey m_watchedKey;

    HistoryListing m_listing;
    // Which of the store's records the listing was taken from.
    std::optional<quint64> m_listedRevision;

    // Widgets.
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_copied = nullptr;
    HistoryCapsuleLabel *m_unreadBadge = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_filterBar = nullptr;
    bool m_revealed = false;
    VeskOutlineButton *m_copyButton = nullptr;
    VeskOutlineButton *m_markReadButton = nullptr;
    VeskOutlineButton *m_reloadButton = nullptr;
    QStackedWidget *m_reloadSlot = nullptr;
    VeskLoadingIndicator *m_reloadIndicator = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_searchIcon = nullptr;
    QWidget *m_searchBox = nullptr;
    QList<HistoryChip *> m_resultChips;
    QHBoxLayout *m_projectChipLayout = nullptr;
    QWidget *m_projectDivider = nullptr;
    QList<HistoryChip *> m_projectChips;
    QStackedWidget *m_body = nullptr;
    BuildHistoryTable *m_table = nullptr;
    QLabel *m_emptyIcon = nullptr;
    QLabel *m_emptyText = nullptr;
    QWidget *m_detailDivider = nullptr;
    HistoryDetailPane *m_detailPane = nullptr;
    QScrollArea *m_detailScroll = nullptr;
    bool m_fittingDetail = false;
    VeskLoadingOverlay *m_loadingOverlay = nullptr;
    QPointer<QDialog> m_deleteDialog;
};
