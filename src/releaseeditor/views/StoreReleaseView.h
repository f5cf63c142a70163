#pragma once

#include "testflight/TestFlightEnvironment.h"

#include "platform/Timers.h"
#include "releaseeditor/views/StoreReleaseActions.h"
#include "releaseeditor/views/StoreSectionBar.h"
#include "storeediting/views/StorePlanPopover.h"
#include "ui/ShellPage.h"

#include <QDialog>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class Defaults;
class ImageFitSheet;
class QStackedWidget;
class QToolButton;
class StoreAppPicker;
class StoreDot;
class StoreHomeSection;
class StoreMenuLabel;
class StoreProgressBar;
class StoreReleaseController;
class StorePlanPanel;
class TestFlightController;
class VeskButtonBase;
class VeskDialog;
class VeskLabel;
class VeskLoadingOverlay;
class VeskSymbolButton;

// The App Store page of the main window: the header (app menu, compact review progress, the
// review check, discard and plan buttons, key menu), the controller's error, and the section the
// controller has chosen; without any key only a notice that asks for one. It owns the page's
// TestFlight controller and hangs the confirmations, the new-version and image-fit sheets and
// the banners of running work on the page. Everything shown is read from the controllers.
class StoreReleaseView : public ShellPage {
    Q_OBJECT
public:
    // What the window gives the page.
    struct Ports {
        std::function<void()> openKeyManager;
        std::optional<StoreSectionBar::Port> sections;
        std::shared_ptr<Timers> timers; // Qt's when empty
        // Where the TestFlight controller's requests go; App Store Connect when empty. Its
        // actions always share the listing controller's one-action gate.
        std::optional<TestFlightEnvironment> testFlight;
    };

    StoreReleaseView(const PageContext &context, StoreReleaseController &controller, Defaults &defaults, Ports ports);
    // The page table's factory: the controller, the settings and the ports from the window.
    static ShellPage *page(const PageContext &context);
    // The TestFlight controller's environment: the ports' and the listing controller's gate.
    static TestFlightEnvironment testFlightEnvironment(const Ports &ports, StoreReleaseController &controller);

    enum class Content { section, noApps, appPicker, empty };
    Content content() const;
    // The count on the plan button: store plan items and pending TestFlight changes.
    int pendingChangeCount() const;

    TestFlightController &testFlight() const { return *m_testFlight; }
    QWidget *keyNotice() const { return m_keyNotice; }
    QWidget *mainColumn() const { return m_mainColumn; }
    StoreMenuLabel *appMenu() const { return m_appMenu; }
    VeskLabel *appName() const { return m_appName; }
    StoreProgressBar *headerProgress() const { return m_progress; }
    VeskLabel *checkIndicator() const { return m_checkText; }
    VeskButtonBase *discardButton() const { return m_discard; }
    // The plan button shown now (outlined at no changes, filled otherwise).
    VeskButtonBase *planButton() const;
    QToolButton *keyMenuButton() const { return m_keyButton; }
    VeskSymbolButton *reloadButton() const { return m_reload; }
    QWidget *errorNotice() const { return m_errorHolder; }
    QWidget *currentSection() const;
    StoreAppPicker *appPicker() const { return m_picker; }
    StorePlanPopover *planPopover() const { return m_planPopover; }
    VeskDialog *openDialog() const;
    QDialog *newVersionSheet() const;
    ImageFitSheet *fitSheet() const;
    QWidget *banners() const { return m_banners; }
    VeskLoadingOverlay *loadingOverlay() const { return m_overlay; }

    // The window's answers to its sections' action requests.
    void handleAction(StoreReleaseAction action);
    void openPlan();
    void confirmDiscardAll();
    void confirmSubmit();
    void confirmRelease();
    void openNewVersion();
    // The two confirmations' texts, from the snapshot.
    QString submitMessage() const;
    QString submitActionTitle() const;
    QString releaseMessage() const;

protected:
    void buildToolbar(QWidget *content) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildKeyNotice();
    QWidget *buildHeader();
    void refresh();
    void refreshHeader();
    void refreshContent();
    void refreshToolbar();
    void refreshBanners();
    void refreshFitSheet();
    void configureTestFlight();
    void showSection();
    QWidget *sectionWidget(int index);
    void openAppMenu(QPoint at);
    void openKeyMenu();
    void present(VeskDialog *dialog);
    void clearToastLater(bool store);
    void placeBanners();

    // The sections built elsewhere: one factory each.
    QWidget *makeTextSection();
    QWidget *makeScreenshotsSection();
    QWidget *makeTestFlightSection();
    StorePlanPanel *makePlanPanel();

    StoreReleaseController &m_controller;
    Defaults &m_defaults;
    Ports m_ports;
    TestFlightController *m_testFlight;
    std::unique_ptr<StoreSectionBar> m_sectionBar;

    QStackedWidget *m_frame = nullptr;
    QWidget *m_keyNotice = nullptr;
    QWidget *m_mainColumn = nullptr;
    StoreMenuLabel *m_appMenu = nullptr;
    QWidget *m_appIcon = nullptr;
    VeskLabel *m_appName = nullptr;
    QWidget *m_chevron = nullptr;
    std::optional<bool> m_chevronChosen;
    StoreProgressBar *m_progress = nullptr;
    QWidget *m_check = nullptr;
    StoreDot *m_checkDot = nullptr;
    VeskLabel *m_checkText = nullptr;
    VeskButtonBase *m_discard = nullptr;
    VeskButtonBase *m_planOutline = nullptr;
    VeskButtonBase *m_planFilled = nullptr;
    QToolButton *m_keyButton = nullptr;
    VeskSymbolButton *m_reload = nullptr;
    QWidget *m_errorHolder = nullptr;
    QString m_errorShown;
    QStackedWidget *m_content = nullptr;
    QStackedWidget *m_sections = nullptr;
    QList<QWidget *> m_sectionPages;
    std::optional<int> m_sectionShown;
    QWidget *m_noApps = nullptr;
    StoreAppPicker *m_picker = nullptr;
    QWidget *m_emptyPage = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
    QWidget *m_banners = nullptr;
    QPointer<StorePlanPopover> m_planPopover;
    QPointer<VeskDialog> m_dialog;
    QPointer<QDialog> m_newVersion;
    QPointer<ImageFitSheet> m_fitSheet;
    std::optional<QUuid> m_fitRequestShown;
    QString m_testFlightKey;
    QString m_storeToastShown;
    QString m_testFlightToastShown;
    std::shared_ptr<Timers::Call> m_storeToastCall;
    std::shared_ptr<Timers::Call> m_testFlightToastCall;
};
