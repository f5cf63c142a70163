#pragma once

#include "appstoreconnect/PortalProvisioning.h"
#include "portal/ProfileRegenerateController.h"
#include "provisioning/views/LibraryParts.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class VeskClickField;
class VeskLabel;

namespace ProfileSheetParts {
// A row of a sheet's list that takes a click anywhere inside it, gaps included, and Space once
// Tab reached it; a screen reader reads it by name.
VeskClickField *clickRow(const QString &name, std::function<void()> onClick, QWidget *parent);
// One certificate of either profile sheet: its check box, name, expiry, whether this computer
// holds its private key, and how it changes against the old profile. Disabled when expired.
struct CertificateLook {
    RemoteProfileCertificate certificate;
    bool isSelected = false;
    bool isExpired = false;
    bool isOnThisComputer = false;
    ProfileRegenerateController::Change change = ProfileRegenerateController::Change::same;
    std::optional<QString> note;
};
VeskClickField *certificateLine(const CertificateLook &look, std::function<void()> onClick, QWidget *parent);
// "만료 2027-01-01", "2025-01-01 만료 · 고를 수 없음" or "만료일 모름".
QString certificateExpiryText(const RemoteProfileCertificate &certificate, bool isExpired);
// The tint of a row that is added to or removed from the old profile.
VeskTint changeTint(ProfileRegenerateController::Change change);
// A check box symbol in the colour of its state.
QWidget *checkSymbol(bool selected, bool unavailable, QWidget *parent);
// A column header of a sheet ("1 · 기본"): bold, small, spaced.
VeskLabel *columnHeader(const QString &text, QWidget *parent);
// A caption over a control.
QWidget *labelled(const QString &caption, QWidget *content, QWidget *parent);
// A check box with its text beside it in lines that wrap (a check box draws its text on one line, cut where
// the column is narrower); a click on the text toggles the box, which alone takes the keyboard.
VeskClickField *wrappedCheck(QCheckBox *box, const QString &text, double points, QWidget *parent);
// A scrolling column of rows; the rows go into the layout of *body.
QScrollArea *scrollList(QWidget *parent, QWidget **body, int spacing);
} // namespace ProfileSheetParts

// The frame both profile sheets share: a window-modal dialog of a fixed size with a header, the
// content area and the footer bar between dividers. Escape and the window's close button act
// as the footer's dismiss while one is offered; while a portal write runs neither closes. The
// content is a stack of pages, the first two of which show the sheet's first read under way and
// its failure; the read starts when the sheet is first shown, not when it is made.
class PortalSheet : public QDialog {
    Q_OBJECT
public:
    PortalSheet(QSize size, QWidget *parent);
    // Whether Escape (and the close button) dismiss the sheet now.
    bool canDismiss() const { return m_canDismiss; }
    virtual QString title() const = 0;

signals:
    void dismissed();

public slots:
    void reject() override;
    // The footer's close buttons.
    void dismiss();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void setCanDismiss(bool can) { m_canDismiss = can; }
    // What Return does now; nothing when empty.
    void setDefaultAction(std::function<void()> action) { m_defaultAction = std::move(action); }
    void scheduleRefresh();
    // The title, whether the sheet may close, the read's pages or the sheet's own, the footer.
    void refresh();
    void showEvent(QShowEvent *event) override;

    // Where the sheet's controller stands: its first read under way, failed (with the reason) or
    // done, when the sheet's own pages show; and whether a portal write runs, while which the
    // sheet cannot be closed.
    struct Stage {
        enum class Read { reading, failed, done };
        Read read = Read::done;
        QString readError;
        bool writing = false;
        // The stage of a controller whose read runs or failed (with message) or neither.
        static Stage of(bool reading, bool readFailed, const QString &message, bool writing) {
            return {reading ? Read::reading : readFailed ? Read::failed : Read::done, readFailed ? message : QString(),
                    writing};
        }
    };
    virtual Stage stage() const = 0;
    // The sheet's own pages, once its read is done.
    virtual void refreshPages() = 0;
    virtual void refreshFooter() = 0;

    // Makes the read's two pages, under the stack's further pages; read runs at the first show.
    void addReadPages(const QString &readingText, std::function<void()> read);
    void showReading();
    void showReadFailed(const QString &message);
    // "loading" or "loadFailed" while one of the read's pages shows, else empty.
    QString readPage() const;
    // A footer button named for the tests, running action when clicked.
    QAbstractButton *addFooterButton(QAbstractButton *button, const char *name, std::function<void()> action);
    // The footer once the profile is made: where it was installed (when it was), and "완료".
    void addFinishedFooter(const std::optional<QString> &installedPath);

    QVBoxLayout *m_header = nullptr;
    // Made here with the title's look; each sheet places it in its header.
    VeskLabel *m_title = nullptr;
    QWidget *m_content = nullptr;
    QHBoxLayout *m_footer = nullptr;
    QStackedLayout *m_pages = nullptr;

private:
    QWidget *m_reading = nullptr;
    QWidget *m_readFailed = nullptr;
    std::function<void()> m_read;
    bool m_canDismiss = true;
    std::function<void()> m_defaultAction;
    bool m_refreshQueued = false;
    bool m_dismissed = false;
};
