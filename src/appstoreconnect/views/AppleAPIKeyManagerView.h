#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectCredentials.h"
#include "appstoreconnect/views/AppleAPIKeyGuide.h"
#include "credentials/KeySetupCheck.h"
#include "kit/ToastNote.h"
#include "platform/ResultGuard.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FileInputField;
class QBoxLayout;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QScrollArea;
class QSplitter;
class QLineEdit;
class QVBoxLayout;
class ToastOverlay;
class VeskFilledButton;
class VeskLabel;
class VeskOutlineButton;
class WidthCap;

// A developer team known from the provisioning profiles installed on this computer.
struct KnownTeam {
    QString teamID;
    QString teamName;
};

// What the key screen works with: the settings store that holds the key sets, where team reads
// go, the live-check probes, and the system's file picker and file manager (tests hand in their
// own).
struct AppleKeyScreenServices {
    Defaults *defaults = nullptr;
    AppleConnectClient::Connection connection;
    KeySetupCheck::Probes probes;
    std::function<QString(QWidget *parent)> pickKeyFile; // empty when cancelled
    std::function<void(const QString &path)> revealFile;
    std::function<QList<KnownTeam>()> knownTeams;
    // Asks for the known teams to be read when the screen comes on screen; knownTeamsChanged
    // follows once they are.
    std::function<void()> loadKnownTeams;
    // Reads and clears the program-wide "add a key" request another screen left.
    std::function<bool()> takeAddRequest;
    std::function<std::optional<QByteArray>(const QString &path)> makeBookmark;

    static AppleKeyScreenServices withSystemPickers(Defaults &defaults, KeySetupCheck::Probes probes);
};

// The iOS side's API-keys tab: the stored App Store Connect key sets, the focused one's card
// (or the key form, or an introduction when there are none), and the key guide with its live
// check. The key set chosen here is the one every App Store Connect feature uses.
class AppleAPIKeyManagerView : public QWidget {
    Q_OBJECT
public:
    struct Editor {
        enum class Kind { edit, add } kind;
        QString keyID; // as stored, for edit
        bool operator==(const Editor &) const = default;
    };
    struct KeyUse {
        QString title;
        QString detail;
        QString symbol;
    };
    static QList<KeyUse> keyUses();

    explicit AppleAPIKeyManagerView(AppleKeyScreenServices services, QWidget *parent = nullptr);

    // The screen's actions, as its buttons run them.
    void reload();
    void startAdd();
    void closeEditor();
    // The form closed unsaved by its button or Escape, the keys back where it was opened from.
    void cancelEditor();
    void selectKey(const QString &keyID);
    void requestDelete(const QString &keyID);
    void deleteKey(const QString &keyID);
    void useKey(const AppleConnectCredentials &keySet);
    void startEdit(const AppleConnectCredentials &keySet);
    void readTeam(const AppleConnectCredentials &keySet);
    void chooseKeyFile();
    void saveEditor();
    void handleAddKeyRequest();
    // The known teams were read again: the open form's team choices follow.
    void knownTeamsChanged();
    // The form's fields, as typing changes them (the IDs are cleaned as they are typed).
    void setDraftField(const QString &field, const QString &value);
    struct TeamOption {
        QString id;
        QString label;
    };
    QList<TeamOption> teamOptions() const;
    QString teamSelection() const;
    void setTeamSelection(const QString &teamID);

    const QList<AppleConnectCredentials> &keySets() const { return m_keySets; }
    const AppleConnectCredentials &activeKey() const { return m_activeKey; }
    std::optional<AppleConnectCredentials> focusedKey() const;
    const std::optional<Editor> &editor() const { return m_editor; }
    const AppleConnectCredentials &draft() const { return m_draft; }
    const std::optional<QString> &pendingDeleteKeyID() const { return m_pendingDeleteKeyID; }
    const QString &statusText() const { return m_statusText; }
    std::optional<ToastNote> toast() const;
    bool isDetectingTeam() const { return m_isDetectingTeam; }
    const std::optional<QString> &teamError() const { return m_teamError; }
    const std::optional<QString> &teamReadKeyID() const { return m_teamReadKeyID; }
    QString teamReadError(const QString &keyID) const { return m_teamReadErrors.value(keyID); }
    AppleAPIKeyGuide *guide() const { return m_guide; }
    QWidget *detail() const { return m_detail; }
    QWidget *rowFor(const QString &keyID) const { return m_rowWidgets.value(keyID); }
    // The list pane and the detail pane, split by a divider the user can drag.
    QSplitter *panes() const { return m_panes; }
    VeskLabel *statusLine() const { return m_status; }
    // The status line has finished fading in or out to what statusText asks for.
    bool isStatusSettled() const;
    // Whether the guide stands under the detail rather than beside it.
    bool isStacked() const { return m_stacked; }
    // The list pane's width before the divider is dragged: its ideal grown with the text size,
    // within its bounds.
    static int listPaneWidth(double textScale);

    static constexpr int listPaneMinimum = 260;
    static constexpr int listPaneIdeal = 300;
    static constexpr int listPaneMaximum = 380;
    static constexpr int statusFadeMs = 150;
    // Side by side, the detail and the guide are at least and at most this wide.
    static constexpr int detailMinimum = 420;
    static constexpr int detailMaximum = 600;
    static constexpr int guideMinimum = 280;
    static constexpr int guideMaximum = 520;
    static constexpr int sideBySideSpacing = 20;

signals:
    // A team read or a save-time detection finished (tests wait for it).
    void teamWorkFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetTeamDetection();
    void commitEditor();
    void setStatus(const QString &text);
    void showToast(const ToastNote &note);
    void rebuildList();
    void rebuildDetail();
    void refreshEditorState();
    void rebuildTeamPicker(const QList<TeamOption> &options);
    static QString teamNote();
    void arrangeDetail();
    void applyArrangement();
    bool sideBySideFits() const;
    QWidget *buildCard(const AppleConnectCredentials &keySet);
    QWidget *buildEditor();
    QWidget *buildIntro();
    std::optional<AppleConnectCredentials> guideCredentials() const;

    AppleKeyScreenServices m_services;
    AppleConnectCredentials m_activeKey;
    QList<AppleConnectCredentials> m_keySets;
    std::optional<QString> m_focusedKeyID;
    std::optional<Editor> m_editor;
    AppleConnectCredentials m_draft;
    std::optional<QString> m_pendingDeleteKeyID;
    QString m_statusText;
    bool m_guideExpandedStacked;
    bool m_guideExpanded = true;
    bool m_isDetectingTeam = false;
    std::optional<QString> m_teamError;
    // Each opened editor is a detection of its own: a team read for an earlier one changes nothing.
    Generation m_teamDetection;
    std::optional<QString> m_teamReadKeyID;
    QHash<QString, QString> m_teamReadErrors;
    bool m_stacked = false;
    // Whether the divider was dragged: then a text-size change leaves the list's width alone.
    bool m_listPaneMoved = false;
    // The list is built anew with the keys on the focused key's row (a key just saved).
    bool m_focusRowOnRebuild = false;

    VeskLabel *m_countLabel;
    VeskOutlineButton *m_newKeyButton;
    QWidget *m_emptyNote;
    QVBoxLayout *m_rows;
    QSplitter *m_panes;
    VeskLabel *m_status;
    QGraphicsOpacityEffect *m_statusEffect;
    QPropertyAnimation *m_statusFade;
    bool m_statusShown = false;
    QHash<QString, QWidget *> m_rowWidgets;
    QScrollArea *m_detailScroll;
    QWidget *m_detailArea;
    QBoxLayout *m_detailLayout;
    QPointer<QWidget> m_detail;
    QPointer<WidthCap> m_detailCap;
    QPointer<AppleAPIKeyGuide> m_guide;
    QPointer<WidthCap> m_guideCap;
    ToastOverlay *m_toast;

    // The open form's widgets that follow the draft without being rebuilt.
    struct EditorWidgets {
        QPointer<QLineEdit> label;
        QPointer<QLineEdit> keyID;
        QPointer<QLineEdit> issuerID;
        QPointer<QLineEdit> teamID;
        QPointer<QLineEdit> teamName;
        QPointer<FileInputField> keyPath;
        QPointer<QWidget> mismatchHost;
        QPointer<VeskLabel> teamCaption;
        QPointer<QWidget> teamNoteHost;
        QPointer<VeskFilledButton> save;
        QPointer<QWidget> teamPickerHost;
    } m_form;
};
