#include "storeediting/PlanRules.h"

#include "base/TextRules.h"

#include <QCoreApplication>

namespace {
struct PlanRuleTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreEditing)
};
} // namespace

namespace StoreEditing {

bool sameText(const QString &a, const QString &b) {
    return a == b || TextRules::nfc(a) == TextRules::nfc(b);
}

std::optional<int> lengthOverLimit(const QString &text, std::optional<int> limit) {
    // A grapheme takes at least one UTF-16 unit: a text no longer than the limit in units is within
    // it, and a few thousand characters need not be counted on every key.
    if (!limit || text.size() <= *limit) return std::nullopt;
    const int length = TextRules::graphemeCount(text);
    return length > *limit ? std::optional<int>(length) : std::nullopt;
}

TextStep planText(const QString &edit, const QString &base, const QString &remote, std::optional<int> limit) {
    if (const std::optional<int> length = lengthOverLimit(edit, limit)) return {TextStep::Kind::overLimit, *length};
    if (!sameText(remote, base) && !sameText(remote, edit)) return {TextStep::Kind::conflict, 0};
    return {sameText(edit, remote) ? TextStep::Kind::none : TextStep::Kind::send, 0};
}

FieldVerdict fieldVerdict(const QString &effective, bool edited, const QString &base,
                          const std::optional<QString> &remote, std::optional<int> limit) {
    if (const std::optional<int> length = lengthOverLimit(effective, limit))
        return {FieldVerdict::Kind::overLimit, *length, *limit, {}};
    if (!edited) return {FieldVerdict::Kind::unchanged, 0, 0, {}};
    if (remote && !sameText(*remote, base) && !sameText(*remote, effective))
        return {FieldVerdict::Kind::conflict, 0, 0, *remote};
    return {FieldVerdict::Kind::edited, 0, 0, {}};
}

QString overLimitProblem(const QString &language, const QString &fieldTitle, int length, int limit) {
    return PlanRuleTexts::tr("%1 · %2: %3 / %4 자로 한도를 넘었습니다.")
        .arg(language, fieldTitle, QString::number(length), QString::number(limit));
}

QString missingFileProblem(const QString &language, const QString &fileName) {
    return PlanRuleTexts::tr("%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.").arg(language, fileName);
}

} // namespace StoreEditing
