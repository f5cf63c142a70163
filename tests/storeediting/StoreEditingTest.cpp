#include "platform/Defaults.h"
#include "storeediting/DraftEdits.h"
#include "storeediting/EditLog.h"
#include "storeediting/StagingFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
struct Line {
    int n = 0;
    QJsonObject toJson() const { return {{QStringLiteral("n"), n}}; }
    static std::optional<Line> fromJson(const QJsonObject &json) {
        if (!json.value(QLatin1String("n")).isDouble()) return std::nullopt;
        return Line{json.value(QLatin1String("n")).toInt()};
    }
};
bool touch(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}
} // namespace

// Every key of a draft has one form: its two parts and a "|" between. The stored drafts of both
// stores keep their image edits under it, so the bytes must stay as they are.
TEST(DraftKeys, joinAndSplitAtTheFirstBar) {
    EXPECT_EQ(StoreEditing::draftKey(QStringLiteral("ko-KR"), QStringLiteral("phoneScreenshots")),
              QStringLiteral("ko-KR|phoneScreenshots"));
    EXPECT_EQ(StoreEditing::languageMark(QStringLiteral("ja")), QStringLiteral("language|ja"));
    const struct {
        const char *key;
        std::optional<std::pair<QString, QString>> parts;
    } cases[] = {
        {"ko-KR|phoneScreenshots", std::pair<QString, QString>{"ko-KR", "phoneScreenshots"}},
        {"whatsNew|B1|en-US", std::pair<QString, QString>{"whatsNew", "B1|en-US"}},
        {"ko|", std::nullopt},
        {"|APP_IPHONE_67", std::nullopt},
        {"ko", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreEditing::splitDraftKey(QString::fromUtf8(c.key)), c.parts) << c.key;
}

TEST(EditLog, keepsReadableEntriesAndTheRawListOfUnreadableOnes) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QJsonArray stored{QJsonObject{{QStringLiteral("n"), 2}},
                            QJsonObject{{QStringLiteral("n"), QStringLiteral("bad")}}, 7,
                            QJsonObject{{QStringLiteral("n"), 1}}};
    defaults.setValue(QStringLiteral("log"), stored);
    StoreEditing::EditLog<Line> log(defaults, QStringLiteral("log"), 3);
    ASSERT_EQ(log.entries().size(), 2);
    EXPECT_TRUE(log.hadUnreadableEntries());
    log.record(Line{3});
    log.record(Line{4});
    ASSERT_EQ(log.entries().size(), 3);
    EXPECT_EQ(log.entries().first().n, 4);
    EXPECT_EQ(log.entries().last().n, 2);
    EXPECT_EQ(defaults.value(QStringLiteral("log")).toArray().size(), 3);
    EXPECT_TRUE(defaults.contains(QStringLiteral("log.unreadable")));

    bool unreadable = false;
    const QJsonObject drafts{{QStringLiteral("V1"), QJsonObject{{QStringLiteral("n"), 1}}},
                             {QStringLiteral("V2"), QStringLiteral("junk")}};
    const QMap<QString, Line> decoded = StoreEditing::decodeEntries<Line>(drafts, Line::fromJson, &unreadable);
    EXPECT_EQ(decoded.keys(), QStringList{QStringLiteral("V1")});
    EXPECT_TRUE(unreadable);
}

TEST(StagingFolder, discardRemovesOnlyUuidFoldersDirectlyInside) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("StoreStaging"));
    StagingFolder staging(root);
    const std::optional<QString> item = staging.makeItemFolder();
    ASSERT_TRUE(item);
    ASSERT_TRUE(touch(*item + QStringLiteral("/shot.png")));
    const QString named = root + QStringLiteral("/not-a-uuid");
    QDir().mkpath(named);
    ASSERT_TRUE(touch(named + QStringLiteral("/keep.png")));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    ASSERT_TRUE(touch(outside + QStringLiteral("/keep.png")));
    const QString linkName = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                        QFile::encodeName(root + QLatin1Char('/') + linkName).constData()),
              0);

    const int removed = staging.discard({*item + QStringLiteral("/shot.png"), named + QStringLiteral("/keep.png"),
                                         outside + QStringLiteral("/keep.png"),
                                         root + QLatin1Char('/') + linkName + QStringLiteral("/keep.png"),
                                         *item + QStringLiteral("/../../outside/keep.png"), QString()});
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(QFileInfo::exists(*item));
    EXPECT_TRUE(QFileInfo::exists(named + QStringLiteral("/keep.png")));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.png")));
}

