#include "store/StoreCustomerReview.h"

#include "base/DateText.h"
#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "platform/LocaleNames.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
struct StoreReviewTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreCustomerReview)
};

// A whole JSON number, or the text of one (an optional sign and digits, within an int).
int reviewRating(const QJsonValue &value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return 0;
        return int(number);
    }
    if (!value.isString()) return 0;
    const std::optional<qint64> whole = TextRules::strictInteger(value.toString());
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) return 0;
    return int(*whole);
}

QString reviewText(const StoreResource &resource, const char *key) {
    return resource.text(QString::fromLatin1(key));
}
} // namespace

StoreReviewResponse StoreReviewResponse::fromResource(const StoreResource &resource) {
    StoreReviewResponse response;
    response.id = resource.id;
    response.responseBody = reviewText(resource, "responseBody");
    response.lastModifiedDate = resource.date(QStringLiteral("lastModifiedDate"));
    response.state = reviewText(resource, "state");
    return response;
}

std::optional<StoreReviewResponse> StoreReviewResponse::parseReply(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    if (doc.data.isEmpty()) return std::nullopt;
    return fromResource(doc.data.first());
}

StoreCustomerReview StoreCustomerReview::fromResource(const StoreResource &resource,
                                                      const QMap<QString, StoreReviewResponse> &responses) {
    StoreCustomerReview review;
    review.id = resource.id;
    review.rating = reviewRating(resource.attributes.value(QLatin1String("rating")));
    review.title = reviewText(resource, "title");
    review.body = reviewText(resource, "body");
    review.reviewerNickname = reviewText(resource, "reviewerNickname");
    review.createdDate = resource.date(QStringLiteral("createdDate"));
    review.territory = reviewText(resource, "territory");
    if (const std::optional<QString> responseID =
            JsonApi::relationshipID(QStringLiteral("response"), resource.relationships)) {
        const auto found = responses.constFind(*responseID);
        if (found != responses.constEnd()) review.response = *found;
    }
    return review;
}

QList<StoreCustomerReview> StoreCustomerReview::parsePage(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    QMap<QString, StoreReviewResponse> responses;
    for (const StoreResource &resource : doc.included)
        if (resource.type == QLatin1String("customerReviewResponses") && !responses.contains(resource.id))
            responses.insert(resource.id, StoreReviewResponse::fromResource(resource));
    QList<StoreCustomerReview> reviews;
    for (const StoreResource &resource : doc.data)
        if (resource.type.isEmpty() || resource.type == QLatin1String("customerReviews"))
            reviews << fromResource(resource, responses);
    return reviews;
}

const QList<std::pair<QString, QString>> &StoreCustomerReview::territoryCodes() {
    static const QList<std::pair<QString, QString>> table = [] {
        const char *const rows[][2] = {
            {"USA", "US"}, {"CAN", "CA"}, {"MEX", "MX"}, {"BRA", "BR"}, {"ARG", "AR"}, {"CHL", "CL"}, {"COL", "CO"},
            {"PER", "PE"}, {"GBR", "GB"}, {"IRL", "IE"}, {"FRA", "FR"}, {"DEU", "DE"}, {"ITA", "IT"}, {"ESP", "ES"},
            {"PRT", "PT"}, {"NLD", "NL"}, {"BEL", "BE"}, {"LUX", "LU"}, {"CHE", "CH"}, {"AUT", "AT"}, {"DNK", "DK"},
            {"SWE", "SE"}, {"NOR", "NO"}, {"FIN", "FI"}, {"ISL", "IS"}, {"POL", "PL"}, {"CZE", "CZ"}, {"SVK", "SK"},
            {"HUN", "HU"}, {"ROU", "RO"}, {"BGR", "BG"}, {"GRC", "GR"}, {"TUR", "TR"}, {"UKR", "UA"}, {"RUS", "RU"},
            {"ISR", "IL"}, {"ARE", "AE"}, {"SAU", "SA"}, {"QAT", "QA"}, {"EGY", "EG"}, {"ZAF", "ZA"}, {"NGA", "NG"},
            {"KEN", "KE"}, {"IND", "IN"}, {"PAK", "PK"}, {"BGD", "BD"}, {"LKA", "LK"}, {"NPL", "NP"}, {"CHN", "CN"},
            {"HKG", "HK"}, {"MAC", "MO"}, {"TWN", "TW"}, {"JPN", "JP"}, {"KOR", "KR"}, {"MNG", "MN"}, {"VNM", "VN"},
            {"THA", "TH"}, {"MYS", "MY"}, {"SGP", "SG"}, {"IDN", "ID"}, {"PHL", "PH"}, {"KHM", "KH"}, {"AUS", "AU"},
            {"NZL", "NZ"}, {"EST", "EE"}, {"LVA", "LV"}, {"LTU", "LT"}, {"SVN", "SI"}, {"HRV", "HR"}, {"SRB", "RS"},
            {"KAZ", "KZ"}, {"UZB", "UZ"}};
        QList<std::pair<QString, QString>> list;
        for (const auto &row : rows)
            list.append({QString::fromLatin1(row[0]), QString::fromLatin1(row[1])});
        return list;
    }();
    return table;
}

QString StoreCustomerReview::territoryName(const QString &code) {
    const QString upper = code.toUpper();
    for (const auto &[alpha3, alpha2] : territoryCodes()) {
        if (alpha3 != upper) continue;
        return LocaleNames::regionName(alpha2).value_or(code);
    }
    return code;
}

const QList<StoreReviewFilter::Sort> &StoreReviewFilter::allSorts() {
    static const QList<Sort> sorts{Sort::newest, Sort::oldest, Sort::lowest, Sort::highest};
    return sorts;
}

const QList<StoreReviewFilter::Reply> &StoreReviewFilter::allReplies() {
    static const QList<Reply> replies{Reply::all, Reply::unanswered, Reply::answered};
    return replies;
}

QString StoreReviewFilter::sortName(Sort sort) {
    static const char *const names[] = {"newest", "oldest", "lowest", "highest"};
    return QString::fromLatin1(names[static_cast<int>(sort)]);
}

std::optional<StoreReviewFilter::Sort> StoreReviewFilter::sortFromName(const QString &name) {
    for (Sort sort : allSorts())
        if (sortName(sort) == name) return sort;
    return std::nullopt;
}

QString StoreReviewFilter::replyName(Reply reply) {
    static const char *const names[] = {"all", "unanswered", "answered"};
    return QString::fromLatin1(names[static_cast<int>(reply)]);
}

std::optional<StoreReviewFilter::Reply> StoreReviewFilter::replyFromName(const QString &name) {
    for (Reply reply : allReplies())
        if (replyName(reply) == name) return reply;
    return std::nullopt;
}

QString StoreReviewFilter::sortTitle(Sort sort) {
    switch (sort) {
    case Sort::newest: return StoreReviewTexts::tr("최신순");
    case Sort::oldest: return StoreReviewTexts::tr("오래된순");
    case Sort::lowest: return StoreReviewTexts::tr("별점 낮은순");
    case Sort::highest: return StoreReviewTexts::tr("별점 높은순");
    }
    return {};
}

QString StoreReviewFilter::replyTitle(Reply reply) {
    switch (reply) {
    case Reply::all: return StoreReviewTexts::tr("전체");
    case Reply::unanswered: return StoreReviewTexts::tr("답변 안 함");
    case Reply::answered: return StoreReviewTexts::tr("답변함");
    }
    return {};
}

QString StoreReviewFilter::searchQuery() const {
    return SearchQuery::folded(TextRules::trimmed(searchText));
}

QString StoreReviewFilter::searchKey(const StoreCustomerReview &review) {
    // Each part folded on its own: a long body leaves the nickname searchable.
    return SearchQuery::folded(review.title) + QLatin1Char('\n') + SearchQuery::folded(review.body) + QLatin1Char('\n') +
           SearchQuery::folded(review.reviewerNickname);
}

bool StoreReviewFilter::passes(const StoreCustomerReview &review) const {
    const QString query = searchQuery();
    return passes(review, query, query.isEmpty() ? QString() : searchKey(review));
}

bool StoreReviewFilter::passes(const StoreCustomerReview &review, const QString &query, const QString &key) const {
    if (stars && *stars != review.rating) return false;
    if (reply == Reply::unanswered && review.response) return false;
    if (reply == Reply::answered && !review.response) return false;
    if (territory && *territory != review.territory) return false;
    return query.isEmpty() || key.contains(query);
}

bool StoreReviewFilter::precedes(const StoreCustomerReview &a, const StoreCustomerReview &b) const {
    // An undated review counts as the earliest possible.
    const auto date = [](const StoreCustomerReview &r) {
        return r.createdDate ? r.createdDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    switch (sort) {
    case Sort::newest:
        return date(a) > date(b);
    case Sort::oldest:
        return date(a) < date(b);
    case Sort::lowest:
        return a.rating != b.rating ? a.rating < b.rating : date(a) > date(b);
    case Sort::highest:
        return a.rating != b.rating ? a.rating > b.rating : date(a) > date(b);
    }
    return false;
}

QList<StoreCustomerReview> StoreReviewFilter::apply(const QList<StoreCustomerReview> &reviews) const {
    QList<StoreCustomerReview> kept;
    for (const StoreCustomerReview &review : reviews)
        if (passes(review)) kept << review;
    std::stable_sort(kept.begin(), kept.end(), [this](const auto &a, const auto &b) { return precedes(a, b); });
    return kept;
}

StoreReviewSummary reviewSummary(const QList<StoreCustomerReview> &reviews) {
    StoreReviewSummary summary;
    summary.count = int(reviews.size());
    double total = 0;
    for (const StoreCustomerReview &review : reviews) {
        ++summary.ratingCounts[review.rating];
        total += review.rating;
    }
    summary.average = summary.count > 0 ? total / summary.count : 0;
    return summary;
}

namespace {
QStringList reviewMetaParts(const StoreCustomerReview &review, const QString &date) {
    QStringList parts;
    for (const QString &part : {review.reviewerNickname, StoreCustomerReview::territoryName(review.territory), date})
        if (!part.isEmpty()) parts << part;
    return parts;
}
} // namespace

QStringList reviewMetaItems(const StoreCustomerReview &review) {
    return reviewMetaParts(review, review.createdDate ? DateText::day(*review.createdDate) : QString());
}

QString reviewMetaLine(const StoreCustomerReview &review) {
    const QString date =
        review.createdDate ? DateText::shortDate(review.createdDate->toLocalTime().date()) : QString();
    return reviewMetaParts(review, date).join(QStringLiteral(" · "));
}
