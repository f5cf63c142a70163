#pragma once

#include "credentials/KeySetupCheck.h"
#include "playlisting/PlayStoreReleaseParts.h"
#include "playlisting/views/PlayPackageNameField.h"
#include "storeediting/views/StoreMenuLabel.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskToast.h"

#include <QPointer>
#include <QToolButton>

class PlayStoreReleasePrompts;
class QDialog;
class QMenu;
class QVBoxLayout;

// The Google Play page of the store tab: the app's listing, images, tracks, reviews and first-time
// setup, all through the Play window's controller. While the package name, a usable key or a first
// read is missing, a prompt for it stands in place of the sections; the setup section is always
// reachable.
class PlayStoreReleaseView : public ShellPage {
    Q_OBJECT
public:
    // What the page shows, by the first rule that holds.
    enum class Content { setup, packagePrompt, keyPrompt, notYetRead, section };

    explicit PlayStoreReleaseView(const PageContext &context);

    Content content() const { return m_content; }
    QWidget *body() const { return m_body; }
    QToolButton *reloadButton() const { return m_reload; }
    PlayPackageNameField *packageField() const { return m_packageField; }
    ProgressToastView *busyBanner() const { return m_busyBanner; }
    ToastOverlay *toast() const { return m_toast; }
    VeskNotice *errorNotice() const { return m_errorNotice; }
    VeskOutlineButton *revertButton() const { return m_revert; }
    PlayStoreReleasePrompts *prompts() const { return m_prompts; }
    QToolButton *overflowButton() const { return m_overflow; }
    // The app's name and package: the menu of its listing languages ("언어 고르기").
    StoreMenuLabel *appMenu() const { return m_appMenu; }
    // That menu as it opens now: one item per listing, choosing one selects its language.
    QMenu *makeLanguageMenu();
    bool keyGuideExpanded() const { return m_keyGuideExpanded; }
    // "키 설정 방법": the key guide with the live check of the configured key, as a sheet; without a
    // usable key, the guide inside the key prompt and the setup steps opens instead.
    void showKeyGuide();
    QDialog *keyGuideSheet() const { return m_keyGuideSheet; }
    // The detail of the busy banner while images are uploaded: done + 1 (at most total) of total.
    static QString uploadDetail(int done, int total);

protected:
    void buildToolbar(QWidget *content) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Content decideContent() const;
    void refresh();
    void rebuild();
    QWidget *makeHeader();
    QWidget *makePackagePrompt();
    QWidget *makeKeyPrompt();
    QWidget *makeKeyPicker();
    QWidget *makeNotYetRead();
    QWidget *makeSection();
    QWidget *makeSetupGuideLink();
    void refreshBanner();
    void placeBanner();
    void reload();
    void commitPackageName(const QString &text);
    void confirmDiscard();
    void openPlayConsole();
    void openKeyGuideSheet();
    void openLanguageMenu(QPoint at);

    PlayStoreReleaseParts m_parts;
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    Content m_content = Content::packagePrompt;
    int m_builtSection = -1;
    bool m_builtWithSnapshot = false;
    bool m_asking = false;
    // The reviews, tracks or setup section on show, and whether the next build keeps it.
    QPointer<QWidget> m_workSection;
    bool m_keepSection = false;

    QPointer<QToolButton> m_reload;
    QPointer<PlayPackageNameField> m_packageField;
    QPointer<VeskNotice> m_errorNotice;
    QPointer<QWidget> m_reviewNotice;
    QPointer<StoreMenuLabel> m_appMenu;
    QPointer<VeskLabel> m_appName;
    QPointer<VeskLabel> m_packageLabel;
    QPointer<VeskLabel> m_lastRead;
    QPointer<VeskOutlineButton> m_revert;
    QPointer<VeskLoadingOverlay> m_loading;
    QPointer<ProgressToastView> m_busyBanner;
    ToastOverlay *m_toast;
    PlayStoreReleasePrompts *m_prompts;
    QPointer<QToolButton> m_overflow;
    QPointer<QDialog> m_keyGuideSheet;
    // Whether the inline key guide is open; the key prompt and the setup steps share it.
    bool m_keyGuideExpanded = false;
    KeySetupCheck::Probes m_probes;
    QString m_shownError;
    QString m_shownReviewNotice;
};
