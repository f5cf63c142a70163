#include "appstoreconnect/AppleConnectStore.h"
#include "appstoreconnect/views/AppleAPIKeyGuide.h"
#include "appstoreconnect/views/AppleAPIKeyManagerView.h"
#include "credentials/KeySetupChecker.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/views/KeySetupCheckViews.h"
#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "support/ScopedCatalogue.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/credentials/TestKeys.h"
#include "support/ios/ProfileFixtures.h"
#include "support/web/LoopbackPeers.h"
#include "ui/VeskDialog.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitter>
#include <QGraphicsEffect>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString renderFolder() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/appstoreconnect-renders");
    QDir().mkpath(folder);
    return folder;
}

void render(QWidget &widget, const QString &name, QSize size = {1180, 760}) {
    widget.resize(size);
    widget.show();
    QApplication::processEvents();
    ASSERT_TRUE(widget.grab().toImage().save(renderFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Texts of every label and notice in a widget, to find what the screen says.
QStringList shownTexts(const QWidget &root) {
    QStringList texts;
    for (const VeskLabel *label : root.findChildren<VeskLabel *>())
        if (label->isVisibleTo(&root))
            texts << label->text();
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (label->isVisibleTo(&root))
            texts << label->text();
    return texts;
}

bool shows(const QWidget &root, const QString &text) {
    const QStringList texts = shownTexts(root);
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return t.contains(text); });
}

class AppleKeyScreens : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    FakeConnectAPI api{TestKeys::p256().publicPem, QStringLiteral("issuer-1"), QStringLiteral("ABCDE12345")};
    QString picked;
    QStringList revealed;
    bool addRequest = false;

    QString keyFile(const QString &keyID) {
        const QString path = dir.filePath(QStringLiteral("AuthKey_%1.p8").arg(keyID));
        TestSupport::writeFile(path, TestKeys::p256().pkcs8Pem);
        return path;
    }
    AppleConnectCredentials keySet(const QString &keyID, const QString &label = {}, const QString &team = {}) {
        AppleConnectCredentials c;
        c.issuerID = QStringLiteral("issuer-1");
        c.keyID = keyID;
        c.keyPath = keyFile(keyID);
        c.label = label;
        c.teamID = team;
        return c;
    }
    AppleKeyScreenServices services() {
        AppleKeyScreenServices s;
        s.defaults = &defaults;
        s.connection = {api.baseURL(), &defaults, std::make_shared<InMemoryKeyVaultBackend>(), {}, {}, {}};
        s.probes.apple = [](KeySetupCheck::AppleKey, QDateTime date) -> QCoro::Task<KeySetupCheck::Report> {
            co_return KeySetupCheck::Report{{{1, KeySetupCheck::State::ok()}, {2, KeySetupCheck::State::warning(QStringLiteral("w"))},
                                             {3, KeySetupCheck::State::failed(QStringLiteral("f"))}},
                                            date};
        };
        s.pickKeyFile = [this](QWidget *) { return picked; };
        s.revealFile = [this](const QString &path) { revealed << path; };
        s.knownTeams = [] { return QList<KnownTeam>{{QStringLiteral("TEAM000001"), QStringLiteral("Acme")}, {QString(), QStringLiteral("전체")}}; };
        s.takeAddRequest = [this] { return std::exchange(addRequest, false); };
        s.makeBookmark = [](const QString &) { return std::optional<QByteArray>(QByteArray("bookmark")); };
        return s;
    }
    void waitForTeamWork(AppleAPIKeyManagerView &view) {
        bool done = false;
        QObject::connect(&view, &AppleAPIKeyManagerView::teamWorkFinished, &view, [&] { done = true; });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }, 20000));
    }
    void setProfileTeam(const QString &teamID) {
        ProfileFixtures::Profile fixture;
        fixture.teamID = teamID;
        fixture.teamName = QStringLiteral("Detected Team");
        api.lists.insert(QStringLiteral("/v1/profiles"),
                         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("profiles")}, {QStringLiteral("id"), QStringLiteral("P1")},
                                                {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("profileContent"),
                                                                                             QString::fromLatin1(ProfileFixtures::signedProfile(fixture).toBase64())}}}}});
    }
};

// The screen on a window of its own, active, as a person at the keyboard has it.
bool shownActive(QWidget &view) {
    view.resize(1100, 760);
    view.show();
    view.activateWindow();
    return QTest::qWaitForWindowActive(&view);
}

} // namespace

TEST_F(AppleKeyScreens, WithoutKeysTheIntroductionAndAnOpenGuideShow) {
    AppleAPIKeyManagerView view(services());
    render(view, QStringLiteral("keys-empty"));
    EXPECT_TRUE(shows(view, QStringLiteral("App Store Connect API 키를 추가하세요")));
    EXPECT_TRUE(shows(view, QStringLiteral("저장된 키 0")));
    EXPECT_TRUE(shows(view, QStringLiteral("아직 저장된 키가 없습니다.")));
    for (const auto &use : AppleAPIKeyManagerView::keyUses())
        EXPECT_TRUE(shows(view, use.title)) << use.title.toStdString();
    ASSERT_NE(view.guide(), nullptr);
    EXPECT_TRUE(view.guide()->isExpanded());
    EXPECT_EQ(view.guide()->checkBar(), nullptr); // no key, no check

    // An add request left by another screen opens the form once.
    addRequest = true;
    view.handleAddKeyRequest();
    ASSERT_TRUE(view.editor());
    EXPECT_EQ(view.editor()->kind, AppleAPIKeyManagerView::Editor::Kind::add);
    view.closeEditor();
    view.handleAddKeyRequest();
    EXPECT_FALSE(view.editor());
}

TEST_F(AppleKeyScreens, TheCardTellsTheKeysStateAndOffersItsActions) {
    AppleConnectCredentials active = keySet(QStringLiteral("ABCDE12345"), QStringLiteral("회사 계정"), QStringLiteral("TEAM000001"));
    active.teamName = QStringLiteral("Acme");
    AppleConnectCredentials broken = keySet(QStringLiteral("ZZZZZ99999"));
    QFile::remove(broken.keyPath);
    AppleConnectCredentials misnamed = keySet(QStringLiteral("MMMMM11111"));
    misnamed.keyID = QStringLiteral("OTHER22222");
    AppleConnectStore::saveKeySets({active, broken, misnamed}, defaults);
    AppleConnectStore::selectKeyID(active.keyID, defaults);
    AppleAPIKeyManagerView view(services());
    render(view, QStringLiteral("keys-active"));
    EXPECT_TRUE(shows(view, QStringLiteral("지금 쓰는 키입니다.")));
    EXPECT_EQ(view.detail()->findChild<QWidget *>(QStringLiteral("useKey")), nullptr);

    view.selectKey(broken.keyID);
    render(view, QStringLiteral("keys-missing-file"));
    EXPECT_TRUE(shows(view, QStringLiteral(".p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다.")));
    auto *use = view.detail()->findChild<QAbstractButton *>(QStringLiteral("useKey"));
    ASSERT_NE(use, nullptr);
    EXPECT_FALSE(use->isEnabled());
    EXPECT_EQ(view.detail()->findChild<QWidget *>(QStringLiteral("reveal")), nullptr);
    EXPECT_EQ(view.detail()->findChild<QWidget *>(QStringLiteral("readTeam")), nullptr); // no team prompt without a file
    view.useKey(broken);
    EXPECT_TRUE(view.statusText().endsWith(QStringLiteral(" · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.")));
    EXPECT_EQ(AppleConnectStore::selectedKeyID(defaults), active.keyID);

    view.selectKey(misnamed.keyID);
    render(view, QStringLiteral("keys-misnamed"));
    ASSERT_EQ(view.focusedKey()->keyID, misnamed.keyID);
    EXPECT_TRUE(misnamed.keyFileNameMismatch());
    EXPECT_TRUE(shows(view, QStringLiteral("Key ID 와 .p8 파일 이름(AuthKey_<Key ID>.p8)이 다릅니다.")));
    auto *reveal = view.detail()->findChild<QAbstractButton *>(QStringLiteral("reveal"));
    ASSERT_NE(reveal, nullptr);
    reveal->click();
    EXPECT_EQ(revealed, QStringList{misnamed.keyPath});
    view.useKey(misnamed);
    EXPECT_EQ(AppleConnectStore::selectedKeyID(defaults), misnamed.keyID);
    EXPECT_EQ(view.activeKey().keyID, misnamed.keyID);

    // Deleting names the key as lists do and removes every entry with that cleaned key ID.
    AppleConnectStore::saveKeySets({active, broken, misnamed, keySet(QStringLiteral(" ZZZZZ99999"))}, defaults);
    view.reload();
    view.requestDelete(broken.keyID);
    QApplication::processEvents();
    auto *dialog = view.findChild<VeskDialog *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->grab().toImage().save(renderFolder() + QStringLiteral("/keys-delete-dialog.png")));
    ASSERT_EQ(dialog->otherButtons().size(), 1);
    EXPECT_EQ(dialog->otherButtons().first()->text(), QStringLiteral("삭제"));
    dialog->otherButtons().first()->click();
    QApplication::processEvents();
    EXPECT_EQ(view.keySets().size(), 2);
    EXPECT_EQ(view.toast()->message, QStringLiteral("키를 삭제했습니다 · ZZZZZ99999"));
}

TEST_F(AppleKeyScreens, TheStatusLineFadesInAndOut) {
    AppleConnectCredentials active = keySet(QStringLiteral("ABCDE12345"));
    AppleConnectCredentials broken = keySet(QStringLiteral("ZZZZZ99999"));
    QFile::remove(broken.keyPath);
    AppleConnectStore::saveKeySets({active, broken}, defaults);
    AppleAPIKeyManagerView view(services());
    render(view, QStringLiteral("keys-status-none"));
    VeskLabel *line = view.statusLine();
    EXPECT_FALSE(line->isVisible());

    view.useKey(broken);
    EXPECT_TRUE(line->isVisible()); // on screen at once, fading in
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.isStatusSettled(); }, 5000));
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("ZZZZZ99999 · .p8 파일을 찾을 수 없어")));
    ASSERT_TRUE(line->graphicsEffect());
    EXPECT_FALSE(line->graphicsEffect()->isEnabled());
    render(view, QStringLiteral("keys-status-shown"));

    // Choosing a row clears the status: the line keeps its text while it fades out, then goes.
    view.selectKey(active.keyID);
    EXPECT_TRUE(view.statusText().isEmpty());
    EXPECT_FALSE(line->text().isEmpty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.isStatusSettled(); }, 5000));
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(line->text().isEmpty());

    // A fade-out turned back midway ends shown, with the newest text.
    view.useKey(broken);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.isStatusSettled(); }, 5000));
    view.selectKey(active.keyID);
    AppleConnectCredentials other = broken;
    other.label = QStringLiteral("다른 이름");
    view.useKey(other);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.isStatusSettled(); }, 5000));
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("다른 이름 · ")));
}

TEST_F(AppleKeyScreens, TheDividerMovesTheListPaneWithinItsBounds) {
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"))}, defaults);
    AppleAPIKeyManagerView view(services());
    render(view, QStringLiteral("keys-divider"));
    QSplitter *panes = view.panes();
    QWidget *list = panes->widget(0);
    EXPECT_EQ(list->width(), AppleAPIKeyManagerView::listPaneIdeal);
    QSplitterHandle *handle = panes->handle(1);
    const auto drag = [&](int dx) {
        const QPoint start = handle->rect().center();
        const QPoint end = start + QPoint(dx, 0);
        QMouseEvent press(QEvent::MouseButtonPress, start, handle->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        QMouseEvent move(QEvent::MouseMove, end, handle->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, end, handle->mapToGlobal(end), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &release);
        QApplication::processEvents();
    };
    drag(40);
    // The hairline handle is grabbed through a margin around it, which may shift the drop a little.
    EXPECT_NEAR(list->width(), AppleAPIKeyManagerView::listPaneIdeal + 40, 2);
    drag(400);
    EXPECT_EQ(list->width(), AppleAPIKeyManagerView::listPaneMaximum);
    drag(-600);
    EXPECT_EQ(list->width(), AppleAPIKeyManagerView::listPaneMinimum);
    EXPECT_EQ(panes->count(), 2);
}

TEST_F(AppleKeyScreens, TheGuideGoesUnderTheDetailWhenLargerTextLeavesNoRoomBesideIt) {
    VeskSettings::instance().use(&defaults);
    const auto restore = qScopeGuard([] { VeskSettings::instance().use(nullptr); });
    const auto settle = [] {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    };
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"), QStringLiteral("회사 계정"), QStringLiteral("TEAM000001"))}, defaults);
    AppleAPIKeyManagerView view(services());
    render(view, QStringLiteral("keys-side-by-side"), {1280, 760});
    settle();
    QWidget *detail = view.detail();
    AppleAPIKeyGuide *guide = view.guide();
    const auto beside = [&] { return guide->mapTo(&view, QPoint()).x() >= detail->mapTo(&view, QPoint(detail->width(), 0)).x(); };
    const auto under = [&] { return guide->mapTo(&view, QPoint()).y() >= detail->mapTo(&view, QPoint(0, detail->height())).y(); };
    ASSERT_FALSE(view.isStacked());
    EXPECT_TRUE(beside());
    EXPECT_TRUE(guide->isExpanded());
    // The detail has the first claim on the row: the guide gets only what it needs until the
    // detail is at its widest.
    const int guideNeeds = std::max(AppleAPIKeyManagerView::guideMinimum, guide->openMinimumWidth());
    EXPECT_EQ(guide->width(), guideNeeds);
    EXPECT_GT(detail->width(), AppleAPIKeyManagerView::detailMinimum);
    view.resize(1800, 760);
    settle();
    EXPECT_EQ(detail->width(), AppleAPIKeyManagerView::detailMaximum);
    EXPECT_GT(guide->width(), guideNeeds);
    EXPECT_LE(guide->width(), AppleAPIKeyManagerView::guideMaximum);
    view.resize(1280, 760);
    settle();

    // Changed live: the card and the open guide no longer fit beside each other at 150 %.
    defaults.setNumber(VeskSettings::textScaleKey, 1.5);
    settle();
    EXPECT_TRUE(view.isStacked());
    EXPECT_TRUE(under());
    EXPECT_GE(detail->width(), detail->minimumSizeHint().width());
    EXPECT_FALSE(guide->isExpanded()); // stacked, the guide starts closed once keys exist
    EXPECT_EQ(view.panes()->widget(0)->width(), AppleAPIKeyManagerView::listPaneMaximum);

    // Back at 100 % both return beside each other, the guide open as it was there.
    defaults.setNumber(VeskSettings::textScaleKey, 1.0);
    settle();
    EXPECT_FALSE(view.isStacked());
    EXPECT_TRUE(beside());
    EXPECT_TRUE(guide->isExpanded());
    EXPECT_EQ(view.panes()->widget(0)->width(), AppleAPIKeyManagerView::listPaneIdeal);

    // A narrower window stacks them at any text size; a wider one puts them back.
    view.resize(900, 760);
    settle();
    EXPECT_TRUE(view.isStacked());
    view.resize(1280, 760);
    settle();
    EXPECT_FALSE(view.isStacked());

    // First shown too narrow, the screen opens stacked, the guide closed as keys exist.
    AppleAPIKeyManagerView narrow(services());
    render(narrow, QStringLiteral("keys-stacked"), {900, 760});
    settle();
    EXPECT_TRUE(narrow.isStacked());
    EXPECT_FALSE(narrow.guide()->isExpanded());
}

TEST_F(AppleKeyScreens, TheFormsTeamChoicesFollowTheKnownTeams) {
    auto teams = std::make_shared<QList<KnownTeam>>();
    int loads = 0;
    AppleKeyScreenServices s = services();
    s.knownTeams = [teams] { return *teams; };
    s.loadKnownTeams = [&loads] { ++loads; };
    AppleAPIKeyManagerView view(std::move(s));
    render(view, QStringLiteral("keys-teams-none"));
    EXPECT_EQ(loads, 1); // asked for when the screen comes on screen
    view.startAdd();
    const auto pickerLabels = [&] {
        QStringList labels;
        auto *picker = view.detail()->findChild<QComboBox *>(QStringLiteral("teamPicker"));
        for (int i = 0; picker && i < picker->count(); ++i)
            labels << picker->itemText(i);
        return labels;
    };
    EXPECT_EQ(pickerLabels(), QStringList{QStringLiteral("직접 입력 / 자동 감지")});

    // The installed profiles were read meanwhile: the open form offers their teams.
    *teams = {{QString(), QStringLiteral("전체")}, {QStringLiteral("TEAM000001"), QStringLiteral("Acme")},
              {QStringLiteral("TEAM000002"), QString()}};
    view.knownTeamsChanged();
    EXPECT_EQ(pickerLabels(), (QStringList{QStringLiteral("직접 입력 / 자동 감지"), QStringLiteral("Acme (TEAM000001)"),
                                           QStringLiteral("TEAM000002")}));
    view.setTeamSelection(QStringLiteral("TEAM000001"));
    EXPECT_EQ(view.draft().teamName, QStringLiteral("Acme"));
    render(view, QStringLiteral("keys-teams-known"));
}

TEST_F(AppleKeyScreens, TheTeamReadReportsWhyItFoundNoTeam) {
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"))}, defaults);
    AppleAPIKeyManagerView view(services());
    view.resize(1180, 760);
    view.show();
    api.lists.insert(QStringLiteral("/v1/profiles"), QJsonArray{});
    api.lists.insert(QStringLiteral("/v1/certificates"), QJsonArray{});
    view.readTeam(view.keySets().first());
    EXPECT_EQ(view.teamReadKeyID(), QStringLiteral("ABCDE12345"));
    EXPECT_FALSE(view.detail()->findChild<QAbstractButton *>(QStringLiteral("readTeam"))->isEnabled());
    waitForTeamWork(view);
    EXPECT_FALSE(view.teamReadKeyID());
    EXPECT_EQ(view.teamReadError(QStringLiteral("ABCDE12345")),
              QStringLiteral("이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요."));
    render(view, QStringLiteral("keys-team-unknown"));

    // A refused key is told apart from other failures.
    api.scripted.insert(QStringLiteral("/v1/profiles"), FakeConnectAPI::error(401, QStringLiteral("NOT_AUTHORIZED"), QStringLiteral("no")));
    view.readTeam(view.keySets().first());
    waitForTeamWork(view);
    EXPECT_EQ(view.teamReadError(QStringLiteral("ABCDE12345")),
              QStringLiteral("이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요."));

    api.scripted.clear();
    setProfileTeam(QStringLiteral("TEAM777777"));
    view.readTeam(view.keySets().first());
    waitForTeamWork(view);
    EXPECT_EQ(AppleConnectStore::loadKeySets(defaults).first().teamID, QStringLiteral("TEAM777777"));
    EXPECT_EQ(view.keySets().first().teamID, QStringLiteral("TEAM777777"));
}

TEST_F(AppleKeyScreens, TheFormCleansFillsFromTheFileAndSavesWithADetectedTeam) {
    AppleAPIKeyManagerView view(services());
    view.startAdd();
    view.setDraftField(QStringLiteral("issuerID"), QStringLiteral(" issuer-\u200B"));
    EXPECT_EQ(view.draft().issuerID, QStringLiteral("issuer-")); // a trailing hyphen stays while typing
    view.setDraftField(QStringLiteral("issuerID"), QStringLiteral("issuer-1"));
    view.setDraftField(QStringLiteral("keyID"), QStringLiteral("XYZ"));
    picked = keyFile(QStringLiteral("ABCDE12345"));
    view.chooseKeyFile();
    EXPECT_EQ(view.draft().keyID, QStringLiteral("ABCDE12345"));
    EXPECT_EQ(view.draft().keyBookmark, QByteArray("bookmark"));
    view.setDraftField(QStringLiteral("keyID"), QStringLiteral("ABCDE99999"));
    render(view, QStringLiteral("keys-form-mismatch"));
    EXPECT_TRUE(shows(view, QStringLiteral("Key ID(ABCDE99999)와 .p8 파일(ABCDE12345)이 서로 다른 키입니다.")));
    view.setDraftField(QStringLiteral("keyID"), QStringLiteral("ABCDE12345"));
    EXPECT_FALSE(shows(view, QStringLiteral("이 서로 다른 키입니다.")));

    // The team picker: installed teams with a name, then a typed team nobody knows.
    view.setDraftField(QStringLiteral("teamID"), QStringLiteral("TYPED00001"));
    const auto options = view.teamOptions();
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0].label, QStringLiteral("Acme (TEAM000001)"));
    EXPECT_EQ(view.teamSelection(), QStringLiteral("TYPED00001"));
    view.setTeamSelection(QStringLiteral("TEAM000001"));
    EXPECT_EQ(view.draft().teamName, QStringLiteral("Acme"));
    view.setTeamSelection(QString());
    EXPECT_TRUE(view.draft().teamID.isEmpty() && view.draft().teamName.isEmpty());

    // No team: the save asks Apple first and stores what it found.
    setProfileTeam(QStringLiteral("TEAM777777"));
    view.saveEditor();
    EXPECT_TRUE(view.isDetectingTeam());
    waitForTeamWork(view);
    EXPECT_FALSE(view.editor());
    const auto stored = AppleConnectStore::loadKeySets(defaults);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].teamID, QStringLiteral("TEAM777777"));
    EXPECT_EQ(stored[0].teamName, QStringLiteral("Detected Team"));
    EXPECT_EQ(AppleConnectStore::selectedKeyID(defaults), QStringLiteral("ABCDE12345")); // the first key is selected
    EXPECT_EQ(view.toast()->message, QStringLiteral("키를 저장했습니다 · Detected Team · ABCDE12345"));
    EXPECT_TRUE(api.problems.isEmpty()) << api.problems.join(QLatin1Char(',')).toStdString();
}

TEST_F(AppleKeyScreens, AFailedDetectionSavesNothingAndALateResultIsDropped) {
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"), {}, QStringLiteral("TEAM000001"))}, defaults);
    AppleConnectStore::selectKeyID(QStringLiteral("ABCDE12345"), defaults);
    AppleAPIKeyManagerView view(services());
    view.startAdd();
    view.setDraftField(QStringLiteral("issuerID"), QStringLiteral("issuer-1"));
    picked = keyFile(QStringLiteral("ABCDE12345"));
    view.chooseKeyFile();
    view.setDraftField(QStringLiteral("issuerID"), QStringLiteral("wrong-issuer"));
    view.saveEditor();
    waitForTeamWork(view);
    ASSERT_TRUE(view.teamError());
    EXPECT_EQ(*view.teamError(),
              QStringLiteral("이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요."));
    EXPECT_TRUE(view.editor());
    render(view, QStringLiteral("keys-form-team-error"));
    view.setDraftField(QStringLiteral("teamID"), QStringLiteral("T"));
    EXPECT_FALSE(view.teamError());

    // Cancelled while Apple is asked: the late answer neither fills nor saves.
    view.setDraftField(QStringLiteral("teamID"), QString());
    view.setDraftField(QStringLiteral("issuerID"), QStringLiteral("issuer-1"));
    setProfileTeam(QStringLiteral("TEAM777777"));
    view.saveEditor();
    view.closeEditor();
    waitForTeamWork(view);
    EXPECT_FALSE(view.editor());
    EXPECT_EQ(AppleConnectStore::loadKeySets(defaults).first().teamID, QStringLiteral("TEAM000001"));

    // Editing the active key and changing its Key ID replaces it and keeps it selected.
    view.startEdit(view.keySets().first());
    picked = keyFile(QStringLiteral("NEWID00001"));
    view.chooseKeyFile();
    view.saveEditor();
    EXPECT_EQ(AppleConnectStore::loadKeySets(defaults).size(), 1);
    EXPECT_EQ(AppleConnectStore::selectedKeyID(defaults), QStringLiteral("NEWID00001"));
}

TEST_F(AppleKeyScreens, ATeamReadThatCannotReachAppleSaysWhyAndWhatToDo) {
    // Apple out of reach: the request layer's reason comes first, then what the user can do.
    RefusingPort refusing;
    AppleKeyScreenServices unreachable = services();
    unreachable.connection.baseURL = refusing.url(QString());
    const QString reason = QStringLiteral("Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.");
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"))}, defaults);
    AppleAPIKeyManagerView view(std::move(unreachable));
    view.resize(1180, 760);
    view.show();
    view.readTeam(view.keySets().first());
    waitForTeamWork(view);
    EXPECT_EQ(view.teamReadError(QStringLiteral("ABCDE12345")),
              QStringLiteral("팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.").arg(reason));

    view.startAdd();
    view.setDraftField(QStringLiteral("issuerID"), QStringLiteral("issuer-1"));
    picked = keyFile(QStringLiteral("NEWID00001"));
    view.chooseKeyFile();
    view.saveEditor();
    waitForTeamWork(view);
    ASSERT_TRUE(view.teamError());
    EXPECT_EQ(*view.teamError(),
              QStringLiteral("팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.").arg(reason));
    EXPECT_TRUE(view.editor());
    EXPECT_EQ(AppleConnectStore::loadKeySets(defaults).size(), 1);
    render(view, QStringLiteral("keys-form-team-unreachable"));
}

TEST_F(AppleKeyScreens, AReasonBeforeWhatToDoClosesOnceInEveryLanguage) {
    // Japanese and Chinese reasons close with their own full stop; a second, Latin one was glued on.
    RefusingPort refusing;
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"))}, defaults);
    for (const char *name : {"dovenrik_ja", "dovenrik_zh_Hans", "dovenrik_zh_Hant", "dovenrik_en", "dovenrik_es"}) {
        const ScopedCatalogue catalogue(name);
        ASSERT_TRUE(catalogue.holds(name));
        AppleKeyScreenServices unreachable = services();
        unreachable.connection.baseURL = refusing.url(QString());
        AppleAPIKeyManagerView view(std::move(unreachable));
        view.readTeam(view.keySets().first());
        waitForTeamWork(view);
        const QString error = view.teamReadError(QStringLiteral("ABCDE12345"));
        const QString reason = QCoreApplication::translate(
            "AppleConnectClient", "Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.");
        EXPECT_EQ(error, QCoreApplication::translate("AppleAPIKeyManagerView", "팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.")
                             .arg(reason))
            << name;
        EXPECT_FALSE(error.contains(QStringLiteral("\u3002.")) || error.contains(QStringLiteral(".."))) << name;
    }
}

TEST_F(AppleKeyScreens, TheGuideOpensTheFirstStepThatNeedsAttention) {
    AppleAPIKeyGuide guide(true, keySet(QStringLiteral("ABCDE12345")), services().probes);
    guide.resize(420, 900);
    guide.show();
    ASSERT_NE(guide.checkBar(), nullptr);
    guide.checkBar()->button()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return guide.checker().report().has_value(); }));
    QApplication::processEvents();
    EXPECT_EQ(guide.expandedStep(), 2);
    EXPECT_EQ(guide.headerCount()->text(), QStringLiteral("5단계 중 1단계 확인됨"));
    render(guide, QStringLiteral("keys-guide"), {420, 900});
    guide.setCredentials(keySet(QStringLiteral("OTHER00001")));
    EXPECT_FALSE(guide.checker().report());
}

// Both stores' guides open and close from the keyboard as by a click, and so do their steps; a
// screen reader reads each header by its title.
TEST_F(AppleKeyScreens, BothKeyGuidesAndTheirStepsOpenFromTheKeyboard) {
    AppleAPIKeyGuide apple(false, std::nullopt, services().probes);
    PlayServiceAccountKeyGuide play(false, std::nullopt, KeySetupCheck::Probes{});
    const struct {
        KeyGuide *guide;
        QString title;
    } cases[] = {
        {&apple, QCoreApplication::translate("AppleAPIKeyGuide", "API 키(.p8) 만드는 방법 · 값 위치")},
        {&play, QCoreApplication::translate("PlayServiceAccountKeyGuide", "서비스 계정 키 만드는 방법 · 권한 위치")},
    };
    for (const auto &c : cases) {
        KeyGuide &guide = *c.guide;
        guide.resize(420, 900);
        guide.show();
        ASSERT_FALSE(guide.isExpanded()) << c.title.toStdString();
        EXPECT_TRUE(guide.header()->focusPolicy() & Qt::TabFocus) << c.title.toStdString();
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(guide.header());
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::Button);
        EXPECT_EQ(spoken->text(QAccessible::Name), c.title);
        QTest::keyClick(guide.header(), Qt::Key_Space);
        EXPECT_TRUE(guide.isExpanded()) << c.title.toStdString();
        KeyGuideStepRow *step = guide.stepRows().at(1);
        EXPECT_TRUE(step->header()->focusPolicy() & Qt::TabFocus) << c.title.toStdString();
        QTest::keyClick(step->header(), Qt::Key_Space);
        EXPECT_EQ(guide.expandedStep(), 2) << c.title.toStdString();
        EXPECT_TRUE(step->isOpen()) << c.title.toStdString();
        QTest::mouseClick(guide.header(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(guide.isExpanded()) << c.title.toStdString();
    }
}

// Without a mouse: 「새 키 추가」 puts the keys in the form's first field, past the toolbar and
// the guide; a save puts them on the saved key's row, which Tab reaches as it does every key.
TEST_F(AppleKeyScreens, TheKeysGoToTheFormsFirstFieldAndThenToTheSavedKey) {
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"), {}, QStringLiteral("TEAM000001"))}, defaults);
    AppleAPIKeyManagerView view(services());
    ASSERT_TRUE(shownActive(view));
    view.startAdd();
    QWidget *first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("label"));
    EXPECT_EQ(first->accessibleName(), QStringLiteral("이름"));

    view.setDraftField(QStringLiteral("issuerID"), QStringLiteral("issuer-1"));
    picked = keyFile(QStringLiteral("FGHIJ67890"));
    view.chooseKeyFile();
    view.setTeamSelection(QStringLiteral("TEAM000001"));
    view.saveEditor();
    ASSERT_FALSE(view.editor());
    QWidget *saved = view.rowFor(QStringLiteral("FGHIJ67890"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), saved);
    EXPECT_TRUE(saved->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(view.rowFor(QStringLiteral("ABCDE12345"))->focusPolicy() & Qt::TabFocus);
}

// 저장 pressed by the keys takes them straight to the saved key's row, with a team chosen or read
// from Apple: while the team was read the button went grey and Qt handed the keys on to the
// guide's 「연결 점검」, which a screen reader announced on the way.
TEST_F(AppleKeyScreens, TheKeysGoFromSaveStraightToTheSavedKey) {
    setProfileTeam(QStringLiteral("TEAM777777"));
    const struct {
        const char *what;
        QString team;
    } cases[] = {{"a team chosen", QStringLiteral("TEAM000001")}, {"a team read from Apple", QString()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AppleConnectStore::saveKeySets({}, defaults);
        AppleAPIKeyManagerView view(services());
        ASSERT_TRUE(shownActive(view));
        view.startAdd();
        view.setDraftField(QStringLiteral("issuerID"), QStringLiteral("issuer-1"));
        picked = keyFile(QStringLiteral("ABCDE12345"));
        view.chooseKeyFile();
        view.setTeamSelection(c.team);
        QAbstractButton *save = nullptr;
        for (QAbstractButton *button : view.detail()->findChildren<QAbstractButton *>())
            if (button->text() == QStringLiteral("저장"))
                save = button;
        ASSERT_NE(save, nullptr);
        save->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(save->hasFocus());

        QStringList visited;
        const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, &view, [&](QWidget *, QWidget *now) {
            if (now)
                visited << (now->accessibleName().isEmpty() ? now->objectName() : now->accessibleName());
        });
        bool done = false;
        QObject::connect(&view, &AppleAPIKeyManagerView::teamWorkFinished, &view, [&] { done = true; });
        QTest::keyClick(save, Qt::Key_Space);
        if (c.team.isEmpty()) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }, 20000));
        }
        QObject::disconnect(watch);
        ASSERT_FALSE(view.editor());
        QWidget *row = view.rowFor(QStringLiteral("ABCDE12345"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), row);
        EXPECT_EQ(visited.size(), 1) << visited.join(QStringLiteral(" → ")).toStdString();
    }
}

// A screen reader or an on-screen keyboard fills the form through the fields' accessibility
// interface, as AT-SPI hands its edits on: set, insert, delete and replace each reach the draft as
// the user's typing does, and the key is saved with what they wrote.
TEST_F(AppleKeyScreens, AScreenReadersEditsFillTheFormAndAreSaved) {
    AppleAPIKeyManagerView view(services());
    view.startAdd();
    picked = keyFile(QStringLiteral("ABCDE12345"));
    view.chooseKeyFile();
    const auto field = [&view](const QString &name) {
        auto *edit = view.findChild<QLineEdit *>(name);
        QAccessibleInterface *reader = edit ? QAccessible::queryAccessibleInterface(edit) : nullptr;
        return reader && reader->editableTextInterface() ? reader : nullptr;
    };
    QAccessibleInterface *label = field(QStringLiteral("label"));
    QAccessibleInterface *issuer = field(QStringLiteral("issuerID"));
    QAccessibleInterface *team = field(QStringLiteral("teamID"));
    QAccessibleInterface *teamName = field(QStringLiteral("teamName"));
    ASSERT_TRUE(label && issuer && team && teamName);

    label->editableTextInterface()->replaceText(0, label->textInterface()->characterCount(), QStringLiteral("회사 계정"));
    EXPECT_EQ(view.draft().label, QStringLiteral("회사 계정"));
    label->editableTextInterface()->insertText(5, QStringLiteral(" 2호"));
    EXPECT_EQ(view.draft().label, QStringLiteral("회사 계정 2호"));
    label->editableTextInterface()->deleteText(5, 6);
    EXPECT_EQ(view.draft().label, QStringLiteral("회사 계정2호"));
    label->editableTextInterface()->replaceText(5, 7, QStringLiteral(" B"));
    EXPECT_EQ(view.draft().label, QStringLiteral("회사 계정 B"));

    // The form cleans what it is given as it cleans what is typed.
    issuer->setText(QAccessible::Value, QStringLiteral(" issuer-1\u200B"));
    EXPECT_EQ(view.draft().issuerID, QStringLiteral("issuer-1"));
    team->editableTextInterface()->insertText(0, QStringLiteral("TEAM000001"));
    EXPECT_EQ(view.draft().teamID, QStringLiteral("TEAM000001"));
    teamName->editableTextInterface()->insertText(0, QStringLiteral("Acme"));
    EXPECT_EQ(view.draft().teamName, QStringLiteral("Acme"));

    view.saveEditor();
    EXPECT_FALSE(view.editor());
    const auto stored = AppleConnectStore::loadKeySets(defaults);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].label, QStringLiteral("회사 계정 B"));
    EXPECT_EQ(stored[0].issuerID, QStringLiteral("issuer-1"));
    EXPECT_EQ(stored[0].keyID, QStringLiteral("ABCDE12345"));
    EXPECT_EQ(stored[0].teamID, QStringLiteral("TEAM000001"));
    EXPECT_EQ(stored[0].teamName, QStringLiteral("Acme"));
}

// Escape cancels the form as its button does, with the keys back where the form was opened: on
// 「새 키」 after adding, on the key's row after editing. Escape did nothing, and a screen reader's
// user had to find 「취소」 at the form's end.
TEST_F(AppleKeyScreens, EscapeCancelsTheFormAndTheKeysGoBackWhereItWasOpened) {
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("ABCDE12345"), {}, QStringLiteral("TEAM000001"))}, defaults);
    AppleAPIKeyManagerView view(services());
    ASSERT_TRUE(shownActive(view));
    const struct {
        const char *name;
        bool adding;
    } cases[] = {{"a new key", true}, {"a key edited", false}};
    for (const auto &c : cases) {
        if (c.adding) {
            view.startAdd();
        } else {
            view.startEdit(view.keySets().first());
            view.findChild<QLineEdit *>(QStringLiteral("label"))->setFocus(Qt::OtherFocusReason);
        }
        ASSERT_TRUE(view.editor()) << c.name;
        QWidget *field = QApplication::focusWidget();
        ASSERT_TRUE(field && view.detail()->isAncestorOf(field)) << c.name;
        // The form a person types in is one on screen.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return field->isVisible(); })) << c.name;
        QTest::keyClicks(field, QStringLiteral("Acme"));
        QTest::keyClick(field, Qt::Key_Escape);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.editor(); })) << c.name;
        QWidget *back = view.rowFor(QStringLiteral("ABCDE12345"));
        if (c.adding)
            for (auto *button : view.findChildren<VeskOutlineButton *>())
                if (button->text() == QStringLiteral("새 키"))
                    back = button;
        EXPECT_EQ(QApplication::focusWidget(), back) << c.name;
        EXPECT_EQ(AppleConnectStore::loadKeySets(defaults).first().label, QString()) << c.name << ": nothing saved";
    }
}

// What the form says beside its controls is heard on them: a field's hint after its name, the
// chosen file on the button that holds the keys, the team note on the team's drop-down; and the
// drop-down stays the one the reader met while the user types elsewhere in the form. It was made
// anew at every keystroke, and a screen reader read it out in the middle of the typing.
TEST_F(AppleKeyScreens, TheFormsHintsAndFileAreHeardOnItsControlsAndTypingLeavesThePickerAlone) {
    AppleAPIKeyManagerView view(services());
    view.startAdd();
    auto *issuer = view.findChild<QLineEdit *>(QStringLiteral("issuerID"));
    auto *keyID = view.findChild<QLineEdit *>(QStringLiteral("keyID"));
    ASSERT_TRUE(issuer && keyID);
    const auto described = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description); };
    EXPECT_TRUE(described(issuer).contains(QStringLiteral("Issuer ID"))) << described(issuer).toStdString();
    EXPECT_TRUE(described(keyID).contains(QStringLiteral(".p8"))) << described(keyID).toStdString();
    auto *picker = view.detail()->findChild<QComboBox *>(QStringLiteral("teamPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(described(picker).contains(QStringLiteral("Apple 에서 팀을 읽어"))) << described(picker).toStdString();

    const QPointer<QComboBox> met = picker;
    for (const QString &typed : {QStringLiteral("i"), QStringLiteral("is"), QStringLiteral("iss")})
        view.setDraftField(QStringLiteral("issuerID"), typed);
    picked = keyFile(QStringLiteral("ABCDE12345"));
    view.chooseKeyFile();
    EXPECT_EQ(view.detail()->findChild<QComboBox *>(QStringLiteral("teamPicker")), met.data());
    EXPECT_FALSE(met.isNull());
    auto *fileField = view.detail()->findChild<FileInputField *>();
    ASSERT_NE(fileField, nullptr);
    EXPECT_EQ(described(fileField->browseButton()), picked);
    // A team typed that the picker did not offer is a choice of its own: then it is made anew.
    view.setDraftField(QStringLiteral("teamID"), QStringLiteral("TEAM000009"));
    auto *now = view.detail()->findChild<QComboBox *>(QStringLiteral("teamPicker"));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->currentData().toString(), QStringLiteral("TEAM000009"));
}
