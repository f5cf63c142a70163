#pragma once

#include "provisioning/views/LibraryParts.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class ProfileLibraryController;
class ProfilePackageList;
class ProfilePackagePane;
class StatusFilterButton;
class TeamTabBar;
class CertKindTabBar;
class QCheckBox;
class QLineEdit;
class QStackedWidget;
class QAbstractButton;
class VeskLabel;

class DeferredContent;
class QDialog;
class QBoxLayout;
class FlowLayout;

// The "프로파일 관리" section: the installed profiles in three columns — the sidebar with the add
// button, counts, search and filters; the package list; the package pane — with the compare tray
// and the details toast over them. Everything shown comes from the library controller and every
// control writes to it; the screen confirms deletions and accepts dropped profile files.
class ProfileLibraryView : public QWidget {
    Q_OBJECT
public:
    // What the screen needs beyond the library.
    struct Services {
        // The iOS build form re-reads its signing choices.
        std::function<void()> reloadSigningAssets;
        // The open panel for profile files; an empty list when cancelled.
        std::function<QStringList(QWidget *parent)> pickProfiles;
    };

    ProfileLibraryView(ProfileLibraryController &library, Services services, QWidget *parent = nullptr);

    // The section became the active one: reads what is missing.
    void activate();
    // The toolbar's refresh: the list, the identities and the form's signing choices again.
    void refresh();
    // Adds the profiles among these paths (files and folders), as a drop does; false when none is
    // a profile file or a folder.
    bool addDropped(const QStringList &paths);

    // For checks and tests.
    DeferredContent *deferred() const { return m_deferred; }
    ProfilePackageList *packageList() const { return m_list; }
    ProfilePackagePane *packagePane() const { return m_pane; }
    QWidget *compareTray() const { return m_tray; }
    bool isCompareTrayVisible() const { return m_trayVisible; }
    const QStringList &compareTrayUUIDs() const { return m_trayUUIDs; }
    QDialog *compareSheet() const { return m_compareSheet; }
    QDialog *deleteDialog() const { return m_deleteDialog; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    QAbstractButton *deleteSelectedButton() const { return m_trashSelected; }
    QString headerCountText() const;
    QString emptyMessage() const;
    QString emptySymbol() const;
    // The body of the package column: "loading", "list" or "empty".
    QString bodyState() const;
    static QString deleteMessage(const ProfileLibraryController &library);
    static QString statusHelpText();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent(QWidget *parent);
    QWidget *buildSidebar(QWidget *parent);
    QWidget *buildPackageColumn(QWidget *parent);
    void scheduleUpdate();
    void updateViews();
    void updateSidebar();
    void updatePackageColumn();
    void updateOverlay();
    void placeOverlay();
    void syncCompareTray();
    void syncSheets();

    ProfileLibraryController &m_library;
    Services m_services;
    QSet<QString> m_expandedDetailIDs;
    QStringList m_trayUUIDs;
    bool m_trayVisible = false;
    bool m_updateQueued = false;
    qsizetype m_profileCount = 0;
    // The profiles and the minute the summary counts were made for.
    std::optional<std::pair<qint64, qint64>> m_shownCounts;

    DeferredContent *m_deferred = nullptr;
    QWidget *m_content = nullptr;
    FlowLayout *m_counts = nullptr;
    QLineEdit *m_search = nullptr;
    QList<StatusFilterButton *> m_filterButtons;
    TeamTabBar *m_teams = nullptr;
    CertKindTabBar *m_kinds = nullptr;
    QCheckBox *m_selectAll = nullptr;
    VeskLabel *m_countLine = nullptr;
    QAbstractButton *m_trashSelected = nullptr;
    QStackedWidget *m_body = nullptr;
    ProfilePackageList *m_list = nullptr;
    QWidget *m_empty = nullptr;
    ProfilePackagePane *m_pane = nullptr;
    QWidget *m_overlay = nullptr;
    LibraryFill *m_tray = nullptr;
    QWidget *m_toast = nullptr;
    QString m_shownToast;
    QStringList m_shownTray;
    QPointer<QDialog> m_compareSheet;
    QPointer<QDialog> m_deleteDialog;
};
