#pragma once

#include "appstoreconnect/AppStoreUploader.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace AppStoreUploader {

// The outcome of one App Store validation or upload as the uploader judged the tool's output.
struct Result {
    Method method = Method::altool;
    bool success = false;
    std::optional<QString> deliveryID;
    QStringList outputLines;
    QStringList errors;
    QString title; // the uploader's own summary, when it made one
    bool validatedOnly = false;
    QStringList notes;

    // "App Store 업로드 완료 · Delivery …", "App Store 검증 통과" or a failure title.
    QString summaryTitle() const {
        if (!title.isEmpty())
            return title;
        if (success && validatedOnly)
            return QCoreApplication::translate("AppStoreUploader", "App Store 검증 통과");
        if (success) {
            QString text = QCoreApplication::translate("AppStoreUploader", "App Store 업로드 완료");
            if (deliveryID && !deliveryID->isEmpty())
                text += QStringLiteral(" · Delivery ") + *deliveryID;
            return text;
        }
        return QCoreApplication::translate("AppStoreUploader", "App Store 업로드 실패");
    }

    // "✅ "/"❌ " + the summary title, then each note after "※ ".
    QStringList logLines() const {
        QStringList lines{(success ? QStringLiteral("✅ ") : QStringLiteral("❌ ")) + summaryTitle()};
        for (const QString &note : notes)
            lines << QStringLiteral("※ ") + note;
        return lines;
    }

    // The uploader's advice when altool's new engine reports its known lookup errors.
    static QString engineAdviceNote() {
        return QCoreApplication::translate(
            "AppStoreUploader",
            "altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 'bundle identifier cannot be changed' · -19237 'Failed "
            "to determine the appleID'). 옛 엔진(--use-old-altool)으로 다시 올리거나 xcodebuild 방식으로 업로드하세요.");
    }

    friend bool operator==(const Result &, const Result &) = default;
};

} // namespace AppStoreUploader
