#include "SourceFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <utility>

// The store editors (the App Store, Google Play and TestFlight pages) speak one way. A page asks
// the window that built it by a signal of its own, never through a channel every object of the
// process can post to: a singleton with string ids, or AppNotifications with an action's name
// and its data in a QVariant, reaches whoever listens and nobody checks its type.
namespace {

bool inStoreEditors(const QString &relativePath) {
    static const QStringList areas{QStringLiteral("store"),       QStringLiteral("releaseeditor"),
                                   QStringLiteral("playlisting"), QStringLiteral("testflight"),
                                   QStringLiteral("storeediting"), QStringLiteral("storeimages")};
    return areas.contains(relativePath.section(QLatin1Char('/'), 0, 0));
}

// Every process-wide instance declared in the store editors, and every post by name from them.
QStringList channelsInStoreEditors(const QString &srcRoot) {
    static const QRegularExpression channel(
        QStringLiteral("\\bstatic\\s+[^;(){}=&]+&\\s*instance\\s*\\(|\\bAppNotifications::instance\\(\\)\\s*\\.\\s*post\\s*\\("));
    return matchingLines(srcRoot, channel,
                         [](const QString &relative, const QString &) { return !inStoreEditors(relative); });
}

// Every action posted by its name anywhere, and every notification of an action.
QStringList actionsByName(const QString &srcRoot) {
    static const QRegularExpression byName(QStringLiteral(
        "\\bpost\\s*\\(\\s*(?:QStringLiteral\\s*\\(\\s*|QLatin1String\\s*\\(\\s*)?\"[^\"]*[Aa]ction[^\"]*\"|"
        "\\bvoid\\s+\\w*[Aa]ction\\w*\\s*\\(\\s*const\\s+QVariantMap"));
    return matchingLines(srcRoot, byName, [](const QString &, const QString &) { return false; });
}

// Every piece of a status line kept outside the store editors' one status part: an error or toast
// text of its own, a batch of its own, a refusal of its own.
QStringList statusLinesOfTheirOwn(const QString &srcRoot) {
    static const QRegularExpression piece(QStringLiteral(
        "\\bQString\\s+m_(?:errorText|errorMessage|toastMessage|toast)\\s*;|\\bclass\\s+Batch\\b|"
        "\\bbool\\s+\\w+::refuseWhileBusy\\s*\\("));
    return matchingLines(srcRoot, piece, [](const QString &relative, const QString &) {
        return !inStoreEditors(relative) || relative.startsWith(QStringLiteral("storeediting/EditorStatus."));
    });
}

// Every part of the App Store, the Google Play or the TestFlight controller (the owner among them)
// that tells a change without saying which: a signal of that name asks every page to redraw on all
// of it.
QStringList namelessChanges(const QString &srcRoot) {
    static const QRegularExpression nameless(QStringLiteral("\\bvoid\\s+changed\\s*\\(\\s*\\)\\s*;"));
    return matchingLines(srcRoot, nameless, [](const QString &relative, const QString &) {
        const QString area = relative.section(QLatin1Char('/'), 0, 0);
        return (area != QLatin1String("store") && area != QLatin1String("playlisting") &&
                area != QLatin1String("testflight")) ||
               relative.contains(QLatin1String("/views/"));
    });
}

} // namespace


TEST(StoreEditorRules, TheStoreEditorsSpeakOneWay) {
    const QString src = QStringLiteral(DOVENRIK_SOURCE_DIR "/src");
    const struct {
        std::function<QStringList(const QString &)> rule;
        const char *instead;
    } rules[] = {
        {namelessChanges, "name what changed, as the App Store parts do"},
        {channelsInStoreEditors, "give the page a signal its window connects to"},
        {actionsByName, "an action is a typed signal of the page that asks, not a name"},
        {statusLinesOfTheirOwn, "keep it in storeediting/EditorStatus"},
    };
    for (const auto &r : rules) {
        const QStringList found = r.rule(src);
        EXPECT_TRUE(found.isEmpty()) << r.instead << ":\n" << found.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(StoreEditorRules, TheStatusLinesAreTheOneStatusPart) {
    const QString src = QStringLiteral(DOVENRIK_SOURCE_DIR "/src");
    // The App Store's and Google Play's lines are that part; TestFlight's controller holds one.
    const struct {
        const char *file;
        const char *form;
    } users[] = {
        {"/store/StoreReleaseStatus.h", "class StoreReleaseStatus : public EditorStatus {"},
        {"/playlisting/PlayStoreReleaseStatus.h", "class PlayStoreReleaseStatus : public EditorStatus {"},
        {"/testflight/TestFlightController.h", "std::unique_ptr<EditorStatus> m_status;"},
    };
    for (const auto &user : users) {
        const QString text = QString::fromUtf8(TestSupport::readFile(src + QLatin1String(user.file)));
        EXPECT_TRUE(text.contains(QLatin1String(user.form))) << user.file;
    }
}

// Each rule finds the forms it names in a small tree, and only those; the tree before the page
// signals and the one status part showed every one of them.
TEST(StoreEditorRules, FindsEachFormAndOnlyThose) {
    const struct {
        QList<std::pair<const char *, const char *>> files;
        QList<std::pair<std::function<QStringList(const QString &)>, QStringList>> found;
    } cases[] = {
        {{
             {"/playlisting/PlayStoreReleaseDrafts.h",
              "signals:\n    void changed();\n    void draftsChanged();\n    void changed(int row);\n"},
             {"/store/StoreReleaseShots.h",
              "void changed ( ) ;\n"},
             {"/playlisting/views/PlayStorePlan.h",
              "void changed();\n"},
             {"/storeediting/views/StorePlanPanel.h",
              "void changed();\n"},
             {"/testflight/TestFlightController.h",
              "Q_SIGNALS:\n    void changed();\n    void listsChanged();\n"},
             {"/testflight/TFBuildDesk.h",
              "class TFBuildDeskSignals : public QObject {\n    void changed();\n};\n"},
             {"/testflight/views/TFBuildsPage.h",
              "void changed();\n"},
         },
         {
             {namelessChanges,
              {
                   "playlisting/PlayStoreReleaseDrafts.h:2: void changed();",
                   "store/StoreReleaseShots.h:1: void changed ( ) ;",
                   "testflight/TFBuildDesk.h:2: void changed();",
                   "testflight/TestFlightController.h:2: void changed();",
              }},
         }},
        {{
             {"/playlisting/PlayStoreReleaseStatus.h",
              "class PlayStoreReleaseStatus : public QObject {\n"
              "    class Batch {\n"
              "    QString m_errorText;\n"
              "    QString m_toastMessage;\n"
              "    bool refuseWhileBusy() { return EditorStatus::refuseWhileBusy(1); }\n"
              "};\n"},
             {"/testflight/TestFlightController.cpp",
              "bool TestFlightController::refuseWhileBusy() {\n"
              "    const QString m_errorTextShown;\n"
              "}\n"},
             {"/storeediting/EditorStatus.h",
              "class Batch {\nQString m_errorText;\n"},
             {"/ota/views/OTAPageWidgets.h",
              "QString m_toastMessage;\n"},
         },
         {
             {statusLinesOfTheirOwn,
              {
                   "playlisting/PlayStoreReleaseStatus.h:2: class Batch {",
                   "playlisting/PlayStoreReleaseStatus.h:3: QString m_errorText;",
                   "playlisting/PlayStoreReleaseStatus.h:4: QString m_toastMessage;",
                   "testflight/TestFlightController.cpp:1: bool TestFlightController::refuseWhileBusy() {",
              }},
         }},
        {{
             {"/releaseeditor/views/StoreReleaseActions.h",
              "class StoreReleaseActions : public QObject {\n"
              "    static StoreReleaseActions &instance();\n"
              "    void requested(const QString &id);\n"
              "};\n"},
             {"/playlisting/views/PlayStorePlan.cpp",
              "void PlayStorePlan::ask() {\n"
              "    AppNotifications::instance().post(QStringLiteral(\"PlayStoreRelease.action\"), info);\n"
              "    emit actionRequested(PlayStoreReleaseAction::tray);\n"
              "}\n"},
             {"/testflight/TFChanges.cpp",
              "static QHash<QString, int> &instance() { return table; }\n"
              "AppNotifications::instance() . post(name);\n"},
             {"/platform/AppNotifications.h",
              "static AppNotifications &instance();\n"
              "void storeReleaseAction(const QVariantMap &userInfo);\n"
              "void openHistory(const QVariantMap &userInfo);\n"
              "void actionRequested(StoreReleaseAction action);\n"},
             {"/jobs/views/BuildPage.cpp",
              "AppNotifications::instance().post(QStringLiteral(\"Dovenrik.openHistory\"));\n"
              "AppNotifications::instance().post(QLatin1String(\"Build.action\"));\n"},
         },
         {
             {channelsInStoreEditors,
              {
                   "playlisting/views/PlayStorePlan.cpp:2: AppNotifications::instance().post(QStringLiteral(\"PlayStoreRelease.action\"), info);",
                   "releaseeditor/views/StoreReleaseActions.h:2: static StoreReleaseActions &instance();",
                   "testflight/TFChanges.cpp:1: static QHash<QString, int> &instance() { return table; }",
                   "testflight/TFChanges.cpp:2: AppNotifications::instance() . post(name);",
              }},
             {actionsByName,
              {
                   "jobs/views/BuildPage.cpp:2: AppNotifications::instance().post(QLatin1String(\"Build.action\"));",
                   "platform/AppNotifications.h:2: void storeReleaseAction(const QVariantMap &userInfo);",
                   "playlisting/views/PlayStorePlan.cpp:2: AppNotifications::instance().post(QStringLiteral(\"PlayStoreRelease.action\"), info);",
              }},
         }},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString src = dir.filePath(QStringLiteral("src"));
        for (const auto &[path, text] : c.files)
            TestSupport::writeFile(src + QLatin1String(path), text);
        for (const auto &[rule, lines] : c.found)
            EXPECT_EQ(rule(src).join(QLatin1Char('\n')).toStdString(), lines.join(QLatin1Char('\n')).toStdString());
    }
}
