// What the user does in the Play window while a save runs: the editors stay usable, and what is
// typed or added meanwhile outlives the save as the next change, measured against what Google
// Play holds once the save is in.

#include "PlayStoreControllerRig.h"
#include "support/HeldAnswers.h"

#include <gtest/gtest.h>

namespace {

const QString meanwhileKo = QStringLiteral("ko-KR");

QStringList planKeys(const PlayStoreSync::Plan &plan) {
    QStringList keys;
    for (const PlayStoreSync::TextChange &change : plan.textChanges)
        keys << change.id() + QStringLiteral(" = ") + change.newValue;
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges)
        keys << change.key() + QStringLiteral(" +") + QString::number(change.staged.size()) +
                    (change.reordered ? QStringLiteral(" reordered") : QString()) + QStringLiteral(" -") +
                    QString::number(change.removedIDs.size());
    return keys + plan.problems;
}

QStringList imageIDs(const QJsonArray &images) {
    QStringList ids;
    for (const QJsonValue &image : images)
        ids << image.toObject().value(QLatin1String("id")).toString();
    return ids;
}

} // namespace

TEST(PlayStoreSaveMeanwhile, whatIsTypedOrAddedWhileTheSaveRunsIsTheNextChange) {
    const struct {
        const char *name;
        std::function<void(ControllerRig &)> edit;  // what the save sends
        std::function<void(ControllerRig &)> again; // what the user does while it runs
        QStringList next;                           // the plan after the save
        int images;                                 // the phone screenshots Google Play then holds
        QString note = {};                          // what the toast adds to the save's own words
    } cases[] = {
        {"the title typed again",
         [](ControllerRig &rig) {
             rig.c().drafts().replaceText(QStringLiteral("새 이름"), meanwhileKo, PlayStoreField::title);
         },
         [](ControllerRig &rig) {
             rig.c().drafts().replaceText(QStringLiteral("다시 고친 이름"), meanwhileKo, PlayStoreField::title);
         },
         {QStringLiteral("ko-KR.title = 다시 고친 이름")},
         2},
        {"a picture added to the list being saved",
         [](ControllerRig &rig) { rig.addImage(meanwhileKo, PlayStoreImageType::phoneScreenshots, "new.png"); },
         [](ControllerRig &rig) { rig.addImage(meanwhileKo, PlayStoreImageType::phoneScreenshots, "more.png"); },
         {QStringLiteral("ko-KR|phoneScreenshots +1 -0")},
         4},
        // Set back as Google Play had it while the save sent it: Google Play holds what was sent,
        // so going back is the next change.
        {"the title typed back as Google Play had it",
         [](ControllerRig &rig) {
             rig.c().drafts().replaceText(QStringLiteral("보낸 이름"), meanwhileKo, PlayStoreField::title);
         },
         [](ControllerRig &rig) {
             rig.c().drafts().replaceText(QStringLiteral("데모"), meanwhileKo, PlayStoreField::title);
         },
         {QStringLiteral("ko-KR.title = 데모")},
         2},
        {"the new picture taken out while it is saved",
         [](ControllerRig &rig) { rig.addImage(meanwhileKo, PlayStoreImageType::phoneScreenshots, "new.png"); },
         [](ControllerRig &rig) {
             rig.c().images().removeImage(
                 rig.c().images().imageRows(meanwhileKo, PlayStoreImageType::phoneScreenshots).last().item, meanwhileKo,
                 PlayStoreImageType::phoneScreenshots);
         },
         {QStringLiteral("ko-KR|phoneScreenshots +0 -1")},
         2},
        {"the list undone while it is saved",
         [](ControllerRig &rig) { rig.addImage(meanwhileKo, PlayStoreImageType::phoneScreenshots, "new.png"); },
         [](ControllerRig &rig) { rig.c().images().revertImages(meanwhileKo, PlayStoreImageType::phoneScreenshots); },
         {QStringLiteral("ko-KR|phoneScreenshots +0 -1")},
         2},
        // The language leaves Google Play again, and no change blanks its texts.
        {"a new language removed while it is saved",
         [](ControllerRig &rig) {
             rig.c().drafts().addLanguage(QStringLiteral("fr-FR"), std::nullopt);
             rig.c().drafts().replaceText(QStringLiteral("Démo"), QStringLiteral("fr-FR"), PlayStoreField::title);
             rig.c().drafts().replaceText(QStringLiteral("Court"), QStringLiteral("fr-FR"),
                                          PlayStoreField::shortDescription);
             rig.c().drafts().replaceText(QStringLiteral("Long"), QStringLiteral("fr-FR"),
                                          PlayStoreField::fullDescription);
         },
         [](ControllerRig &rig) { rig.c().drafts().removeAddedLanguage(QStringLiteral("fr-FR")); },
         {},
         2,
         QStringLiteral(" 저장하는 동안 뺀 언어 fr-FR 은 Google Play 에서도 지웠습니다.")},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ControllerRig rig;
        HeldAnswers held;
        rig.adjustAPI = [&](PlayStoreAPI &api) { api.apply = held.hold(api.apply); };
        rig.make();
        rig.load();
        test.edit(rig);
        QCoro::Task<void> saving = rig.c().publishing().saveAndSendForReview();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        test.again(rig);
        held.release();
        SyncWait::run(std::move(saving));

        EXPECT_EQ(rig.c().status().toastMessage().toStdString(),
                  (QStringLiteral("Google Play 에 저장하고 검토에 보냈습니다.") + test.note).toStdString());
        EXPECT_EQ(rig.c().status().errorText(), QString());
        const PlayStoreFieldState title = rig.c().drafts().fieldState(meanwhileKo, PlayStoreField::title);
        EXPECT_FALSE(std::holds_alternative<PlayStoreFieldState::Conflict>(title.value));
        ASSERT_TRUE(rig.c().drafts().plan());
        EXPECT_EQ(planKeys(*rig.c().drafts().plan()), test.next);
        QStringList listed;
        for (const QJsonValue &listing : rig.console.api.listings)
            listed << listing.toObject().value(QLatin1String("language")).toString();
        EXPECT_EQ(listed, (QStringList{"ko-KR", "en-US"}));
        if (!rig.c().drafts().plan()->problems.isEmpty()) continue; // a save that would be refused
        if (test.next.isEmpty()) {
            EXPECT_EQ(rig.console.api.problems, QStringList());
            continue;
        }

        // The next save sends exactly that, and nothing of the first again.
        const int uploaded = int(rig.console.api.uploadedImages.size());
        QCoro::Task<void> next = rig.c().publishing().saveAndSendForReview();
        if (!TestSupport::waitUntil([&] { return held.waiting() == 1; })) {
            ADD_FAILURE() << "the next save sent nothing";
            continue;
        }
        held.release();
        SyncWait::run(std::move(next));
        EXPECT_EQ(rig.c().status().errorText(), QString());
        EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
        EXPECT_EQ(int(rig.console.api.uploadedImages.size()), uploaded + (test.images > 2 ? 1 : 0));
        EXPECT_EQ(imageIDs(rig.console.api.images.value(meanwhileKo).value(QStringLiteral("phoneScreenshots"))).size(),
                  test.images);
        EXPECT_EQ(rig.console.api.problems, QStringList());
        EXPECT_TRUE(rig.stagedFiles().isEmpty()) << rig.stagedFiles().join(u',').toStdString();
    }
}
