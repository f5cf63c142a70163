#include "portal/NewProfileController.h"
#include "portal/PortalActivityEntries.h"

#include "PortalRig.h"
#include "platform/SyncWait.h"

#include <gtest/gtest.h>

namespace {

const QDateTime formNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

QString isoIn(int days) {
    return formNow.addDays(days).toString(Qt::ISODate);
}

RemoteDevice formDevice(const QString &id, const QString &name, const QString &platform = QStringLiteral("IOS"),
                        const QString &deviceClass = QStringLiteral("IPHONE"),
                        const QString &status = QStringLiteral("ENABLED")) {
    return RemoteDevice{id, name, QStringLiteral("UDID-") + id, platform, deviceClass, status, std::nullopt};
}

QStringList idsOf(const QList<RemoteDevice> &devices) {
    QStringList ids;
    for (const auto &d : devices)
        ids << d.id;
    return ids;
}

struct InstallCalls {
    QList<std::pair<QByteArray, QString>> calls;
    QList<std::optional<QString>> removing;
    bool fail = false;
    ProfileInstaller installer() {
        return
            [this](QByteArray bytes, QString name, std::optional<QString> uuid) -> QCoro::Task<ProfileInstallResult> {
                calls << std::pair{bytes, name};
                removing << uuid;
                if (fail) throw DovenrikError(QStringLiteral("설치하지 못했습니다."));
                IPAProvisioningProfile installed;
                installed.name = name;
                co_return ProfileInstallResult{installed, 0};
            };
    }
};

struct FormRig : PortalRig {
    InstallCalls installs;
    QList<RemoteDevice> devices{
        formDevice("D1", "Zed"), formDevice("D2", "alpha"), formDevice("M1", "Studio", "MAC_OS", "MAC"),
        formDevice("T1", "Living room", "IOS", "APPLE_TV"), formDevice("X1", "Old", "IOS", "IPHONE", "disabled")};

    FormRig() {
        addBundleID(QStringLiteral("B1"), QStringLiteral("org.sample.app"));
        addBundleID(QStringLiteral("BM"), QStringLiteral("org.sample.mac"), QStringLiteral("MAC_OS"));
        addBundleID(QStringLiteral("BU"), QStringLiteral("org.sample.*"), QStringLiteral("UNIVERSAL"));
        addCertificate(QStringLiteral("C-MAR"), QStringLiteral("Distribution March"), QStringLiteral("DISTRIBUTION"),
                       isoIn(90));
        addCertificate(QStringLiteral("C-JUN"), QStringLiteral("Distribution June"), QStringLiteral("IOS_DISTRIBUTION"),
                       isoIn(180));
        addCertificate(QStringLiteral("C-OLD"), QStringLiteral("Distribution expired"), QStringLiteral("DISTRIBUTION"),
                       isoIn(-1));
        addCertificate(QStringLiteral("C-DEV"), QStringLiteral("Development"), QStringLiteral("DEVELOPMENT"),
                       isoIn(30));
        addCertificate(QStringLiteral("C-MACDEV"), QStringLiteral("Mac Development"),
                       QStringLiteral("MAC_APP_DEVELOPMENT"), isoIn(60));
        for (const auto &d : devices)
            addDevice(d.id, d.name, d.udid, d.deviceClass, d.platform, d.status);
        fake.profileContent = [](const QJsonObject &) { return std::optional<QByteArray>("new profile bytes"); };
    }
    std::unique_ptr<NewProfileController> controller(QSet<QString> fresh = {}, QStringList existing = {}) {
        return std::make_unique<NewProfileController>(devices, fresh, existing, credentials(), api(),
                                                      installs.installer(), [] { return formNow; });
    }
};

} // namespace

TEST(NewProfileController, LoadsThenPicksTheLongestLivedCertificateAndFreshDevices) {
    FormRig rig;
    auto form = rig.controller({QStringLiteral("D1"), QStringLiteral("M1")});
    EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::loading);
    EXPECT_TRUE(form->validationIssues().isEmpty());
    SyncWait::run(form->load());
    ASSERT_EQ(form->phase().kind, NewProfileController::PhaseKind::ready);
    EXPECT_EQ(form->selectedCertificateIDs(), QSet<QString>{QStringLiteral("C-JUN")});
    EXPECT_EQ(form->selectedDeviceIDs(), QSet<QString>{QStringLiteral("D1")}); // the Mac does not suit iOS
    QStringList certificates;
    for (const auto &c : form->eligibleCertificates())
        certificates << c.id;
    EXPECT_EQ(certificates, (QStringList{"C-JUN", "C-MAR", "C-OLD"}));
    // Fresh first, then by name; Apple TVs count as iOS devices; disabled ones never show.
    EXPECT_EQ(idsOf(form->eligibleDevices()), (QStringList{"D1", "D2", "T1"}));
    EXPECT_EQ(form->projectedExpiry(), formNow.addDays(180));
    EXPECT_EQ(form->validationIssues(),
              (QStringList{QStringLiteral("번들 ID 를 고르세요."), QStringLiteral("이름을 입력하세요.")}));
}

TEST(NewProfileController, TheFormKeepsItsChoicesConsistent) {
    FormRig rig;
    auto form = rig.controller();
    SyncWait::run(form->load());
    QStringList bundles;
    for (const auto &b : form->visibleBundleIDs())
        bundles << b.identifier;
    EXPECT_EQ(bundles, (QStringList{"org.sample.app", "org.sample.*"}));
    form->setBundleSearch(QStringLiteral(" SAMPLE.APP "));
    EXPECT_EQ(form->visibleBundleIDs().size(), 1);

    form->setSelectedBundleID(QStringLiteral("BU"));
    EXPECT_EQ(form->name(), QStringLiteral("org.sample.wildcard AdHoc"));
    form->setPlatform(QStringLiteral("MAC_OS"));
    // No ad hoc on macOS: development, with macOS development certificates and the name rebuilt.
    EXPECT_EQ(form->kind(), ProvisioningKind::development);
    EXPECT_EQ(form->selectedCertificateIDs(), QSet<QString>{QStringLiteral("C-MACDEV")});
    EXPECT_EQ(form->name(), QStringLiteral("org.sample.wildcard Development"));
    EXPECT_EQ(idsOf(form->eligibleDevices()), QStringList{"M1"});

    form->setSelectedBundleID(QStringLiteral("BM"));
    form->setName(QStringLiteral("  Org.Sample.Mac Development "));
    form->setPlatform(QStringLiteral("IOS"));
    EXPECT_FALSE(form->selectedBundleID());                                   // a macOS bundle does not serve iOS
    EXPECT_EQ(form->name(), QStringLiteral("  Org.Sample.Mac Development ")); // typed names stay

    form->setPlatform(QStringLiteral("TVOS"));
    EXPECT_EQ(idsOf(form->eligibleDevices()), QStringList{"T1"});
}

TEST(NewProfileController, ValidationNamesWhatBlocksCreation) {
    FormRig rig;
    auto form = rig.controller({}, {QStringLiteral("org.sample.app adhoc")});
    SyncWait::run(form->load());
    form->setSelectedBundleID(QStringLiteral("B1"));
    EXPECT_EQ(form->validationIssues(), (QStringList{QStringLiteral("같은 이름의 프로파일이 이미 있습니다."),
                                                     QStringLiteral("기기를 하나 이상 고르세요.")}));
    form->setName(QStringLiteral(" "));
    form->setKind(ProvisioningKind::appStore);
    EXPECT_EQ(form->validationIssues(), QStringList{QStringLiteral("이름을 입력하세요.")});
    form->setName(QStringLiteral("Store"));
    form->setSelectedCertificateIDs({});
    EXPECT_EQ(form->validationIssues(), QStringList{QStringLiteral("인증서를 하나 이상 고르세요.")});

    rig.fake.lists.insert(QStringLiteral("/v1/certificates"), QJsonArray{});
    SyncWait::run(form->load());
    EXPECT_EQ(form->validationIssues(), QStringList{QStringLiteral("쓸 수 있는 Distribution 인증서가 없습니다.")});
}

TEST(NewProfileController, CreatesOnThePortalInstallsAndSendsOnlyEligibleChoices) {
    FormRig rig;
    auto form = rig.controller({QStringLiteral("D1")});
    SyncWait::run(form->load());
    form->setSelectedBundleID(QStringLiteral("B1"));
    form->setSelectedDeviceIDs({QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("M1")});
    SyncWait::run(form->createAndInstall());
    ASSERT_EQ(form->phase().kind, NewProfileController::PhaseKind::done) << form->phase().message.text().toStdString();
    ASSERT_TRUE(form->outcome());
    EXPECT_EQ(form->outcome()->profile.name, QStringLiteral("org.sample.app AdHoc"));
    EXPECT_EQ(form->outcome()->installed->name, QStringLiteral("org.sample.app AdHoc"));
    ASSERT_EQ(rig.installs.calls.size(), 1);
    EXPECT_EQ(rig.installs.calls[0].first, QByteArray("new profile bytes"));
    const auto entry = PortalActivityEntries::createEntry(*form, rig.credentials());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->detail.text(), QStringLiteral("UUID %1 · 만료 %2 · 인증서 1개 · 기기 3대")
                                 .arg(form->outcome()->profile.uuid, form->outcome()->profile.expiryText()));
    EXPECT_EQ(rig.installs.removing[0], std::nullopt);
    const auto post = rig.fake.requestsTo(QStringLiteral("/v1/profiles")).last();
    const QJsonObject relationships =
        QJsonDocument::fromJson(post.body).object()["data"].toObject()["relationships"].toObject();
    EXPECT_EQ(relationships["devices"].toObject()["data"].toArray().size(), 2); // D1 and D2, not the Mac
    EXPECT_EQ(relationships["certificates"].toObject()["data"].toArray().first().toObject()["id"].toString(),
              QStringLiteral("C-JUN"));
    EXPECT_TRUE(rig.fake.problems.isEmpty()) << rig.fake.problems.join(QLatin1Char(',')).toStdString();
}

TEST(NewProfileController, NothingStartsWhileSomethingBlocks) {
    FormRig rig;
    auto form = rig.controller();
    SyncWait::run(form->load());
    SyncWait::run(form->createAndInstall()); // no bundle
    EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::ready);
    EXPECT_FALSE(PortalActivityEntries::createEntry(*form, rig.credentials())); // closed before anything ended
    EXPECT_TRUE(rig.fake.writes.isEmpty());
}

TEST(NewProfileController, AppStoreProfilesSendNoDevices) {
    FormRig rig;
    auto form = rig.controller({QStringLiteral("D1")});
    SyncWait::run(form->load());
    form->setKind(ProvisioningKind::appStore);
    form->setSelectedBundleID(QStringLiteral("B1"));
    EXPECT_FALSE(form->selectedDeviceIDs().isEmpty());
    SyncWait::run(form->createAndInstall());
    ASSERT_EQ(form->phase().kind, NewProfileController::PhaseKind::done) << form->phase().message.text().toStdString();
    const auto post = rig.fake.requestsTo(QStringLiteral("/v1/profiles")).last();
    EXPECT_FALSE(
        QJsonDocument::fromJson(post.body).object()["data"].toObject()["relationships"].toObject().contains("devices"));
}

// Once the portal has made the profile, the form no longer decides anything: the failure says the
// profile exists, the form stays closed, and the way on installs that very profile again.
TEST(NewProfileController, AfterAFailedInstallOnlyTheProfileAlreadyMadeIsInstalledAgain) {
    FormRig rig;
    rig.installs.fail = true;
    auto form = rig.controller({QStringLiteral("D1")});
    SyncWait::run(form->load());
    form->setSelectedBundleID(QStringLiteral("B1"));
    SyncWait::run(form->createAndInstall());
    EXPECT_EQ(form->phase(),
              (NewProfileController::Phase{NewProfileController::PhaseKind::failed,
                                           QStringLiteral("포털에 프로파일 「org.sample.app AdHoc」 을 만들었지만 설치하지 "
                                                          "못했습니다: 설치하지 못했습니다.")}));
    EXPECT_FALSE(form->outcome());
    ASSERT_TRUE(form->canInstallAgain());
    // Correcting the form cannot change a profile that exists: the form does not open again.
    form->returnToForm();
    EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::failed);
    form->setName(QStringLiteral("Another name"));
    SyncWait::run(form->createAndInstall());
    EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::failed);

    rig.installs.fail = false;
    SyncWait::run(form->installAgain());
    EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::done);
    ASSERT_TRUE(form->outcome());
    EXPECT_EQ(form->outcome()->profile.name, QStringLiteral("org.sample.app AdHoc"));
    EXPECT_EQ(rig.fake.writes, QStringList{QStringLiteral("POST /v1/profiles")}); // one profile of that name
    EXPECT_EQ(rig.installs.calls.size(), 2);
    EXPECT_FALSE(form->canInstallAgain());
}

// The sheet closes its button only when it redraws: a second press before then starts nothing.
TEST(NewProfileController, ASecondCreateWhileTheFirstRunsMakesNoSecondProfile) {
    FormRig rig;
    auto form = rig.controller({QStringLiteral("D1")});
    SyncWait::run(form->load());
    form->setSelectedBundleID(QStringLiteral("B1"));
    QCoro::Task<void> first = form->createAndInstall();
    EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::creating);
    SyncWait::run(form->createAndInstall());
    SyncWait::run(std::move(first));
    EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::done);
    EXPECT_EQ(rig.fake.writes, QStringList{QStringLiteral("POST /v1/profiles")});
    SyncWait::run(form->createAndInstall()); // done: nothing more
    EXPECT_EQ(rig.fake.writes.size(), 1);
}

TEST(NewProfileController, FailuresLeaveTheirMessageAndEveryChoice) {
    {
        FormRig rig;
        rig.fake.profileContent = [](const QJsonObject &) { return std::optional<QByteArray>(QByteArray()); };
        auto form = rig.controller({QStringLiteral("D1")});
        SyncWait::run(form->load());
        form->setSelectedBundleID(QStringLiteral("B1"));
        SyncWait::run(form->createAndInstall());
        EXPECT_EQ(form->phase().message.text(),
                  QStringLiteral("포털에 프로파일 「org.sample.app AdHoc」 을 만들었지만 설치하지 못했습니다: 프로파일 "
                                 "데이터가 비어 있습니다. 포털의 프로파일 목록에서 내려받으세요."));
        EXPECT_TRUE(rig.installs.calls.isEmpty());
        // The same bytes would fail again: there is nothing to install again.
        EXPECT_FALSE(form->canInstallAgain());
    }
    {
        FormRig rig;
        rig.fake.scripted.insert(QStringLiteral("/v1/certificates"),
                                 FakeConnectAPI::error(500, QStringLiteral("UNEXPECTED_ERROR"),
                                                       QStringLiteral("An unexpected error occurred.")));
        auto form = rig.controller();
        SyncWait::run(form->load());
        EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::loadFailed);
        EXPECT_TRUE(form->phase().message.text().startsWith(QStringLiteral("번들 ID · 인증서 목록을 받지 못했습니다: ")));
        EXPECT_EQ(form->bundleIDs().size(), 3); // the bundle IDs that did arrive are kept
    }
    {
        FormRig rig;
        rig.fake.scripted.insert(QStringLiteral("/v1/profiles"),
                                 FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("invalid"),
                                                       QStringLiteral("No way")));
        auto form = rig.controller({QStringLiteral("D1")});
        SyncWait::run(form->load());
        form->setSelectedBundleID(QStringLiteral("B1"));
        SyncWait::run(form->createAndInstall());
        EXPECT_EQ(form->phase().kind, NewProfileController::PhaseKind::failed);
        EXPECT_TRUE(form->phase().message.text().contains(QStringLiteral("No way")));
        EXPECT_EQ(form->selectedDeviceIDs(), QSet<QString>{QStringLiteral("D1")});
        EXPECT_FALSE(form->created());
        form->setName(QStringLiteral(" \n"));
        const auto entry = PortalActivityEntries::createEntry(*form, rig.credentials());
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->title.text(), QStringLiteral("새 프로파일"));
        EXPECT_EQ(entry->subtitle.text(), QStringLiteral("org.sample.app · Ad Hoc"));
        EXPECT_FALSE(entry->succeeded);
    }
}
