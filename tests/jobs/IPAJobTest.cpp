#include "jobs/IPAJob.h"

#include <gtest/gtest.h>

#include <functional>

TEST(IPAJob, UploadTargetAndTheActionsItAllows) {
    IPAJobSpec adHoc;
    adHoc.projectFilePath = QStringLiteral("/p/My App.xcodeproj");
    adHoc.scheme = QStringLiteral("App");
    adHoc.exportMethod = IPAExportMethod::adHoc;
    adHoc.outputFolderPath = QStringLiteral("/out");
    IPAJobSpec store = adHoc;
    store.exportMethod = IPAExportMethod::appStore;
    store.appStoreUpload.enabled = false; // the target follows the export method alone
    APKJobSpec aab;
    aab.gradleRootPath = QStringLiteral("/src/android");
    aab.module = QStringLiteral("app");
    aab.product = APKBuildProduct::aab;
    aab.outputFolderPath = QStringLiteral("/out");
    APKJobSpec aabPlay = aab;
    aabPlay.play.enabled = true;
    APKJobSpec apkPlay = aabPlay;
    apkPlay.product = APKBuildProduct::apk;
    const struct {
        const char *name;
        ArchiveJobSpec spec;
        std::optional<JobUploadTarget> target;
    } targets[] = {
        {"app-store ipa", ArchiveJobSpec(store), JobUploadTarget::appStore},
        {"ad-hoc ipa", ArchiveJobSpec(adHoc), std::nullopt},
        {"aab without play", ArchiveJobSpec(aab), std::nullopt},
        {"aab with play", ArchiveJobSpec(aabPlay), JobUploadTarget::play},
        {"apk with play", ArchiveJobSpec(apkPlay), std::nullopt},
    };
    for (const auto &t : targets)
        EXPECT_EQ(IPAJob::make(t.spec).uploadTarget(), t.target) << t.name;

    IPAJob done = IPAJob::make(ArchiveJobSpec(store));
    done.status = IPAJobStatus::succeeded;
    done.artifactPath = QStringLiteral("/out/App.ipa");
    const struct {
        const char *name;
        std::function<void(IPAJob &)> change;
        bool canUpload;
    } uploads[] = {
        {"succeeded", [](IPAJob &) {}, true},
        {"failed upload, inspecting and installing", [](IPAJob &j) { j.uploadSucceeded = false; j.isInspecting = j.isInstalling = true; }, true},
        {"uploaded", [](IPAJob &j) { j.uploadSucceeded = true; }, false},
        {"uploading", [](IPAJob &j) { j.isUploading = true; }, false},
        {"no artifact", [](IPAJob &j) { j.artifactPath.clear(); }, false},
        {"failed build", [](IPAJob &j) { j.status = IPAJobStatus::failed; }, false},
    };
    for (const auto &u : uploads) {
        IPAJob job = done;
        u.change(job);
        EXPECT_EQ(job.canStartUpload(), u.canUpload) << u.name;
    }

    IPAJob failed = IPAJob::make(ArchiveJobSpec(adHoc));
    failed.status = IPAJobStatus::failed;
    failed.archivePath = QStringLiteral("/out/Archives/App.xcarchive");
    const struct {
        const char *name;
        std::function<void(IPAJob &)> change;
        bool canResign;
    } resigns[] = {
        {"failed with archive", [](IPAJob &) {}, true},
        {"cancelled with archive", [](IPAJob &j) { j.status = IPAJobStatus::cancelled; }, true},
        {"succeeded with archive", [](IPAJob &j) { j.status = IPAJobStatus::succeeded; }, false},
        {"no archive", [](IPAJob &j) { j.archivePath.clear(); }, false},
        {"uploading", [](IPAJob &j) { j.isUploading = true; }, false},
        {"inspecting", [](IPAJob &j) { j.isInspecting = true; }, false},
        {"installing", [](IPAJob &j) { j.isInstalling = true; }, false},
        {"resigning", [](IPAJob &j) { j.isResigning = true; }, false},
        {"android", [&](IPAJob &j) { j.spec = ArchiveJobSpec(aab); }, false},
    };
    for (const auto &r : resigns) {
        IPAJob job = failed;
        r.change(job);
        EXPECT_EQ(job.canResign(), r.canResign) << r.name;
    }
}
