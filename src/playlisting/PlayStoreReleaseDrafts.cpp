#include "playlisting/PlayStoreReleaseDrafts.h"

#include "play/PlayStoreSync.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/PlayStoreReleaseTexts.h"

#include <algorithm>

PlayStoreReleaseDrafts::PlayStoreReleaseDrafts(PlayStoreReleaseNavigation &navigation, PlayStoreReleaseStatus &status,
                                               PlayStoreReleaseListing &listing, PlayStoreReleaseHistory &history,
                                               QObject *parent)
    : QObject(parent), m_navigation(navigation), m_status(status), m_listing(listing), m_history(history) {
    connect(&m_listing, &PlayStoreReleaseListing::packageSwitched, this, &PlayStoreReleaseDrafts::dropPackage);
}

void PlayStoreReleaseDrafts::setSelectedLanguage(const std::optional<QString> &language) {
    if (m_selectedLanguage == language) return;
    m_selectedLanguage = language;
    emit draftsChanged();
}

void PlayStoreReleaseDrafts::dropPackage() {
    if (m_draft && !m_listing.session().isWriting()) emit filesReleased(m_draft->stagedPaths());
    m_draft.reset();
}

void PlayStoreReleaseDrafts::carry(
    const PlayStoreSnapshot &snapshot,
    const std::function<PlayStoreDraft(const PlayStoreDraft &, const PlayStoreSnapshot &)> &landing) {
    const bool keepLanguage = m_selectedLanguage && (snapshot.listing(*m_selectedLanguage) ||
                                                     (m_draft && m_draft->isAddedLanguage(*m_selectedLanguage)));
    if (!keepLanguage)
        m_selectedLanguage =
            snapshot.listings.isEmpty() ? std::nullopt : std::optional(snapshot.listings.first().language);
    if (!m_draft) {
        m_draft = PlayStoreDraft::fromSnapshot(snapshot, m_listing.now());
        int shots = 0;
        for (const PlayStoreImageMap &byType : std::as_const(snapshot.images))
            for (const QList<PlayStoreImage> &images : byType)
                shots += int(images.size());
        const QMap<QString, QString> facts{{QStringLiteral("languages"), QString::number(snapshot.listings.size())},
                                           {QStringLiteral("tracks"), QString::number(snapshot.tracks.size())},
                                           {QStringLiteral("shots"), QString::number(shots)}};
        // The draft lives in memory only, so every start imports again: that is told when it is
        // news, the first time or when Google Play holds other than the import told last.
        const QList<PlayStoreHistoryEntry> told = m_history.packageHistory();
        const auto last = std::find_if(told.begin(), told.end(), [](const PlayStoreHistoryEntry &entry) {
            return entry.kind == PlayStoreHistoryEntry::Kind::imported;
        });
        if (last == told.end() || last->info != facts)
            m_history.recordHistory(PlayStoreHistoryEntry::Kind::imported,
                                    PlayStoreReleaseTexts::tr("Google Play 에서 가져옴"), QString(), facts);
    } else {
        // A save's landing comes before the rebase: a rebase takes the store's text as the base of
        // a field without an edit, and the field the user set back while it was sent has none.
        m_draft = (landing ? landing(*m_draft, snapshot) : *m_draft).rebased(snapshot);
    }
}

void PlayStoreReleaseDrafts::setDraft(std::optional<PlayStoreDraft> draft) {
    m_draft = std::move(draft);
    emit draftsChanged();
}

void PlayStoreReleaseDrafts::editDraft(const std::function<void(PlayStoreDraft &)> &edit) {
    if (!m_draft) return;
    PlayStoreDraft copy = *m_draft;
    edit(copy);
    setDraft(std::move(copy));
}

QString PlayStoreReleaseDrafts::appDisplayName() const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    const QString language = m_selectedLanguage.value_or(
        snapshot && !snapshot->listings.isEmpty() ? snapshot->listings.first().language : QString());
    QString name;
    if (m_draft)
        name = m_draft->value(language, PlayStoreField::title).value_or(QString());
    else if (const PlayStoreListing *listing = snapshot ? snapshot->listing(language) : nullptr)
        name = listing->texts.value(PlayStoreField::title);
    return name.isEmpty() ? m_listing.trimmedPackageName() : name;
}

int PlayStoreReleaseDrafts::pendingChangeCount() const {
    if (!m_draft) return 0;
    return m_draft->textChangeCount() + (m_draft->imageEdits ? int(m_draft->imageEdits->size()) : 0);
}

std::optional<PlayStoreSync::Plan> PlayStoreReleaseDrafts::plan() const {
    if (!m_draft || !m_listing.snapshot()) return std::nullopt;
    return PlayStoreSync::makePlan(*m_draft, *m_listing.snapshot());
}

// ---- text edits -----------------------------------------------------------------------------

void PlayStoreReleaseDrafts::replaceText(const QString &text, const QString &language, PlayStoreField field) {
    editDraft([&](PlayStoreDraft &draft) { draft.setText(text, language, field); });
}

PlayStoreFieldState PlayStoreReleaseDrafts::fieldState(const QString &language, PlayStoreField field) const {
    if (!m_draft) return {PlayStoreFieldState::Unchanged{}};
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    return m_draft->fieldState(language, field, snapshot ? &*snapshot : nullptr);
}

void PlayStoreReleaseDrafts::useGooglePlayText(const QString &language, PlayStoreField field) {
    // Only a language Google Play lists can be in conflict; an added one keeps no base.
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    const PlayStoreListing *listing = snapshot ? snapshot->listing(language) : nullptr;
    if (!listing) return;
    const QString remote = listing->texts.value(field);
    editDraft([&](PlayStoreDraft &draft) {
        draft.base[language].insert(field, remote);
        draft.setText(remote, language, field);
    });
}

void PlayStoreReleaseDrafts::keepMyText(const QString &language, PlayStoreField field) {
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    const PlayStoreListing *listing = snapshot ? snapshot->listing(language) : nullptr;
    if (!listing) return;
    const QString remote = listing->texts.value(field);
    editDraft([&](PlayStoreDraft &draft) { draft.base[language].insert(field, remote); });
}

void PlayStoreReleaseDrafts::undoTextChange(const QString &language, PlayStoreField field) {
    editDraft([&](PlayStoreDraft &draft) { draft.revertText(language, field); });
}

void PlayStoreReleaseDrafts::addLanguage(const QString &language, const std::optional<QString> &copyingFrom) {
    if (!m_draft) return;
    // The new language shows at once, in the layout by language: the draft that has it is told
    // once, with the language chosen.
    m_navigation.setTextMode(PlayStoreReleaseNavigation::TextMode::byLanguage);
    m_selectedLanguage = language;
    editDraft([&](PlayStoreDraft &draft) { draft.addLanguage(language, copyingFrom); });
}

void PlayStoreReleaseDrafts::removeAddedLanguage(const QString &language) {
    if (!m_draft) return;
    editDraft([&](PlayStoreDraft &draft) { draft.removeAddedLanguage(language); });
    if (m_selectedLanguage == language) {
        const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
        m_selectedLanguage = snapshot && !snapshot->listings.isEmpty()
                                 ? std::optional(snapshot->listings.first().language)
                                 : std::nullopt;
        emit draftsChanged();
    }
}

void PlayStoreReleaseDrafts::discardChanges() {
    // While a save runs its plan is still being written: the draft it came from stays.
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot || m_status.isBusy()) return;
    if (m_draft) emit filesReleased(m_draft->stagedPaths());
    const QDateTime importedAt = m_draft ? m_draft->importedAt : m_listing.now();
    setDraft(PlayStoreDraft::fromSnapshot(*snapshot, importedAt));
    reselectLanguageAfterDiscard();
}

void PlayStoreReleaseDrafts::reselectLanguageAfterDiscard() {
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    if (!m_selectedLanguage || !snapshot || snapshot->listing(*m_selectedLanguage)) return;
    m_selectedLanguage =
        snapshot->listings.isEmpty() ? std::nullopt : std::optional(snapshot->listings.first().language);
    emit draftsChanged();
}
