#pragma once

#include "releaseeditor/views/StoreReleaseActions.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;
class StoreReleaseDrafts;
class StoreReleaseListing;
class StoreReleasePublishing;
class StoreReleaseStatus;
struct StoreReleaseParts;
class VeskButtonBase;
class VeskFieldChrome;
class VeskLabel;

// The submit page: the builds to link, the review notes, the checks with what blocks a
// submission, the submit and release buttons (which ask the window to confirm), and the log of
// rejection messages. The notes editor stays the same widget while the page lives: it takes the
// draft's notes only when they differ from what it holds, so typing is never interrupted.
class StoreSubmitSection : public QWidget {
    Q_OBJECT
public:
    explicit StoreSubmitSection(const StoreReleaseParts &parts, QWidget *parent = nullptr);

    // The notes the editor shows: the draft's edited notes when set, else its base notes; empty
    // without a draft.
    static QString notesText(const StoreReleaseDrafts &drafts);
    // The web console's distribution page of an app; none for an id that cannot form one.
    static std::optional<QUrl> consoleURL(const QString &appID);

    QPlainTextEdit *notesEditor() const { return m_notes; }
    QPlainTextEdit *rejectionEditor() const { return m_rejection; }
    VeskButtonBase *submitButton() const { return m_submit; }
    VeskButtonBase *releaseButton() const { return m_release; }
    VeskButtonBase *recordButton() const { return m_record; }
    VeskLabel *blockerLabel() const { return m_blocker; }
    VeskLabel *notesCounter() const { return m_counter; }
    QList<VeskButtonBase *> attachButtons() const { return m_attachButtons; }

signals:
    // The submit and release buttons: the window asks before anything is sent.
    void actionRequested(StoreReleaseAction action);

private:
    QWidget *buildLeft();
    QWidget *buildRight();
    void refresh();
    void refreshBuilds();
    void refreshNotes();
    void refreshSubmit();

    StoreReleaseStatus &m_status;
    StoreReleaseListing &m_listing;
    StoreReleaseDrafts &m_drafts;
    StoreReleasePublishing &m_publishing;
    QVBoxLayout *m_buildRows = nullptr;
    QList<VeskButtonBase *> m_attachButtons;
    QStackedWidget *m_notesPages = nullptr;
    VeskFieldChrome *m_notesChrome = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QPlainTextEdit *m_notesLocked = nullptr;
    VeskLabel *m_counter = nullptr;
    VeskLabel *m_contact = nullptr;
    QVBoxLayout *m_checkRows = nullptr;
    QWidget *m_rejectionNotice = nullptr;
    VeskButtonBase *m_submit = nullptr;
    VeskButtonBase *m_release = nullptr;
    VeskLabel *m_blocker = nullptr;
    QPlainTextEdit *m_rejection = nullptr;
    VeskButtonBase *m_record = nullptr;
    VeskButtonBase *m_console = nullptr;
};
