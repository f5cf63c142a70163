#include "testflight/TFDraft.h"

#include "platform/IsoDate.h"
#include "storeediting/AfterWrite.h"

#include <QJsonArray>
#include <QJsonValue>

#include <functional>

TFGroupSettings TFGroupSettings::of(const TFGroup &group) {
    return {group.name, group.hasAccessToAllBuilds, group.publicLinkEnabled, group.publicLinkLimitEnabled,
            group.publicLinkLimit};
}

QList<TFGroupSettingsDraft::Field> TFGroupSettingsDraft::changedFields() const {
    QList<Field> fields;
    if (from.name != to.name) fields << Field::name;
    if (from.hasAccessToAllBuilds != to.hasAccessToAllBuilds) fields << Field::autoDistribute;
    if (from.publicLinkEnabled != to.publicLinkEnabled) fields << Field::publicLink;
    // A number typed while the limit is off is no change: it is not sent either.
    if (from.publicLinkLimitEnabled != to.publicLinkLimitEnabled ||
        (to.publicLinkLimitEnabled && from.publicLinkLimit != to.publicLinkLimit))
        fields << Field::publicLinkLimit;
    return fields;
}

QJsonObject TFGroupSettingsDraft::patchAttributes() const {
    QJsonObject attributes;
    for (Field field : changedFields()) {
        switch (field) {
        case Field::name: attributes.insert(QStringLiteral("name"), to.name); break;
        case Field::autoDistribute: attributes.insert(QStringLiteral("hasAccessToAllBuilds"), to.hasAccessToAllBuilds); break;
        case Field::publicLink: attributes.insert(QStringLiteral("publicLinkEnabled"), to.publicLinkEnabled); break;
        case Field::publicLinkLimit:
            attributes.insert(QStringLiteral("publicLinkLimitEnabled"), to.publicLinkLimitEnabled);
            if (to.publicLinkLimitEnabled) attributes.insert(QStringLiteral("publicLinkLimit"), to.publicLinkLimit);
            break;
        }
    }
    return attributes;
}

QString rawValue(TFGroupSettingsDraft::Field field) {
    switch (field) {
    case TFGroupSettingsDraft::Field::name: return QStringLiteral("name");
    case TFGroupSettingsDraft::Field::autoDistribute: return QStringLiteral("autoDistribute");
    case TFGroupSettingsDraft::Field::publicLink: return QStringLiteral("publicLink");
    case TFGroupSettingsDraft::Field::publicLinkLimit: return QStringLiteral("publicLinkLimit");
    }
    return {};
}

std::optional<TFGroupSettingsDraft::Field> groupSettingsField(const QString &raw) {
    for (auto field : {TFGroupSettingsDraft::Field::name, TFGroupSettingsDraft::Field::autoDistribute,
                       TFGroupSettingsDraft::Field::publicLink, TFGroupSettingsDraft::Field::publicLinkLimit})
        if (rawValue(field) == raw) return field;
    return std::nullopt;
}

QString TFTesterAddDraft::displayName() const {
    const QString name = TFText::joinedName(firstName, lastName);
    return name.isEmpty() ? email : name;
}

void TFTesterAddDraft::sortByEmail(QList<TFTesterAddDraft> &adds) {
    TFText::sortByPlainKey(adds, [](const TFTesterAddDraft &e) { return e.email; });
}

QStringList TFReviewDetailDraft::changedParts() const {
    QStringList parts;
    if (from.contactFirstName != to.contactFirstName || from.contactLastName != to.contactLastName ||
        from.contactPhone != to.contactPhone || from.contactEmail != to.contactEmail)
        parts << QStringLiteral("contact");
    if (from.demoAccountRequired != to.demoAccountRequired || from.demoAccountName != to.demoAccountName ||
        from.demoAccountPassword != to.demoAccountPassword)
        parts << QStringLiteral("demo");
    if (from.notes != to.notes) parts << QStringLiteral("notes");
    return parts;
}

QJsonObject TFReviewDetailDraft::patchAttributes() const {
    const QJsonObject before = from.toJson();
    const QJsonObject after = to.toJson();
    QJsonObject attributes;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (it.key() != QLatin1String("id") && before.value(it.key()) != it.value()) attributes.insert(it.key(), it.value());
    return attributes;
}

int TFDraft::changeCount() const {
    qsizetype count = whatsNew.size() + autoNotify.size() + groupBuilds.size() + testerAdds.size() + testerRemovals.size();
    for (const TFGroupSettingsDraft &entry : groupSettings)
        count += entry.changedFields().size();
    if (reviewDetail) count += reviewDetail->changedParts().size();
    return int(count);
}

QList<TFWhatsNewDraft> TFDraft::whatsNewOf(const QString &buildID) const {
    QList<TFWhatsNewDraft> found;
    for (const TFWhatsNewDraft &e : whatsNew)
        if (e.buildID == buildID) found << e;
    return found;
}

QString TFDraft::entryMark(const char *kind, const QString &key) {
    // The mark of one entry: its kind and its key, in the drafts' one key form.
    return StoreEditing::draftKey(QLatin1String(kind), key);
}

namespace {

QString markOf(const char *kind, const QString &key) { return TFDraft::entryMark(kind, key); }

// Each landed entry of one kind, by the after-write rule: onto(entry, landed) carries an entry
// onto what App Store Connect holds since the landed one went out; inLine(entry, landed) tells
// an entry that asks for nothing more; back(sent) is the entry that asks for what App Store
// Connect held before it (none for a kind without such a value), read when the user put the
// entry back meanwhile.
template <typename Entry, typename Back, typename Onto, typename InLine>
void landEntries(QMap<QString, Entry> &now, StoreEditing::EditMarks &nowMarks, const QMap<QString, Entry> &sent,
                 const StoreEditing::EditMarks &sentMarks, const QMap<QString, Entry> &landed, const char *kind,
                 Back back, Onto onto, InLine inLine) {
    for (auto it = landed.begin(); it != landed.end(); ++it) {
        const auto current = now.constFind(it.key());
        const Entry wrote = sent.value(it.key(), it.value());
        const std::optional<Entry> before = back(wrote);
        const std::optional<Entry> held = current == now.constEnd() ? std::nullopt : std::optional(*current);
        const std::optional<Entry> kept = StoreEditing::afterWrite(
            wrote,
            before ? StoreEditing::entryNow(held, nowMarks.setSince(sentMarks, markOf(kind, it.key())), *before) : held,
            true, [&](const Entry &entry) { return onto(entry, it.value()); },
            [&](const Entry &entry) { return inLine(entry, it.value()); });
        if (kept)
            now.insert(it.key(), *kept);
        else
            now.remove(it.key());
        nowMarks.landed(markOf(kind, it.key()));
    }
}

template <typename Entry> Entry unchanged(const Entry &entry, const Entry &) { return entry; }
template <typename Entry> bool neverInLine(const Entry &, const Entry &) { return false; }
template <typename Entry> std::optional<Entry> noValueBefore(const Entry &) { return std::nullopt; }

} // namespace

TFDraft TFDraft::afterWrite(const TFDraft &sent, const TFDraft &landed, TFDraft now) {
    landEntries(
        now.whatsNew, now.marks, sent.whatsNew, sent.marks, landed.whatsNew, "whatsNew",
        [](TFWhatsNewDraft entry) {
            entry.to = entry.from;
            return std::optional(entry);
        },
        [](TFWhatsNewDraft entry, const TFWhatsNewDraft &wrote) {
            entry.from = wrote.to;
            // The localization the request created is the one a later text goes to.
            if (!entry.localizationID) entry.localizationID = wrote.localizationID;
            return entry;
        },
        [](const TFWhatsNewDraft &entry, const TFWhatsNewDraft &) { return entry.to == entry.from; });
    landEntries(
        now.autoNotify, now.marks, sent.autoNotify, sent.marks, landed.autoNotify, "autoNotify",
        [](TFAutoNotifyDraft entry) {
            entry.to = !entry.to;
            return std::optional(entry);
        },
        unchanged<TFAutoNotifyDraft>,
        [](const TFAutoNotifyDraft &entry, const TFAutoNotifyDraft &wrote) { return entry.to == wrote.to; });
    landEntries(
        now.groupBuilds, now.marks, sent.groupBuilds, sent.marks, landed.groupBuilds, "groupBuild",
        [](TFGroupBuildDraft entry) {
            entry.add = !entry.add;
            return std::optional(entry);
        },
        unchanged<TFGroupBuildDraft>,
        [](const TFGroupBuildDraft &entry, const TFGroupBuildDraft &wrote) { return entry.add == wrote.add; });
    landEntries(
        now.groupSettings, now.marks, sent.groupSettings, sent.marks, landed.groupSettings, "groupSettings",
        [](TFGroupSettingsDraft entry) {
            entry.to = entry.from;
            return std::optional(entry);
        },
        [](TFGroupSettingsDraft entry, const TFGroupSettingsDraft &wrote) {
            entry.from = wrote.to;
            return entry;
        },
        [](const TFGroupSettingsDraft &entry, const TFGroupSettingsDraft &) { return entry.changedFields().isEmpty(); });
    landEntries(now.testerAdds, now.marks, sent.testerAdds, sent.marks, landed.testerAdds, "testerAdd",
                noValueBefore<TFTesterAddDraft>, unchanged<TFTesterAddDraft>, neverInLine<TFTesterAddDraft>);
    landEntries(now.testerRemovals, now.marks, sent.testerRemovals, sent.marks, landed.testerRemovals, "",
                noValueBefore<TFTesterRemovalDraft>, unchanged<TFTesterRemovalDraft>,
                neverInLine<TFTesterRemovalDraft>);
    if (landed.reviewDetail && sent.reviewDetail) {
        const TFReviewDetail wrote = landed.reviewDetail->to;
        TFReviewDetailDraft before = *sent.reviewDetail;
        before.to = before.from;
        now.reviewDetail = StoreEditing::afterWrite(
            *sent.reviewDetail,
            StoreEditing::entryNow(now.reviewDetail, now.marks.setSince(sent.marks, QStringLiteral("review")), before),
            true,
            [&](TFReviewDetailDraft entry) {
                entry.from = wrote;
                return entry;
            },
            [](const TFReviewDetailDraft &entry) { return entry.changedParts().isEmpty(); });
        now.marks.landed(QStringLiteral("review"));
    }
    return now;
}

void TFDraft::setWhatsNew(const QString &text, const TFBuild &build, const QString &locale) {
    const QString key = build.id + QLatin1Char('|') + locale;
    const QString current = build.whatsNewText(locale);
    marks.set(markOf("whatsNew", key));
    if (text == current) {
        whatsNew.remove(key);
        return;
    }
    whatsNew.insert(key, {build.id, build.displayTitle(), locale, build.localizationID(locale), current, text});
}

void TFDraft::revertWhatsNew(const QString &buildID) {
    whatsNew.removeIf([&](const auto &entry) {
        if (entry.value().buildID != buildID) return false;
        marks.set(markOf("whatsNew", entry.key()));
        return true;
    });
}

void TFDraft::dropWhatsNew(const QString &key) {
    marks.set(markOf("whatsNew", key));
    whatsNew.remove(key);
}

void TFDraft::setAutoNotify(bool on, const TFBuild &build, const QString &detailID) {
    marks.set(markOf("autoNotify", build.id));
    if (on == build.autoNotifyEnabled) {
        autoNotify.remove(build.id);
        return;
    }
    autoNotify.insert(build.id, {build.id, build.displayTitle(), detailID, on});
}

void TFDraft::dropAutoNotify(const QString &buildID) {
    marks.set(markOf("autoNotify", buildID));
    autoNotify.remove(buildID);
}

void TFDraft::setGroupBuild(const TFGroup &group, const TFBuild &build, bool add, bool isMember) {
    const QString key = group.id + QLatin1Char('|') + build.id;
    marks.set(markOf("groupBuild", key));
    if (add == isMember) {
        groupBuilds.remove(key);
        return;
    }
    groupBuilds.insert(key, {group.id, group.name, build.id, build.displayTitle(), add});
}

void TFDraft::dropGroupBuild(const QString &key) {
    marks.set(markOf("groupBuild", key));
    groupBuilds.remove(key);
}

void TFDraft::dropTesterAdd(const QString &key) {
    marks.set(markOf("testerAdd", key));
    testerAdds.remove(key);
}

void TFDraft::setGroupSettings(const TFGroupSettingsDraft &entry) {
    marks.set(markOf("groupSettings", entry.groupID));
    if (entry.changedFields().isEmpty())
        groupSettings.remove(entry.groupID);
    else
        groupSettings.insert(entry.groupID, entry);
}

void TFDraft::setReviewDetail(const TFReviewDetailDraft &review) {
    marks.set(QStringLiteral("review"));
    if (review.changedParts().isEmpty())
        reviewDetail.reset();
    else
        reviewDetail = review;
}

void TFDraft::dropReviewDetail() {
    marks.set(QStringLiteral("review"));
    reviewDetail.reset();
}

void TFDraft::discardAll() {
    const auto markAll = [&](const auto &map, const char *kind) {
        for (auto it = map.begin(); it != map.end(); ++it)
            marks.set(markOf(kind, it.key()));
    };
    markAll(whatsNew, "whatsNew");
    markAll(autoNotify, "autoNotify");
    markAll(groupBuilds, "groupBuild");
    markAll(groupSettings, "groupSettings");
    if (reviewDetail) marks.set(QStringLiteral("review"));
    StoreEditing::EditMarks kept = marks;
    *this = TFDraft();
    marks = kept;
}

namespace {

QJsonObject settingsJson(const TFGroupSettings &s) {
    return {{QStringLiteral("name"), s.name},
            {QStringLiteral("hasAccessToAllBuilds"), s.hasAccessToAllBuilds},
            {QStringLiteral("publicLinkEnabled"), s.publicLinkEnabled},
            {QStringLiteral("publicLinkLimitEnabled"), s.publicLinkLimitEnabled},
            {QStringLiteral("publicLinkLimit"), s.publicLinkLimit}};
}

// Reads the fields of one stored entry; the first missing or mistyped one fails the whole read.
class EntryReader {
public:
    explicit EntryReader(const QJsonObject &json) : m_json(json) {}
    bool ok() const { return m_ok; }
    QString text(const char *key) {
        const QJsonValue v = m_json.value(QLatin1String(key));
        if (!v.isString()) m_ok = false;
        return v.toString();
    }
    bool flag(const char *key) {
        const QJsonValue v = m_json.value(QLatin1String(key));
        if (!v.isBool()) m_ok = false;
        return v.toBool();
    }
    std::optional<QString> optionalText(const char *key) {
        const QJsonValue v = m_json.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) return std::nullopt;
        if (!v.isString()) m_ok = false;
        return v.toString();
    }
    qint64 integer(const char *key) {
        const std::optional<qint64> n = TFNumber::integral(m_json.value(QLatin1String(key)));
        if (!n) m_ok = false;
        return n.value_or(0);
    }
    QJsonObject object(const char *key) {
        const QJsonValue v = m_json.value(QLatin1String(key));
        if (!v.isObject()) m_ok = false;
        return v.toObject();
    }
    void require(bool condition) { m_ok = m_ok && condition; }

private:
    QJsonObject m_json;
    bool m_ok = true;
};

std::optional<TFGroupSettings> readSettings(const QJsonObject &json) {
    EntryReader r(json);
    TFGroupSettings s{r.text("name"), r.flag("hasAccessToAllBuilds"), r.flag("publicLinkEnabled"),
                      r.flag("publicLinkLimitEnabled"), r.integer("publicLinkLimit")};
    if (!r.ok()) return std::nullopt;
    return s;
}

template <typename Entry>
bool readMap(const QJsonObject &top, const char *key, QMap<QString, Entry> &into,
             const std::function<std::optional<Entry>(const QJsonObject &)> &read) {
    const QJsonValue value = top.value(QLatin1String(key));
    if (!value.isObject()) return false;
    const QJsonObject map = value.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().isObject()) return false;
        std::optional<Entry> entry = read(it.value().toObject());
        if (!entry) return false;
        into.insert(it.key(), *entry);
    }
    return true;
}

template <typename Entry>
QJsonObject writeMap(const QMap<QString, Entry> &map, const std::function<QJsonObject(const Entry &)> &write) {
    QJsonObject json;
    for (auto it = map.begin(); it != map.end(); ++it)
        json.insert(it.key(), write(it.value()));
    return json;
}

} // namespace

QJsonObject TFDraft::toJson() const {
    QJsonObject json;
    json.insert(QStringLiteral("whatsNew"), writeMap<TFWhatsNewDraft>(whatsNew, [](const TFWhatsNewDraft &e) {
        QJsonObject o{{QStringLiteral("buildID"), e.buildID}, {QStringLiteral("buildTitle"), e.buildTitle},
                      {QStringLiteral("locale"), e.locale},   {QStringLiteral("from"), e.from},
                      {QStringLiteral("to"), e.to}};
        if (e.localizationID) o.insert(QStringLiteral("localizationID"), *e.localizationID);
        return o;
    }));
    json.insert(QStringLiteral("autoNotify"), writeMap<TFAutoNotifyDraft>(autoNotify, [](const TFAutoNotifyDraft &e) {
        return QJsonObject{{QStringLiteral("buildID"), e.buildID}, {QStringLiteral("buildTitle"), e.buildTitle},
                           {QStringLiteral("detailID"), e.detailID}, {QStringLiteral("to"), e.to}};
    }));
    json.insert(QStringLiteral("groupBuilds"), writeMap<TFGroupBuildDraft>(groupBuilds, [](const TFGroupBuildDraft &e) {
        return QJsonObject{{QStringLiteral("groupID"), e.groupID}, {QStringLiteral("groupName"), e.groupName},
                           {QStringLiteral("buildID"), e.buildID}, {QStringLiteral("buildTitle"), e.buildTitle},
                           {QStringLiteral("add"), e.add}};
    }));
    json.insert(QStringLiteral("groupSettings"),
                writeMap<TFGroupSettingsDraft>(groupSettings, [](const TFGroupSettingsDraft &e) {
                    return QJsonObject{{QStringLiteral("groupID"), e.groupID},
                                       {QStringLiteral("isInternal"), e.isInternal},
                                       {QStringLiteral("from"), settingsJson(e.from)},
                                       {QStringLiteral("to"), settingsJson(e.to)}};
                }));
    json.insert(QStringLiteral("testerAdds"), writeMap<TFTesterAddDraft>(testerAdds, [](const TFTesterAddDraft &e) {
        return QJsonObject{{QStringLiteral("groupID"), e.groupID}, {QStringLiteral("groupName"), e.groupName},
                           {QStringLiteral("email"), e.email}, {QStringLiteral("firstName"), e.firstName},
                           {QStringLiteral("lastName"), e.lastName}};
    }));
    json.insert(QStringLiteral("testerRemovals"),
                writeMap<TFTesterRemovalDraft>(testerRemovals, [](const TFTesterRemovalDraft &e) {
                    return QJsonObject{{QStringLiteral("groupID"), e.groupID},
                                       {QStringLiteral("groupName"), e.groupName},
                                       {QStringLiteral("testerID"), e.testerID},
                                       {QStringLiteral("name"), e.name},
                                       {QStringLiteral("email"), e.email}};
                }));
    if (reviewDetail)
        json.insert(QStringLiteral("reviewDetail"), QJsonObject{{QStringLiteral("from"), reviewDetail->from.toJson()},
                                                                {QStringLiteral("to"), reviewDetail->to.toJson()}});
    if (applying) json.insert(QStringLiteral("applying"), applying->toJson());
    return json;
}

std::optional<TFDraft> TFDraft::fromJson(const QJsonObject &json) {
    TFDraft draft;
    bool ok = readMap<TFWhatsNewDraft>(json, "whatsNew", draft.whatsNew, [](const QJsonObject &o) {
        EntryReader r(o);
        TFWhatsNewDraft e{r.text("buildID"), r.text("buildTitle"), r.text("locale"), r.optionalText("localizationID"),
                          r.text("from"), r.text("to")};
        return r.ok() ? std::optional(e) : std::nullopt;
    });
    ok = ok && readMap<TFAutoNotifyDraft>(json, "autoNotify", draft.autoNotify, [](const QJsonObject &o) {
        EntryReader r(o);
        TFAutoNotifyDraft e{r.text("buildID"), r.text("buildTitle"), r.text("detailID"), r.flag("to")};
        return r.ok() ? std::optional(e) : std::nullopt;
    });
    ok = ok && readMap<TFGroupBuildDraft>(json, "groupBuilds", draft.groupBuilds, [](const QJsonObject &o) {
        EntryReader r(o);
        TFGroupBuildDraft e{r.text("groupID"), r.text("groupName"), r.text("buildID"), r.text("buildTitle"), r.flag("add")};
        return r.ok() ? std::optional(e) : std::nullopt;
    });
    ok = ok && readMap<TFGroupSettingsDraft>(json, "groupSettings", draft.groupSettings, [](const QJsonObject &o) {
        EntryReader r(o);
        const QString groupID = r.text("groupID");
        const bool isInternal = r.flag("isInternal");
        const std::optional<TFGroupSettings> from = readSettings(r.object("from"));
        const std::optional<TFGroupSettings> to = readSettings(r.object("to"));
        if (!r.ok() || !from || !to) return std::optional<TFGroupSettingsDraft>();
        return std::optional(TFGroupSettingsDraft{groupID, isInternal, *from, *to});
    });
    ok = ok && readMap<TFTesterAddDraft>(json, "testerAdds", draft.testerAdds, [](const QJsonObject &o) {
        EntryReader r(o);
        TFTesterAddDraft e{r.text("groupID"), r.text("groupName"), r.text("email"), r.text("firstName"), r.text("lastName")};
        return r.ok() ? std::optional(e) : std::nullopt;
    });
    ok = ok && readMap<TFTesterRemovalDraft>(json, "testerRemovals", draft.testerRemovals, [](const QJsonObject &o) {
        EntryReader r(o);
        TFTesterRemovalDraft e{r.text("groupID"), r.text("groupName"), r.text("testerID"), r.text("name"), r.text("email")};
        return r.ok() ? std::optional(e) : std::nullopt;
    });
    if (!ok) return std::nullopt;
    const QJsonValue review = json.value(QLatin1String("reviewDetail"));
    if (!review.isUndefined() && !review.isNull()) {
        if (!review.isObject()) return std::nullopt;
        const std::optional<TFReviewDetail> from = TFReviewDetail::fromJson(review.toObject().value(QLatin1String("from")).toObject());
        const std::optional<TFReviewDetail> to = TFReviewDetail::fromJson(review.toObject().value(QLatin1String("to")).toObject());
        if (!from || !to) return std::nullopt;
        draft.reviewDetail = TFReviewDetailDraft{*from, *to};
    }
    draft.applying = StoreEditing::ApplyJournal::fromJson(json.value(QLatin1String("applying")));
    return draft;
}
