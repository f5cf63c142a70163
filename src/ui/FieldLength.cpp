#include "ui/FieldLength.h"

#include "base/SearchQuery.h"
#include "base/TextRules.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Accepts every text, with its long runs of marks cut; the caret stays after what it followed.
class MarkRunCut : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override {
        if (input.size() <= SearchQuery::markRunLimit) return Acceptable;
        QString cut = TextRules::marksCut(input, SearchQuery::markRunLimit);
        if (cut.size() == input.size()) return Acceptable;
        pos = int(
            std::min(TextRules::marksCut(QStringView(input).left(pos), SearchQuery::markRunLimit).size(), cut.size()));
        input = std::move(cut);
        return Acceptable;
    }
};

} // namespace

namespace FieldLength {

void hold(QLineEdit *field, int length) {
    field->setMaxLength(length);
    // A field that checks its text already keeps its own rule.
    if (!field->validator()) field->setValidator(new MarkRunCut(field));
}

} // namespace FieldLength
