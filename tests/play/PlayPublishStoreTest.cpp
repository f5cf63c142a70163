// The one store of the Google Play settings that the Android form and the Play window share.

#include "platform/Defaults.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayPublishStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PlayPublishStore, SavesChangesAndTellsOnlyRealOnes) {
    QTemporaryDir folder;
    Defaults defaults(folder.filePath(QStringLiteral("settings.json")));
    PlayPublishStore store(defaults);
    QSignalSpy changed(&store, &PlayPublishStore::changed);

    store.update([](PlayPublishConfig &config) { config.track = QStringLiteral("beta"); });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(store.config().track, QStringLiteral("beta"));
    EXPECT_EQ(PlayPublishSettings::load(defaults).track, QStringLiteral("beta"));

    store.update([](PlayPublishConfig &config) { config.track = QStringLiteral("beta"); });
    EXPECT_EQ(changed.count(), 1) << "nothing differs";
}

TEST(PlayPublishStore, HearsEveryOtherWriterOfTheSettings) {
    QTemporaryDir folder;
    Defaults defaults(folder.filePath(QStringLiteral("settings.json")));
    PlayPublishStore window(defaults);
    PlayPublishStore form(defaults);
    QSignalSpy windowHeard(&window, &PlayPublishStore::changed);

    form.update([](PlayPublishConfig &config) { config.releaseNotesLanguage = QStringLiteral("ja-JP"); });
    EXPECT_EQ(windowHeard.count(), 1);
    window.update([](PlayPublishConfig &config) { config.track = QStringLiteral("closed-a"); });
    EXPECT_EQ(form.config().releaseNotesLanguage, QStringLiteral("ja-JP"));
    EXPECT_EQ(form.config().track, QStringLiteral("closed-a")) << "neither side loses the other's edit";

    // A writer that saves the key directly is heard too.
    PlayPublishConfig direct = PlayPublishSettings::load(defaults);
    direct.track = QStringLiteral("production");
    PlayPublishSettings::save(direct, defaults);
    EXPECT_EQ(window.config().track, QStringLiteral("production"));
    EXPECT_EQ(window.config().releaseNotesLanguage, QStringLiteral("ja-JP"));
}
