#pragma once

#include "storeediting/ApplyJournal.h"
#include "storeediting/DraftEdits.h"
#include "testflight/TFRecords.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The TestFlight edits of one app waiting to be applied. Entry keys join ids with "|".

struct TFWhatsNewDraft {
    QString buildID;
    QString buildTitle;
    QString locale;
    std::optional<QString> localizationID; // none: apply creates the localization
    QString from;
    QString to;
    friend bool operator==(const TFWhatsNewDraft &, const TFWhatsNewDraft &) = default;
    QString id() const { return buildID + QLatin1Char('|') + locale; }
};

struct TFAutoNotifyDraft {
    QString buildID;
    QString buildTitle;
    QString detailID;
    bool to = false;
    friend bool operator==(const TFAutoNotifyDraft &, const TFAutoNotifyDraft &) = default;
};

struct TFGroupBuildDraft {
    QString groupID;
    QString groupName;
    QString buildID;
    QString buildTitle;
    bool add = false;
    friend bool operator==(const TFGroupBuildDraft &, const TFGroupBuildDraft &) = default;
};

struct TFGroupSettings {
    QString name;
    bool hasAccessToAllBuilds = false;
    bool publicLinkEnabled = false;
    bool publicLinkLimitEnabled = false;
    qint64 publicLinkLimit = 0;
    friend bool operator==(const TFGroupSettings &, const TFGroupSettings &) = default;
    static TFGroupSettings of(const TFGroup &group);
};

struct TFGroupSettingsDraft {
    enum class Field { name, autoDistribute, publicLink, publicLinkLimit };
    QString groupID;
    bool isInternal = false;
    TFGroupSettings from;
    TFGroupSettings to;
    friend bool operator==(const TFGroupSettingsDraft &, const TFGroupSettingsDraft &) = default;

    QList<Field> changedFields() const;
    // The attributes of the group update: only the changed settings.
    QJsonObject patchAttributes() const;
};
QString rawValue(TFGroupSettingsDraft::Field field);
std::optional<TFGroupSettingsDraft::Field> groupSettingsField(const QString &raw);

struct TFTesterAddDraft {
    QString groupID;
    QString groupName;
    QString email;
    QString firstName;
    QString lastName;
    friend bool operator==(const TFTesterAddDraft &, const TFTesterAddDraft &) = default;
    QString displayName() const;
    QString key() const { return groupID + QLatin1Char('|') + email.toLower(); }
    // By address, as the plan and the testers list show them.
    static void sortByEmail(QList<TFTesterAddDraft> &adds);
};

struct TFTesterRemovalDraft {
    QString groupID;
    QString groupName;
    QString testerID;
    QString name;
    QString email;
    friend bool operator==(const TFTesterRemovalDraft &, const TFTesterRemovalDraft &) = default;
    QString key() const { return groupID + QLatin1Char('|') + testerID; }
};

struct TFReviewDetailDraft {
    TFReviewDetail from;
    TFReviewDetail to;
    friend bool operator==(const TFReviewDetailDraft &, const TFReviewDetailDraft &) = default;
    // "contact", "demo" and "notes", those that differ, in that order.
    QStringList changedParts() const;
    // Only the attributes that differ: an unchanged (or unrestored) password is never sent.
    QJsonObject patchAttributes() const;
};

struct TFDraft {
    QMap<QString, TFWhatsNewDraft> whatsNew;
    QMap<QString, TFAutoNotifyDraft> autoNotify;
    QMap<QString, TFGroupBuildDraft> groupBuilds;
    QMap<QString, TFGroupSettingsDraft> groupSettings;
    QMap<QString, TFTesterAddDraft> testerAdds;
    QMap<QString, TFTesterRemovalDraft> testerRemovals;
    std::optional<TFReviewDetailDraft> reviewDetail;
    // The entries the user set, for the after-write rule; not stored.
    StoreEditing::EditMarks marks;
    // An apply under way, kept in the stored draft from its start to its end: a draft read with
    // one belongs to an apply that a quit or a kill cut short. Its keys under way are the entries'
    // marks (markOf), its landed lines the steps' names.
    std::optional<StoreEditing::ApplyJournal> applying;
    friend bool operator==(const TFDraft &, const TFDraft &) = default;

    // Zero when there is nothing to apply.
    int changeCount() const;
    // The mark of one entry, which is also its key in an apply's journal: its kind ("whatsNew",
    // "autoNotify", "groupBuild", "groupSettings", "testerAdd", "testerRemoval"), "|", its key.
    static QString entryMark(const char *kind, const QString &key);
    // The what-to-test texts of one build, in key order.
    QList<TFWhatsNewDraft> whatsNewOf(const QString &buildID) const;

    // Edits that store an entry, or drop it when the edit restores the loaded value. Each marks
    // its entry: one dropped while an apply sends it was put back as App Store Connect had it.
    void setWhatsNew(const QString &text, const TFBuild &build, const QString &locale);
    void revertWhatsNew(const QString &buildID);
    void dropWhatsNew(const QString &key);
    void setAutoNotify(bool on, const TFBuild &build, const QString &detailID);
    void dropAutoNotify(const QString &buildID);
    void setGroupBuild(const TFGroup &group, const TFBuild &build, bool add, bool isMember);
    void dropGroupBuild(const QString &key);
    // A pending invitation taken off; one taken off while an apply sends it is an edit: the
    // tester the apply invited is to be taken out again.
    void dropTesterAdd(const QString &key);
    // Stored while a setting differs from the loaded one (from), else dropped.
    void setGroupSettings(const TFGroupSettingsDraft &entry);
    // The same for the beta review detail: stored while a part differs.
    void setReviewDetail(const TFReviewDetailDraft &review);
    void dropReviewDetail();
    // Every entry dropped (marked as the setters mark them).
    void discardAll();

    // The draft once part of an apply landed, by the after-write rule: sent is the draft the apply
    // sends (the copy taken when it began), landed the entries of it that reached App Store
    // Connect (a what-to-test text with the localization its request created), now the draft as
    // the user left it meanwhile. An entry left as it was sent leaves the draft; one the user
    // changed or put back as it was meanwhile stays, measured from what App Store Connect holds
    // now; an invitation or a removal the user took back stays taken back (it has no value on
    // App Store Connect to go back to). What did not land stays as it is.
    static TFDraft afterWrite(const TFDraft &sent, const TFDraft &landed, TFDraft now);

    // The stored form. Both demo passwords are written as they are; the controller blanks them.
    QJsonObject toJson() const;
    // None when a required key is missing or of another type.
    static std::optional<TFDraft> fromJson(const QJsonObject &json);
};
