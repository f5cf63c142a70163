#pragma once

#include "credentials/KeyVaultBackend.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeTestFlightAPI.h"
#include "support/credentials/TestKeys.h"
#include "testflight/TFDraftStore.h"
#include "testflight/TestFlightAPI.h"
#include "testflight/TestFlightController.h"
#include "testflight/TestFlightEnvironment.h"

#include <QDir>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// The controller against the TestFlight fake, with its history records kept.
struct TestFlightRig : ConnectKeySet {
    FakeTestFlightAPI fake{TestKeys::p256().publicPem, issuer(), keyID()};
    std::shared_ptr<InMemoryKeyVaultBackend> passwords = std::make_shared<InMemoryKeyVaultBackend>();
    // The keyring the controllers keep the demo passwords in, when not the in-memory one above.
    std::shared_ptr<KeyVaultBackend> keyring;
    using Record = std::tuple<QString, QString, QString, std::optional<int>>;
    QList<Record> records;
    QList<StoredText> storedSubjects; // the same subjects, as they are kept
    QStringList recordApps; // the app each record was handed for
    std::unique_ptr<TestFlightController> controller;

    // settingsFolder, draftFolder: where the settings and the drafts are kept (a full disk's
    // folders); the rig's own when empty.
    explicit TestFlightRig(const QString &settingsFolder = {}, QString draftFolder = {})
        : ConnectKeySet(settingsFolder), draftFolder(std::move(draftFolder)) {
        fake.seed();
    }
    QString draftFolder;
    // Changes the live requests before a controller takes them.
    std::function<void(TestFlightAPI &)> adjustAPI;
    // Where a controller reaches the API: the fake itself unless a relay stands before it.
    std::optional<QUrl> apiBase;

    TestFlightEnvironment environment() {
        TestFlightEnvironment env;
        env.api = TestFlightAPI::live(connectionTo(apiBase.value_or(fake.baseURL())));
        if (adjustAPI) adjustAPI(*env.api);
        env.passwords = keyring ? keyring : std::shared_ptr<KeyVaultBackend>(passwords);
        env.draftFolder = draftFolder;
        return env;
    }
    // A controller for app A1 (a second one reads what the first stored, as after a restart).
    TestFlightController &make(const QString &appID = QStringLiteral("A1")) {
        // Gone first, as at a restart: the next one reads the drafts from their files.
        controller.reset();
        controller = std::make_unique<TestFlightController>(defaults, environment());
        controller->configure(appID, credentials);
        controller->onRecord = [this](const QString &app, const QString &action, const QString &title,
                                      const StoredText &subject, std::optional<int> count) {
            recordApps.append(app);
            records.append({action, title, subject.text(), count});
            storedSubjects.append(subject);
        };
        return *controller;
    }
    TestFlightController &loaded() {
        TestFlightController &c = make();
        SyncWait::run(c.loadIfNeeded());
        EXPECT_TRUE(c.loaded());
        EXPECT_TRUE(c.errorText().isEmpty()) << c.errorText().toStdString() << "\n"
                                             << fake.problems().join(QLatin1Char('\n')).toStdString();
        return c;
    }
    static TFBuild buildOf(const TestFlightController &c, const QString &id) {
        const std::optional<TFBuild> b = c.build(id);
        EXPECT_TRUE(b.has_value()) << id.toStdString();
        return b.value_or(TFBuild{});
    }
    // The seeded tester of the external group.
    static TFTester mina() {
        return {QStringLiteral("T1"), QStringLiteral("Mina"), QStringLiteral("Kim"), QStringLiteral("mina@example.com"),
                QStringLiteral("EMAIL"), QStringLiteral("INSTALLED")};
    }
    static TFGroup groupOf(const TestFlightController &c, const QString &id) {
        for (const TFGroup &g : c.groups())
            if (g.id == id) return g;
        ADD_FAILURE() << "no group " << id.toStdString();
        return {};
    }
    // The app's draft file once what was saved is written; empty when there is none.
    QJsonObject storedDraft(const QString &appID = QStringLiteral("A1")) {
        if (controller) {
            EXPECT_TRUE(controller->flushDrafts());
        }
        const QString path = QDir(defaults.dataFolder(QStringLiteral("TestFlightDrafts"))).filePath(DraftFolder::fileName(appID));
        return QJsonDocument::fromJson(TestSupport::readFile(path)).object();
    }
};
