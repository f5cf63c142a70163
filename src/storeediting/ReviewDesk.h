#pragma once

#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "platform/ResultGuard.h"
#include "storeediting/AfterWrite.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// The customer reviews both store editors show for the app they have open: the list last read,
// its filter and the chosen review, which reviews the user has seen (and, where the store tells
// of new ones, which were there before), and the replies being written. Each controller reads
// the list through its own store and hands it over; the marks and the choices are this piece's.
namespace StoreEditing {

// The seen and known marks as stored: an object of app to an array of review ids, read app by
// app, so one entry a newer or damaged program wrote never empties the rest.
QMap<QString, QSet<QString>> readIDSets(const Defaults &defaults, const QString &key, bool *hadUnreadable = nullptr);
// Written sorted, behind (a chosen review is a seen one, and a click is no wait for the disk);
// what could not be read is kept aside under the key plus ".unreadable" first.
void saveIDSets(Defaults &defaults, const QString &key, const QMap<QString, QSet<QString>> &sets);
// Reply texts by review id, stored as an object of strings; read and written the same way.
QMap<QString, QString> readTexts(const Defaults &defaults, const QString &key);
void saveTexts(Defaults &defaults, const QString &key, const QMap<QString, QString> &texts);

// Where a store keeps its review marks; an empty key is not kept (the marks live in memory, or
// are not taken at all for the known reviews).
struct ReviewKeys {
    QString seen;
    QString known;       // set: new reviews are told of, against those there before
    QString replyDrafts; // set: a reply being written outlives the program
};

// The sentence the reviews page shows while a reply typed or a review seen there did not reach
// the disk (Defaults::isUnsaved); empty while everything did.
QString unsavedText(const Defaults &defaults, const ReviewKeys &keys);

// Kind says what differs per store:
//     using Review = …; using Filter = …;            // Filter::apply(list) -> the shown list
//     static QString id(const Review &);
//     static QString group(const Review &);          // territory or language, "" for none
//     static QString groupName(const QString &code); // what the group list sorts by
//     static std::optional<QString> &groupOf(Filter &); // the filter's chosen group
template <typename Kind> class ReviewDesk {
public:
    using Review = typename Kind::Review;
    using Filter = typename Kind::Filter;

    // owner: the app whose reviews are meant now, none while no app is open; account: who asks
    // the store for them (the key), so that another key is another owner for the reads, as
    // another app is. changed runs after every change but the reply drafts, which tell
    // draftsChanged (each key typed is one).
    ReviewDesk(Defaults &defaults, ReviewKeys keys, std::function<std::optional<QString>()> owner,
               std::function<QString()> account, std::function<void()> changed,
               std::function<void()> draftsChanged)
        : m_defaults(defaults), m_keys(std::move(keys)), m_owner(std::move(owner)), m_account(std::move(account)),
          m_changed(std::move(changed)), m_draftsChanged(std::move(draftsChanged)) {
        if (!m_keys.seen.isEmpty()) m_seen = readIDSets(m_defaults, m_keys.seen);
        if (!m_keys.known.isEmpty()) m_known = readIDSets(m_defaults, m_keys.known);
        if (!m_keys.replyDrafts.isEmpty()) m_replyDrafts = readTexts(m_defaults, m_keys.replyDrafts);
        m_unsavedWatch = QObject::connect(&m_defaults, &Defaults::unsavedChanged, [this] {
            const QString text = unsavedText(m_defaults, m_keys);
            if (text == m_unsaved) return;
            m_unsaved = text;
            m_draftsChanged();
        });
    }
    ~ReviewDesk() { QObject::disconnect(m_unsavedWatch); }
    ReviewDesk(const ReviewDesk &) = delete;
    ReviewDesk &operator=(const ReviewDesk &) = delete;

    const QList<Review> &reviews() const { return m_reviews; }
    bool isLoading() const { return m_isLoading; }
    const QString &error() const { return m_error; }
    // Said while what the user did here is not on disk (unsavedText); told through draftsChanged.
    const QString &unsaved() const { return m_unsaved; }
    const Filter &filter() const { return m_filter; }
    const std::optional<QString> &selectedID() const { return m_selectedID; }
    const QMap<QString, QString> &replyDrafts() const { return m_replyDrafts; }
    // The reviews seen, and those there before, by app.
    const QMap<QString, QSet<QString>> &seen() const { return m_seen; }
    const QMap<QString, QSet<QString>> &known() const { return m_known; }
    // The app the list was read for; none before a read landed.
    const std::optional<QString> &loadedOwner() const { return m_loadedOwner; }
    // The app whose reviews are meant now.
    std::optional<QString> owner() const { return m_owner(); }
    // The list belongs to the app open now.
    bool isLoadedForOwner() const { return m_loadedOwner && m_loadedOwner == m_owner(); }

    std::optional<Review> selected() const {
        const Review *review = m_selectedID ? find(*m_selectedID) : nullptr;
        return review ? std::optional<Review>(*review) : std::nullopt;
    }
    const Review *find(const QString &id) const {
        for (const Review &review : m_reviews)
            if (Kind::id(review) == id) return &review;
        return nullptr;
    }
    // The groups the list names (territories or languages), each once, in the order of their names.
    QStringList groups() const {
        QStringList codes;
        for (const Review &review : m_reviews) {
            const QString code = Kind::group(review);
            if (!code.isEmpty() && !codes.contains(code)) codes << code;
        }
        std::stable_sort(codes.begin(), codes.end(),
                         [](const QString &a, const QString &b) { return Kind::groupName(a) < Kind::groupName(b); });
        return codes;
    }
    bool isUnseen(const Review &review) const {
        const std::optional<QString> owner = m_owner();
        return owner && !m_seen.value(*owner).contains(Kind::id(review));
    }
    // 0 while the list is another app's.
    int unseenCount() const {
        if (!isLoadedForOwner()) return 0;
        const QSet<QString> seen = m_seen.value(*m_owner());
        return int(std::count_if(m_reviews.begin(), m_reviews.end(),
                                 [&](const Review &r) { return !seen.contains(Kind::id(r)); }));
    }

    void setFilter(const Filter &filter) {
        if (m_filter == filter) return;
        m_filter = filter;
        m_changed();
    }
    // A chosen review is a seen one.
    void select(const std::optional<QString> &id) {
        m_selectedID = id;
        const std::optional<QString> owner = m_owner();
        if (id && owner && !m_seen.value(*owner).contains(*id)) {
            m_seen[*owner].insert(*id);
            saveSeen();
        }
        m_changed();
    }
    void markAllSeen() {
        const std::optional<QString> owner = m_owner();
        if (!owner) return;
        QSet<QString> &seen = m_seen[*owner];
        for (const Review &review : std::as_const(m_reviews))
            seen.insert(Kind::id(review));
        saveSeen();
        m_changed();
    }
    // An empty text drops the review's draft.
    void setReplyDraft(const QString &text, const QString &id) {
        if (text.isEmpty())
            m_replyDrafts.remove(id);
        else
            m_replyDrafts.insert(id, text);
        if (!m_keys.replyDrafts.isEmpty()) saveTexts(m_defaults, m_keys.replyDrafts, m_replyDrafts);
        m_draftsChanged();
    }

    // A reply posted for review id as sent: its draft goes, unless the user wrote on while the
    // post ran; what the editor holds then stays, to be sent next as a rewrite of the reply.
    void replyPosted(const QString &id, const QString &sent) {
        const std::optional<QString> kept = landText(sent, m_replyDrafts.value(id), [](const QString &a, const QString &b) {
            return TextRules::trimmed(a) == TextRules::trimmed(b);
        });
        setReplyDraft(kept.value_or(QString()), id);
    }

    // ---- for the controller that reads the reviews ----
    // Starts a read of the list for the owner and account of this moment: every read under way
    // goes stale, and so does this one once either changes. shown: the loading mark shows.
    ResultGuard beginLoad(const QObject *controller, bool shown) {
        follow();
        const ResultGuard load = ResultGuard(controller, m_loads).whileSame([this] { return reader(); });
        if (shown) {
            m_isLoading = true;
            m_changed();
        }
        return load;
    }
    // The controller's selection may have changed. On another owner or account, what was read,
    // or is being read, was the one before's: the reads under way go stale with their loading
    // mark, and the list, the choice and the last read's error empty. True when that happened.
    bool follow() {
        const std::pair<std::optional<QString>, QString> now = reader();
        // The first look: nothing was read for anyone yet.
        if (!m_followed) m_followed = now;
        if (now == *m_followed) return false;
        m_followed = now;
        m_loads.invalidate();
        m_isLoading = false;
        m_reviews.clear();
        m_loadedOwner.reset();
        m_selectedID.reset();
        m_error.clear();
        m_changed();
        return true;
    }
    // A post or delete failed for an app not shown any more: kept to be told on it. The one
    // held for the owner shown now is taken once.
    void holdFailure(const QString &owner, const QString &text) { m_heldFailures.insert(owner, text); }
    std::optional<QString> takeHeldFailure() {
        const std::optional<QString> owner = m_owner();
        if (!owner || !m_heldFailures.contains(*owner)) return std::nullopt;
        return m_heldFailures.take(*owner);
    }
    // A read ended without a list; a text replaces the error shown.
    void failed(const std::optional<QString> &text) {
        if (text) m_error = *text;
        m_isLoading = false;
        m_changed();
    }
    // The list read for owner. Answers the reviews that are new since the last read where the
    // store tells of them; at an app's first read here, nothing there is new or unseen.
    QList<Review> landed(const QString &owner, QList<Review> read) {
        if (!m_followed) m_followed = reader();
        m_reviews = std::move(read);
        m_loadedOwner = owner;
        m_error.clear();
        QSet<QString> ids;
        for (const Review &review : std::as_const(m_reviews))
            ids.insert(Kind::id(review));
        QList<Review> fresh;
        if (!m_keys.known.isEmpty()) {
            const auto known = m_known.find(owner);
            if (known != m_known.end()) {
                for (const Review &review : std::as_const(m_reviews))
                    if (!known->contains(Kind::id(review))) fresh << review;
                known->unite(ids);
            } else {
                m_known.insert(owner, ids);
                m_seen.insert(owner, ids);
                saveSeen();
            }
            saveIDSets(m_defaults, m_keys.known, m_known);
        } else if (!m_seen.contains(owner)) {
            m_seen.insert(owner, ids);
            saveSeen();
        }
        // A group the list has none of would leave the menu naming another than the one that
        // filters (the menu lists only the groups read): the filter goes back to every group.
        std::optional<QString> &group = Kind::groupOf(m_filter);
        if (group && std::none_of(m_reviews.begin(), m_reviews.end(),
                                  [&](const Review &review) { return Kind::group(review) == *group; }))
            group.reset();
        if (!m_selectedID || !ids.contains(*m_selectedID)) {
            const QList<Review> shown = m_filter.apply(m_reviews);
            m_selectedID = shown.isEmpty() ? std::nullopt : std::optional<QString>(Kind::id(shown.first()));
        }
        m_isLoading = false;
        m_changed();
        return fresh;
    }
    // Changes the listed review (a reply posted or deleted); false when the list has none by id.
    bool change(const QString &id, const std::function<void(Review &)> &edit) {
        for (Review &review : m_reviews)
            if (Kind::id(review) == id) {
                edit(review);
                return true;
            }
        return false;
    }

private:
    std::pair<std::optional<QString>, QString> reader() const { return {m_owner(), m_account()}; }
    void saveSeen() {
        if (!m_keys.seen.isEmpty()) saveIDSets(m_defaults, m_keys.seen, m_seen);
    }

    Defaults &m_defaults;
    ReviewKeys m_keys;
    std::function<std::optional<QString>()> m_owner;
    std::function<QString()> m_account;
    std::function<void()> m_changed;
    std::function<void()> m_draftsChanged;

    QList<Review> m_reviews;
    bool m_isLoading = false;
    QString m_error;
    Filter m_filter;
    std::optional<QString> m_selectedID;
    QMap<QString, QString> m_replyDrafts;
    QMap<QString, QSet<QString>> m_seen;
    QMap<QString, QSet<QString>> m_known;
    std::optional<QString> m_loadedOwner;
    // Each new read makes the ones still under way stale.
    Generation m_loads;
    // The owner and account the list and the reads belong to; none before the first look.
    std::optional<std::pair<std::optional<QString>, QString>> m_followed;
    QMap<QString, QString> m_heldFailures;
    QString m_unsaved;
    QMetaObject::Connection m_unsavedWatch;
};

} // namespace StoreEditing
