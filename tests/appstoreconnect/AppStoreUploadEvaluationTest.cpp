#include "appstoreconnect/AppStoreUploadEvaluation.h"

#include <gtest/gtest.h>

using AppStoreUploader::Result;

namespace {

const QString uuid = QStringLiteral("6b0f3c9e-8d8a-4c57-9b8e-2a7f1e0d4c31");

} // namespace

TEST(AppStoreUploadEvaluation, ReadsAltoolOutputIntoResults) {
    const struct Case {
        const char *name;
        QString out, err;
        int status;
        bool validate;
        bool success;
        QStringList errors;
        QStringList messages; // every one of these is among the result's messages, in this order
        bool advice;          // the new-engine advice is the only note
        QString title;        // checked when not empty
        bool validatedOnly = false;
    } cases[] = {
        {"delivered, then build-state polling failed with 503 and exit 1",
         "Delivery UUID: " + uuid + "\n",
         "ERROR: [ContentDelivery.Uploader.6000A1] Failed to fetch build state: status code 503 Service Unavailable\n",
         1, false, true, {},
         {"Delivery UUID: " + uuid,
          "업로드 뒤 오류(무시): Failed to fetch build state: status code 503 Service Unavailable",
          "altool 종료 코드 1 (전송 완료 표시가 있어 업로드 완료로 봄)"},
         false, "App Store 업로드 완료 · Delivery 6b0f3c9e"},
        {"bundle identifier refused by the new engine",
         "", "ERROR: The bundle identifier cannot be changed from the current value.", 1, false, false,
         {"The bundle identifier cannot be changed from the current value."}, {}, true,
         "업로드 실패 · The bundle identifier cannot be changed from the current value."},
        {"the same with tool-version 9 in the JSON: old engine, no advice",
         R"({"tool-version":"9.0.1"})", "ERROR: The bundle identifier cannot be changed from the current value.", 1,
         false, false, {"The bundle identifier cannot be changed from the current value."}, {}, false, ""},
        {"the same with an AppStoreService.framework line: old engine, no advice",
         "Running altool at path '/X/AppStoreService.framework/altool'...",
         "ERROR: The bundle identifier cannot be changed from the current value.", 1, false, false,
         {"The bundle identifier cannot be changed from the current value."}, {}, false, ""},
        {"-19237 with only a localized description",
         R"({"product-errors":[{"code":-19237,"user-info":{"NSLocalizedDescription":"Failed to determine the appleID for bundle com.example.app"}}]})",
         "", 1, false, false, {"Failed to determine the appleID for bundle com.example.app (-19237)"}, {}, true, ""},
        {"HTTP 409 in a product error also counts as the lookup bug",
         R"({"product-errors":[{"message":"Conflict","userInfo":{"NSLocalizedFailureReason":"HTTP 409 from the server"}}]})",
         "", 1, false, false, {"Conflict — HTTP 409 from the server"}, {}, true, ""},
        {"a reason equal to the message is not repeated; a code already named is not appended",
         R"({"product-errors":[{"message":"Invalid Swift Support","code":90424,"user-info":{"NSLocalizedFailureReason":"Invalid Swift Support"}},)"
         R"j({"message":"Validation failed (90161)","code":90161,"user-info":{"NSLocalizedFailureReason":"Invalid Provisioning Profile."}},)j"
         R"({"code":"X1"},{}]})",
         "", 1, false, false,
         {"Invalid Swift Support (90424)", "Validation failed (90161) — Invalid Provisioning Profile.", "altool 오류 (X1)",
          "알 수 없는 altool 오류"},
         {}, false, ""},
        {"an authentication failure drops the platform noise",
         "", "ERROR: Unable to authenticate. (-19209)\n*** Error: Cannot determine the platform for the app.\n", 1,
         false, false, {"Unable to authenticate. (-19209)"}, {}, false, ""},
        {"a specific error comes before the generic upload error",
         "", "*** Error: Error uploading 'App.ipa'.\n*** Error: Invalid Provisioning Profile. (90161)\n", 1, false,
         false, {"Invalid Provisioning Profile. (90161)", "Error uploading 'App.ipa'."}, {}, false,
         "업로드 실패 · Invalid Provisioning Profile. (90161)"},
        {"a delivered build with a real error afterwards fails and says it may be uploaded",
         "UPLOAD SUCCEEDED\n", "ERROR: Invalid Bundle. (90062)\n", 1, false, false, {"Invalid Bundle. (90062)"},
         {"UPLOAD SUCCEEDED",
          "전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 올리기 전에 TestFlight "
          "에서 확인하세요."},
         false, ""},
        {"a validation run that found no errors",
         R"({"success-message":"No errors validating archive at 'App.ipa'"})", "", 0, true, true, {},
         {"No errors validating archive at 'App.ipa'"}, false, "App Store 검증 통과", true},
        {"an upload run that only validated reads as a validation",
         "No errors validating archive at 'App.ipa'\n", "", 0, false, true, {}, {}, false, "App Store 검증 통과", true},
        {"an upload with exit 0 and nothing recognisable",
         "", "", 0, false, false,
         {"altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App Store Connect 에서 "
          "빌드를 확인하세요."},
         {}, false, ""},
        {"a validation with exit 0 and nothing recognisable",
         "", "", 0, true, false, {"altool 출력에 검증 성공 표시(No errors validating …)가 없습니다."}, {}, false,
         "검증 실패 · altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.", true},
        {"a failing status with no error line", "", "Running altool...", 3, false, false, {"altool 종료 코드 3"}, {},
         false, ""},
        {"the delivery UUID found deep in the JSON",
         R"({"details":{"delivery-uuid":")" + uuid + R"("},"success-message":"No errors uploading 'App.ipa'"})", "", 0,
         false, true, {}, {"No errors uploading 'App.ipa'", "Delivery UUID: " + uuid}, false,
         "App Store 업로드 완료 · Delivery 6b0f3c9e"},
    };
    for (const Case &c : cases) {
        const Result r = AppStoreUploader::evaluateAltoolOutput(c.out, c.err, c.status, c.validate);
        EXPECT_EQ(r.method, AppStoreUploader::Method::altool) << c.name;
        EXPECT_EQ(r.success, c.success) << c.name;
        EXPECT_EQ(StoredText::texts(r.errors), c.errors) << c.name;
        EXPECT_EQ(r.validatedOnly, c.validatedOnly) << c.name;
        qsizetype from = 0;
        for (const QString &m : c.messages) {
            const qsizetype at = r.outputLines.indexOf(m, from);
            EXPECT_GE(at, 0) << c.name << " lacks message " << m.toStdString();
            from = std::max<qsizetype>(from, at + 1);
        }
        EXPECT_EQ(r.notes, c.advice ? QList<StoredText>{Result::engineAdviceNote()} : QList<StoredText>()) << c.name;
        if (!c.title.isEmpty()) {
            EXPECT_EQ(r.summaryTitle(), c.title) << c.name;
        }
        if (c.success && c.title.contains(QLatin1String("Delivery"))) {
            EXPECT_EQ(r.deliveryID, uuid) << c.name;
        }
    }
}

TEST(AppStoreUploadEvaluation, OutputTailKeepsTheLastFortyLines) {
    QStringList lines;
    for (int i = 1; i <= 45; ++i)
        lines << QStringLiteral("line %1").arg(i);
    const Result altool = AppStoreUploader::evaluateAltoolOutput(lines.join("\n\n"), "stderr line", 0, false);
    EXPECT_EQ(altool.outputTail, lines.mid(5).join('\n'));
    const Result xcodebuild = AppStoreUploader::evaluateXcodebuildUpload(lines.join('\n'), 0);
    EXPECT_EQ(xcodebuild.outputTail, lines.mid(5).join('\n'));
}

TEST(AppStoreUploadEvaluation, FindsWhatMattersAmongProgressLines) {
    const QString progress = QStringLiteral(
        "2026-12-17 06:20:36.123 altool[4242:1a2b3c] [ContentDelivery.Uploader.600003] Uploading asset "
        "(com.acme.app 1.2.3 (45)) 12345678 of 98765432 bytes, 12% complete");
    QStringList err;
    for (int i = 0; i < 30; ++i)
        err << progress;
    err.insert(3, QStringLiteral("\tWaRnInG: low disk space\t"));
    err.insert(9, QStringLiteral("  Package Delivery-UUID is ") + uuid + QStringLiteral("\r"));
    err.insert(12, QStringLiteral("Running /X/AppStoreService.framework/Support/altool"));
    err.insert(20, QStringLiteral("İ *** Warning: 업로드 대기 중"));
    // A phrase that ends its line, and the last line without a line feed.
    err << QStringLiteral("Build state: uploaded asset is processing") << QStringLiteral("*** eRRoR: The bundle identifier cannot be changed.");
    QStringList out;
    for (int i = 0; i < 15; ++i)
        out << QStringLiteral("out %1").arg(i);

    const Result r = AppStoreUploader::evaluateAltoolOutput(out.join('\n') + '\n', err.join("\n \n"), 1, false);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(StoredText::texts(r.errors), QStringList{QStringLiteral("The bundle identifier cannot be changed.")});
    EXPECT_EQ(r.deliveryID, uuid);
    const QStringList expectedMessages{
        QStringLiteral("WaRnInG: low disk space"), QStringLiteral("Package Delivery-UUID is ") + uuid,
        QStringLiteral("İ *** Warning: 업로드 대기 중"), QStringLiteral("Build state: uploaded asset is processing")};
    EXPECT_EQ(r.outputLines.mid(0, expectedMessages.size()), expectedMessages);
    // The old engine's path in a line of its own counts: no advice about the new engine.
    EXPECT_TRUE(r.notes.isEmpty());
    QStringList kept = err;
    kept[3] = QStringLiteral("WaRnInG: low disk space");
    kept[9] = QStringLiteral("Package Delivery-UUID is ") + uuid + QStringLiteral("\r");
    EXPECT_EQ(r.outputTail, (kept.mid(kept.size() - 25) + out).join('\n'));
}

TEST(AppStoreUploadEvaluation, ReadsXcodebuildUploadOutput) {
    const struct {
        const char *name;
        QString output;
        int status;
        bool success;
        QStringList errors;
        QStringList messages;
        QList<StoredText> notes;
    } cases[] = {
        {"export error about a missing certificate, exit 70",
         "error: exportArchive: No signing certificate \"iOS Distribution\" found\n** EXPORT FAILED **", 70, false,
         {"error: exportArchive: No signing certificate \"iOS Distribution\" found"}, {}, {}},
        {"an error line with exit 0 and no failure marker is only a message",
         "error: Upload icon missing\n** EXPORT SUCCEEDED **", 0, true, {},
         {"** EXPORT SUCCEEDED **", "error: Upload icon missing"}, {}},
        {"EXPORT FAILED without an error line", "** EXPORT FAILED **", 0, false,
         {"xcodebuild 가 EXPORT FAILED 로 끝났습니다"}, {}, {}},
        {"a signed-in account blocking the key, exit 65",
         "Error Domain=DistributionCredentialedProviderLocatorError Code=1 \"No Accounts\"", 65, false,
         {"xcodebuild 종료 코드 65"}, {}, {AppStoreUploader::accountsHint(), AppStoreUploader::teamKeyHint()}},
        {"empty output with exit 0 is a success", "", 0, true, {}, {}, {}},
        {"upload with a delivery ID", "Upload succeeded. Delivery ID: " + uuid, 0, true, {},
         {"Upload succeeded. Delivery ID: " + uuid}, {}},
    };
    for (const auto &c : cases) {
        const Result r = AppStoreUploader::evaluateXcodebuildUpload(c.output, c.status);
        EXPECT_EQ(r.method, AppStoreUploader::Method::xcodebuild) << c.name;
        EXPECT_EQ(r.success, c.success) << c.name;
        EXPECT_EQ(StoredText::texts(r.errors), c.errors) << c.name;
        EXPECT_EQ(r.outputLines, c.messages) << c.name;
        EXPECT_EQ(r.notes, c.notes) << c.name;
        EXPECT_FALSE(r.validatedOnly) << c.name;
    }
    EXPECT_EQ(AppStoreUploader::evaluateXcodebuildUpload("Upload succeeded. Delivery ID: " + uuid, 0).deliveryID, uuid);
}
