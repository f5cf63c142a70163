#include "appstoreconnect/AppStoreUploadResult.h"

#include "base/TextRules.h"

namespace AppStoreUploader {
namespace {

// An error as one line: its non-empty lines joined with single spaces.
QString oneLine(const QString &error) {
    QStringList lines;
    for (const QString &line : error.split(QLatin1Char('\n')))
        if (!line.isEmpty())
            lines << line;
    return TextRules::trimmed(lines.join(QLatin1Char(' ')), TextRules::TrimSet::spacesAndTabs);
}

} // namespace

StoredText Result::storedSummaryTitle() const {
    if (success && !validatedOnly) {
        const QString delivery = TextRules::trimmed(deliveryID.value_or(QString()));
        if (delivery.isEmpty()) return StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "App Store 업로드 완료"));
        return StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "App Store 업로드 완료 · Delivery %1"))
            .arg(TextRules::graphemePrefix(delivery, 8));
    }
    if (success) return StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "App Store 검증 통과"));
    const StoredText base = validatedOnly ? StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "검증 실패"))
                                          : StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "업로드 실패"));
    // The error is a sentence: each language joins it to the label in one text of its own.
    const auto withError = [&](const StoredText &error) {
        return (validatedOnly ? StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "검증 실패 · %1"))
                              : StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "업로드 실패 · %1")))
            .arg(error);
    };
    for (const StoredText &error : errors) {
        if (!error.isVerbatim()) {
            if (!error.isEmpty())
                return withError(error);
            continue;
        }
        QString line = oneLine(error.text());
        if (line.isEmpty())
            continue;
        if (TextRules::graphemeCount(line) > 160)
            line = TextRules::graphemePrefix(line, 160) + QStringLiteral("…");
        return withError(StoredText(line));
    }
    return StoredText::translated("AppStoreUploader", QT_TRANSLATE_NOOP("AppStoreUploader", "%1 · 원인을 알 수 없습니다")).arg(base);
}

StoredText Result::engineAdviceNote() {
    return StoredText::translated(
        "AppStoreUploader",
        QT_TRANSLATE_NOOP("AppStoreUploader",
                          "altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 'bundle identifier cannot be "
                          "changed' · -19237 'Failed to determine the appleID'). 옛 엔진(--use-old-altool)으로 다시 "
                          "올리거나 xcodebuild 방식으로 업로드하세요."));
}

} // namespace AppStoreUploader
