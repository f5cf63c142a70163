#include "storeediting/ReviewDesk.h"

#include "storeediting/EditLog.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace StoreEditing {

namespace {

std::optional<QSet<QString>> idSet(const QJsonValue &value) {
    if (!value.isArray()) return std::nullopt;
    QSet<QString> set;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString()) return std::nullopt;
        set.insert(item.toString());
    }
    return set;
}

std::optional<QString> text(const QJsonValue &value) {
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// Keeps the raw form of a stored value that did not read whole before it is overwritten.
template <typename T, typename Decode> void keepUnreadable(Defaults &defaults, const QString &key, Decode decode) {
    bool unreadable = false;
    decodeValueEntries<T>(defaults.value(key), decode, &unreadable);
    if (unreadable) defaults.preserveUnreadable(key);
}

struct ReviewDeskTexts {
    Q_DECLARE_TR_FUNCTIONS(ReviewDesk)
};

} // namespace

QString unsavedText(const Defaults &defaults, const ReviewKeys &keys) {
    const auto unsaved = [&defaults](const QString &key) { return !key.isEmpty() && defaults.isUnsaved(key); };
    if (unsaved(keys.replyDrafts))
        return ReviewDeskTexts::tr(
            "쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.");
    if (unsaved(keys.seen) || unsaved(keys.known))
        return ReviewDeskTexts::tr(
            "읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.");
    return {};
}

QMap<QString, QSet<QString>> readIDSets(const Defaults &defaults, const QString &key, bool *hadUnreadable) {
    return decodeValueEntries<QSet<QString>>(defaults.value(key), &idSet, hadUnreadable);
}

void saveIDSets(Defaults &defaults, const QString &key, const QMap<QString, QSet<QString>> &sets) {
    keepUnreadable<QSet<QString>>(defaults, key, &idSet);
    QJsonObject object;
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        QStringList ids(it.value().begin(), it.value().end());
        ids.sort();
        object.insert(it.key(), QJsonArray::fromStringList(ids));
    }
    defaults.setValue(key, object, Defaults::Write::Behind);
}

QMap<QString, QString> readTexts(const Defaults &defaults, const QString &key) {
    return decodeValueEntries<QString>(defaults.value(key), &text);
}

void saveTexts(Defaults &defaults, const QString &key, const QMap<QString, QString> &texts) {
    keepUnreadable<QString>(defaults, key, &text);
    QJsonObject object;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        object.insert(it.key(), it.value());
    // Behind: each key typed in a reply saves the drafts.
    defaults.setValue(key, object, Defaults::Write::Behind);
}

} // namespace StoreEditing
