#pragma once

#include "play/PlayStoreDraft.h"
#include "play/PlayStoreModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PlayStoreReleaseHistory;
class PlayStoreReleaseListing;
class PlayStoreReleaseNavigation;
class PlayStoreReleaseStatus;
namespace PlayStoreSync {
struct Plan;
} // namespace PlayStoreSync

// The unsaved changes of the Google Play window: the draft of the app shown against the listing
// last read (its texts, the languages added, and the image edits the images part makes), the
// language the text and images sections show, and the plan a save would send. The draft lives
// in memory only; it goes with the app. Part of the Play window's controller.
class PlayStoreReleaseDrafts : public QObject {
    Q_OBJECT
public:
    PlayStoreReleaseDrafts(PlayStoreReleaseNavigation &navigation, PlayStoreReleaseStatus &status,
                           PlayStoreReleaseListing &listing, PlayStoreReleaseHistory &history,
                           QObject *parent = nullptr);

    const std::optional<PlayStoreDraft> &draft() const { return m_draft; }
    const std::optional<QString> &selectedLanguage() const { return m_selectedLanguage; }
    void setSelectedLanguage(const std::optional<QString> &language);

    // ---- text edits ----
    void replaceText(const QString &text, const QString &language, PlayStoreField field);
    PlayStoreFieldState fieldState(const QString &language, PlayStoreField field) const;
    void useGooglePlayText(const QString &language, PlayStoreField field);
    void keepMyText(const QString &language, PlayStoreField field);
    void undoTextChange(const QString &language, PlayStoreField field);
    void addLanguage(const QString &language, const std::optional<QString> &copyingFrom);
    void removeAddedLanguage(const QString &language);
    void discardChanges();

    QString appDisplayName() const;
    int pendingChangeCount() const;
    std::optional<PlayStoreSync::Plan> plan() const;

    // ---- for the parts that change the draft ----
    void setDraft(std::optional<PlayStoreDraft> draft);
    // Nothing without a draft.
    void editDraft(const std::function<void(PlayStoreDraft &)> &edit);
    // A listing read: the draft is made of it, or rebased onto it (landing, when given, first
    // carries a save into it), and a language it no longer has is not the one shown. Tells
    // nothing: the listing tells once it has the snapshot.
    void carry(const PlayStoreSnapshot &snapshot,
               const std::function<PlayStoreDraft(const PlayStoreDraft &, const PlayStoreSnapshot &)> &landing);

signals:
    // The draft or the language shown.
    void draftsChanged();
    // Staged files no draft holds any more: the images part discards them.
    void filesReleased(const QStringList &paths);

private:
    // The previous app's draft goes, and its staged files with it; while a save runs they may be
    // what it is uploading, so they wait for the next start to be swept. Tells nothing.
    void dropPackage();
    void reselectLanguageAfterDiscard();

    PlayStoreReleaseNavigation &m_navigation;
    PlayStoreReleaseStatus &m_status;
    PlayStoreReleaseListing &m_listing;
    PlayStoreReleaseHistory &m_history;
    std::optional<PlayStoreDraft> m_draft;
    std::optional<QString> m_selectedLanguage;
};
