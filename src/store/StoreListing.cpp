#include "store/StoreListing.h"

#include "base/StoredText.h"
#include "storeediting/DraftEdits.h"
#include "storeediting/PlanRules.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {
struct StoreListingTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreListing)
};

struct StateRow {
    StoreVersionState::Kind kind;
    const char *api;
    const char *title;
};
const StateRow stateRows[] = {
    {StoreVersionState::Kind::prepareForSubmission, "PREPARE_FOR_SUBMISSION",
     QT_TRANSLATE_NOOP("StoreListing", "제출 준비 중")},
    {StoreVersionState::Kind::readyForReview, "READY_FOR_REVIEW", QT_TRANSLATE_NOOP("StoreListing", "심사 준비 완료")},
    {StoreVersionState::Kind::waitingForReview, "WAITING_FOR_REVIEW", QT_TRANSLATE_NOOP("StoreListing", "심사 대기")},
    {StoreVersionState::Kind::inReview, "IN_REVIEW", QT_TRANSLATE_NOOP("StoreListing", "심사 중")},
    {StoreVersionState::Kind::pendingDeveloperRelease, "PENDING_DEVELOPER_RELEASE",
     QT_TRANSLATE_NOOP("StoreListing", "승인 · 출시 대기")},
    {StoreVersionState::Kind::processingForDistribution, "PROCESSING_FOR_DISTRIBUTION",
     QT_TRANSLATE_NOOP("StoreListing", "출시 처리 중")},
    {StoreVersionState::Kind::readyForDistribution, "READY_FOR_DISTRIBUTION",
     QT_TRANSLATE_NOOP("StoreListing", "판매 중")},
    {StoreVersionState::Kind::rejected, "REJECTED", QT_TRANSLATE_NOOP("StoreListing", "거부됨")},
    {StoreVersionState::Kind::metadataRejected, "METADATA_REJECTED",
     QT_TRANSLATE_NOOP("StoreListing", "메타데이터 거부")},
    {StoreVersionState::Kind::developerRejected, "DEVELOPER_REJECTED",
     QT_TRANSLATE_NOOP("StoreListing", "제출 취소함")},
    {StoreVersionState::Kind::removedFromSale, "REMOVED_FROM_SALE", QT_TRANSLATE_NOOP("StoreListing", "판매 중지")},
};

struct FieldRow {
    StoreField field;
    const char *key;
    const char *title;
    int limit; // 0: none
};
const FieldRow fieldRows[] = {
    {StoreField::subtitle, "subtitle", QT_TRANSLATE_NOOP("StoreListing", "부제"), 30},
    {StoreField::promotionalText, "promotionalText", QT_TRANSLATE_NOOP("StoreListing", "프로모션 텍스트"), 170},
    {StoreField::description, "description", QT_TRANSLATE_NOOP("StoreListing", "설명"), 4000},
    {StoreField::keywords, "keywords", QT_TRANSLATE_NOOP("StoreListing", "키워드"), 100},
    {StoreField::whatsNew, "whatsNew", QT_TRANSLATE_NOOP("StoreListing", "이 버전의 새로운 기능"), 4000},
    {StoreField::supportUrl, "supportUrl", QT_TRANSLATE_NOOP("StoreListing", "지원 URL"), 0},
    {StoreField::marketingUrl, "marketingUrl", QT_TRANSLATE_NOOP("StoreListing", "마케팅 URL"), 0},
};
const FieldRow &fieldRow(StoreField field) {
    return fieldRows[static_cast<int>(field)];
}
} // namespace

StoreVersionState StoreVersionState::fromApiValue(const QString &value) {
    for (const StateRow &row : stateRows)
        if (value == QLatin1String(row.api)) return known(row.kind);
    if (value == QLatin1String("PROCESSING_FOR_APP_STORE")) return known(Kind::processingForDistribution);
    if (value == QLatin1String("READY_FOR_SALE")) return known(Kind::readyForDistribution);
    if (value == QLatin1String("DEVELOPER_REMOVED_FROM_SALE")) return known(Kind::removedFromSale);
    return StoreVersionState(Kind::other, value);
}

QString StoreVersionState::apiValue() const {
    return m_kind == Kind::other ? m_other : QString::fromLatin1(stateRows[static_cast<int>(m_kind)].api);
}

QString StoreVersionState::title() const {
    return m_kind == Kind::other ? m_other : StoreListingTexts::tr(stateRows[static_cast<int>(m_kind)].title);
}

QString storePlatformTitle(const QString &platform) {
    if (platform == QLatin1String("IOS")) return QStringLiteral("iOS");
    if (platform == QLatin1String("MAC_OS")) return QStringLiteral("macOS");
    if (platform == QLatin1String("TV_OS")) return QStringLiteral("tvOS");
    if (platform == QLatin1String("VISION_OS")) return QStringLiteral("visionOS");
    return platform;
}

QString StoreBuild::checklistLine() const {
    return StoreListingTexts::tr("%1 · %2").arg(buildVersion,
                                                isUsable() ? StoreListingTexts::tr("처리 완료") : processingState);
}

const QList<StoreField> &allStoreFields() {
    static const QList<StoreField> all{StoreField::subtitle,    StoreField::promotionalText, StoreField::description,
                                       StoreField::keywords,    StoreField::whatsNew,        StoreField::supportUrl,
                                       StoreField::marketingUrl};
    return all;
}
QString storeFieldKey(StoreField field) {
    return QString::fromLatin1(fieldRow(field).key);
}
std::optional<StoreField> storeFieldFromKey(const QString &key) {
    for (const FieldRow &row : fieldRows)
        if (key == QLatin1String(row.key)) return row.field;
    return std::nullopt;
}
QString storeFieldTitle(StoreField field) {
    return StoreListingTexts::tr(fieldRow(field).title);
}
StoredText storedStoreFieldTitle(StoreField field) {
    return StoredText::translated("StoreListing", fieldRow(field).title);
}
bool storeFieldIsLongText(StoreField field) {
    return field == StoreField::description || field == StoreField::whatsNew || field == StoreField::promotionalText;
}
bool storeFieldIsURL(StoreField field) {
    return field == StoreField::supportUrl || field == StoreField::marketingUrl;
}
std::optional<int> storeFieldLimit(StoreField field) {
    const int limit = fieldRow(field).limit;
    return limit > 0 ? std::optional<int>(limit) : std::nullopt;
}

const QList<StoreDisplayType> &StoreDisplayType::table() {
    using S = Size;
    static const QList<StoreDisplayType> rows{
        {QStringLiteral("APP_IPHONE_67"),
         QStringLiteral("IOS"),
         QStringLiteral("iPhone 6.9″"),
         {S{1320, 2868}, S{1290, 2796}, S{1260, 2736}},
         true},
        {QStringLiteral("APP_IPHONE_65"),
         QStringLiteral("IOS"),
         QStringLiteral("iPhone 6.5″"),
         {S{1284, 2778}, S{1242, 2688}},
         true},
        {QStringLiteral("APP_IPHONE_61"),
         QStringLiteral("IOS"),
         QStringLiteral("iPhone 6.3″"),
         {S{1206, 2622}, S{1179, 2556}},
         true},
        {QStringLiteral("APP_IPHONE_58"),
         QStringLiteral("IOS"),
         QStringLiteral("iPhone 5.8″"),
         {S{1170, 2532}, S{1125, 2436}, S{1080, 2340}},
         true},
        {QStringLiteral("APP_IPHONE_55"), QStringLiteral("IOS"), QStringLiteral("iPhone 5.5″"), {S{1242, 2208}}, true},
        {QStringLiteral("APP_IPAD_PRO_3GEN_129"),
         QStringLiteral("IOS"),
         QStringLiteral("iPad 13″"),
         {S{2064, 2752}, S{2048, 2732}},
         true},
        {QStringLiteral("APP_IPAD_PRO_3GEN_11"),
         QStringLiteral("IOS"),
         QStringLiteral("iPad 11″"),
         {S{1668, 2420}, S{1668, 2388}, S{1640, 2360}, S{1488, 2266}},
         true},
        {QStringLiteral("APP_DESKTOP"),
         QStringLiteral("MAC_OS"),
         QStringLiteral("Mac"),
         {S{2880, 1800}, S{2560, 1600}, S{1440, 900}, S{1280, 800}},
         false},
        {QStringLiteral("APP_APPLE_TV"),
         QStringLiteral("TV_OS"),
         QStringLiteral("Apple TV"),
         {S{3840, 2160}, S{1920, 1080}},
         false},
        {QStringLiteral("APP_APPLE_VISION_PRO"),
         QStringLiteral("VISION_OS"),
         QStringLiteral("Apple Vision Pro"),
         {S{3840, 2160}},
         false},
    };
    return rows;
}

StoreDisplayType StoreDisplayType::lookup(const QString &apiName) {
    for (const StoreDisplayType &row : table())
        if (row.apiName == apiName) return row;
    return StoreDisplayType{apiName, QString(), apiName, {}, true};
}

QList<StoreDisplayType> StoreDisplayType::forPlatform(const QString &platform) {
    QList<StoreDisplayType> rows;
    for (const StoreDisplayType &row : table())
        if (row.platform == platform) rows << row;
    return rows;
}

double StoreDisplayType::aspect() const {
    if (sizes.isEmpty() || sizes.first().height <= 0)
        return 1.6;
    return double(sizes.first().width) / sizes.first().height;
}

QString StoreDisplayType::sizesText() const {
    QStringList parts;
    for (const Size &size : sizes)
        parts << QStringLiteral("%1×%2").arg(size.width).arg(size.height);
    return parts.join(QStringLiteral(" · "));
}

QJsonObject StoreShotItem::toJson() const {
    if (const Local *file = localFile())
        return {{QStringLiteral("local"),
                 QJsonObject{{QStringLiteral("path"), file->path}, {QStringLiteral("fileName"), file->fileName}}}};
    return {{QStringLiteral("remote"), QJsonObject{{QStringLiteral("_0"), remoteID()}}}};
}

std::optional<StoreShotItem> StoreShotItem::fromJson(const QJsonObject &json) {
    if (json.size() != 1) return std::nullopt;
    if (json.value(QLatin1String("remote")).isObject()) {
        const QJsonValue id = json.value(QLatin1String("remote")).toObject().value(QLatin1String("_0"));
        if (!id.isString()) return std::nullopt;
        return remote(id.toString());
    }
    if (json.value(QLatin1String("local")).isObject()) {
        const QJsonObject file = json.value(QLatin1String("local")).toObject();
        if (!file.value(QLatin1String("path")).isString() || !file.value(QLatin1String("fileName")).isString())
            return std::nullopt;
        return local(file.value(QLatin1String("path")).toString(), file.value(QLatin1String("fileName")).toString());
    }
    return std::nullopt;
}

QList<StoreShotItem> storeRemoteItems(const QStringList &ids) {
    QList<StoreShotItem> items;
    for (const QString &id : ids)
        items << StoreShotItem::remote(id);
    return items;
}

QList<StoreShotItem> storeLocalItems(const QList<StoreShotItem> &items) {
    QList<StoreShotItem> local;
    for (const StoreShotItem &item : items)
        if (!item.isRemote()) local << item;
    return local;
}

QJsonObject StoreShotEdit::toJson() const {
    QJsonArray list;
    for (const StoreShotItem &item : items)
        list.append(item.toJson());
    return {{QStringLiteral("base"), QJsonArray::fromStringList(base)}, {QStringLiteral("items"), list}};
}

std::optional<StoreShotEdit> StoreShotEdit::fromJson(const QJsonObject &json) {
    if (!json.value(QLatin1String("base")).isArray() || !json.value(QLatin1String("items")).isArray())
        return std::nullopt;
    StoreShotEdit edit;
    for (const QJsonValue &id : json.value(QLatin1String("base")).toArray()) {
        if (!id.isString()) return std::nullopt;
        edit.base << id.toString();
    }
    for (const QJsonValue &entry : json.value(QLatin1String("items")).toArray()) {
        std::optional<StoreShotItem> item = entry.isObject() ? StoreShotItem::fromJson(entry.toObject()) : std::nullopt;
        if (!item) return std::nullopt;
        edit.items << *item;
    }
    return edit;
}

// The draft's one key form: the shot edits stored on disk are kept under it.
QString storeShotKey(const QString &locale, const QString &displayType) {
    return StoreEditing::draftKey(locale, displayType);
}

std::optional<std::pair<QString, QString>> splitStoreShotKey(const QString &key) {
    return StoreEditing::splitDraftKey(key);
}

const StoreLocale *StoreSnapshot::localization(const QString &locale) const {
    for (const StoreLocale &l : localizations)
        if (l.locale == locale) return &l;
    return nullptr;
}

QStringList StoreSnapshot::screenshotIDs(const QString &locale, const QString &displayType) const {
    QStringList ids;
    // A reservation whose file never arrived (an upload given up midway, from this program or
    // another) is no screenshot a draft may keep.
    for (const StoreScreenshot &shot : screenshots.value(locale))
        if (shot.displayType == displayType && shot.state != QLatin1String("AWAITING_UPLOAD")) ids << shot.id;
    return ids;
}

bool StoreSnapshot::isOpenRejection(const StoreSubmission &submission) const {
    return submission.state == QLatin1String("UNRESOLVED_ISSUES") && submission.platform == version.platform;
}

bool StoreSnapshot::isReusableSubmission(const StoreSubmission &submission) const {
    return submission.state == QLatin1String("READY_FOR_REVIEW") && submission.platform == version.platform;
}

bool storeTextsEqual(const QString &a, const QString &b) {
    return StoreEditing::sameText(a, b);
}
