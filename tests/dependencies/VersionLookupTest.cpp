#include "dependencies/lookup/DependencyLookupError.h"
#include "dependencies/lookup/DependencyVersionService.h"
#include "platform/SyncWait.h"

#include "support/TestSupport.h"
#include "support/web/FakeWebServer.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "dependencies/DependencyTestText.h"

#include <gtest/gtest.h>

namespace {

using Kind = ProjectDependency::Kind;

using DependencyTestText::qs;

QByteArray metadataXml(const QByteArray &release, const QList<QByteArray> &versions) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<metadata>\n  <versioning>\n";
    if (!release.isEmpty())
        xml += "    <release>" + release + "</release>\n";
    xml += "    <versions>\n";
    for (const QByteArray &version : versions)
        xml += "      <version>" + version + "</version>\n";
    return xml + "    </versions>\n  </versioning>\n</metadata>\n";
}

// A Maven-layout repository host: three repository roots, each a map from an artifact's
// metadata path to its file; anything else is 404 as on the real hosts. Requests must be plain
// GETs that name the program.
class MavenHost {
public:
    MavenHost() {
        server.setHandler([this](const FakeWebServer::Request &request) {
            if (request.method != "GET" || request.header("User-Agent") != "Dovenrik")
                return FakeWebServer::Reply{400, "bad request", "text/plain", {}, false};
            const QString path = request.url.path();
            if (hanging)
                return FakeWebServer::Reply{200, {}, "text/xml", {}, true};
            if (path == failingPath)
                return FakeWebServer::Reply{500, "oops", "text/plain", {}, false};
            if (files.contains(path))
                return FakeWebServer::Reply{200, files.value(path), "text/xml", {}, false};
            return FakeWebServer::Reply{404, "Not Found", "text/plain", {}, false};
        });
    }

    DependencyVersionService::Settings settings() const {
        DependencyVersionService::Settings settings;
        settings.googleMaven = QUrl(server.url(qs("/dl/android/maven2/")));
        settings.mavenCentral = QUrl(server.url(qs("/maven2/")));
        settings.pluginPortal = QUrl(server.url(qs("/m2/")));
        return settings;
    }

    QStringList paths() const {
        QStringList list;
        for (const FakeWebServer::Request &request : server.requests())
            list << request.url.path();
        return list;
    }

    FakeWebServer server;
    QMap<QString, QByteArray> files;
    QString failingPath;
    bool hanging = false;
};

template <typename T>
T run(QCoro::Task<T> task) {
    return SyncWait::run(std::move(task));
}

template <typename T>
std::exception_ptr failureOf(QCoro::Task<T> task) {
    try {
        SyncWait::run(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

QString describe(const std::exception_ptr &error) {
    DependencyVersionService::Outcome outcome;
    outcome.error = error;
    return outcome.errorText();
}

TEST(MavenLookupTest, GoogleGroupsAskGoogleFirstAndFallBackOn404) {
    MavenHost host;
    host.files.insert(qs("/maven2/com/google/firebase/firebase-bom/maven-metadata.xml"),
                      metadataXml("33.1.0", {"32.0.0", "33.1.0"}));
    const DependencyVersionService service(host.settings());
    const auto found = run(service.latestMavenVersion(qs("com.google.firebase"), qs("firebase-bom"), std::nullopt));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->version, qs("33.1.0"));
    EXPECT_EQ(found->source, qs("Maven Central"));
    EXPECT_EQ(host.paths(), (QStringList{qs("/dl/android/maven2/com/google/firebase/firebase-bom/maven-metadata.xml"),
                                         qs("/maven2/com/google/firebase/firebase-bom/maven-metadata.xml")}));

    host.server.clearRequests();
    host.files.insert(qs("/maven2/com/squareup/retrofit2/retrofit/maven-metadata.xml"),
                      metadataXml("2.11.0", {"2.9.0", "2.10.0", "2.11.0"}));
    EXPECT_EQ(run(service.latestMavenVersion(qs("com.squareup.retrofit2"), qs("retrofit"), std::nullopt))->version,
              qs("2.11.0"));
    EXPECT_EQ(host.paths().size(), 1);
}

TEST(MavenLookupTest, ErrorsAndEmptyAnswers) {
    MavenHost host;
    const DependencyVersionService service(host.settings());

    // Nowhere: the last 404 is the error.
    std::exception_ptr error = failureOf(service.latestMavenVersion(qs("com.a"), qs("b"), std::nullopt));
    EXPECT_EQ(describe(error), qs("HTTP 404 · ") + host.server.url(qs("/dl/android/maven2/com/a/b/maven-metadata.xml")));

    // A file with nothing acceptable answers "nothing", even though the next host is 404.
    host.files.insert(qs("/maven2/com/c/d/maven-metadata.xml"), metadataXml({}, {"2.0.0-rc1"}));
    EXPECT_EQ(run(service.latestMavenVersion(qs("com.c"), qs("d"), SemanticVersion::parse(qs("1.0.0")))), std::nullopt);

    // A server error stops at once.
    host.server.clearRequests();
    host.failingPath = qs("/maven2/com/e/f/maven-metadata.xml");
    error = failureOf(service.latestMavenVersion(qs("com.e"), qs("f"), std::nullopt));
    EXPECT_TRUE(describe(error).startsWith(qs("HTTP 500 · ")));
    EXPECT_EQ(host.paths().size(), 1);

    host.server.clearRequests();
    EXPECT_EQ(describe(failureOf(service.latestMavenVersion(QString(), qs("f"), std::nullopt))),
              qs("group:artifact 가 비어 있습니다"));
    EXPECT_EQ(describe(failureOf(service.latestPluginVersion(QString(), std::nullopt))), qs("플러그인 id 가 비어 있습니다"));
    EXPECT_TRUE(host.paths().isEmpty());
}

// A repository host nobody answers on is said as the Git lookups say it, and counts as out of reach.
TEST(MavenLookupTest, AHostOutOfReachIsWordedAndCounted) {
    DependencyVersionService::Settings settings;
    const QUrl refusing(qs("http://127.0.0.1:%1/maven2/").arg(TestSupport::closedLoopbackPort()));
    settings.googleMaven = refusing;
    settings.mavenCentral = refusing;
    const DependencyVersionService service(settings);
    DependencyVersionService::Outcome outcome;
    outcome.error = failureOf(service.latestMavenVersion(qs("com.squareup.okhttp3"), qs("okhttp"), std::nullopt));
    EXPECT_EQ(outcome.errorText(), qs("127.0.0.1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요."));
    EXPECT_TRUE(outcome.unreachable());

    MavenHost host;
    DependencyVersionService::Outcome notFound;
    notFound.error =
        failureOf(DependencyVersionService(host.settings()).latestMavenVersion(qs("com.a"), qs("b"), std::nullopt));
    ASSERT_TRUE(notFound.failed());
    EXPECT_FALSE(notFound.unreachable());
}

TEST(MavenLookupTest, PluginsGoToThePortalThenToMavenRepositories) {
    MavenHost host;
    host.files.insert(qs("/m2/com/acme/lint/com.acme.lint.gradle.plugin/maven-metadata.xml"),
                      metadataXml("1.4.0", {"1.3.0", "1.4.0"}));
    host.files.insert(qs("/dl/android/maven2/com/android/application/com.android.application.gradle.plugin/"
                         "maven-metadata.xml"),
                      metadataXml("8.7.0", {"8.5.0", "8.7.0", "8.8.0-alpha01"}));
    const DependencyVersionService service(host.settings());
    const auto portal = run(service.latestPluginVersion(qs("com.acme.lint"), std::nullopt));
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->version, qs("1.4.0"));
    EXPECT_EQ(portal->source, qs("Gradle Plugin Portal"));

    const auto google = run(service.latestPluginVersion(qs("com.android.application"), SemanticVersion::parse(qs("8.5.0"))));
    ASSERT_TRUE(google);
    EXPECT_EQ(google->version, qs("8.7.0"));
    EXPECT_EQ(google->source, qs("Google Maven"));
}

ProjectDependency dependency(Kind kind, const QString &location) {
    ProjectDependency made;
    made.name = location;
    made.kind = kind;
    made.detail = location;
    return made;
}

TEST(BatchLookupTest, RoutesEveryKindAndReportsEachOnce) {
    MavenHost host;
    host.files.insert(qs("/maven2/com/squareup/okhttp3/okhttp/maven-metadata.xml"), metadataXml("4.12.0", {"4.12.0"}));
    host.files.insert(qs("/m2/com/acme/lint/com.acme.lint.gradle.plugin/maven-metadata.xml"), metadataXml("1.4.0", {"1.4.0"}));
    const DependencyVersionService service(host.settings());

    ProjectDependency plugin = dependency(Kind::gradlePlugin, qs("com.acme.lint"));
    ProjectDependency mavenPlugin = dependency(Kind::gradlePlugin, qs("x"));
    mavenPlugin.group = qs("com.squareup.okhttp3");
    mavenPlugin.artifact = qs("okhttp");
    const QList<QPair<QString, ProjectDependency>> items{
        {qs("pod"), dependency(Kind::cocoaPods, qs("Alamofire"))},
        {qs("lib"), dependency(Kind::gradle, qs("com.squareup.okhttp3:okhttp"))},
        {qs("three"), dependency(Kind::gradle, qs("a:b:c"))},
        {qs("plugin"), plugin},
        {qs("maven-plugin"), mavenPlugin},
        {qs("local"), dependency(Kind::swiftPackage, qs("../Local"))},
        {qs("missing"), dependency(Kind::transitive, qs("com.none:none"))},
    };
    QMap<QString, DependencyVersionService::Outcome> outcomes;
    run(service.lookupLatest(items, 4, [&](const QString &key, const DependencyVersionService::Outcome &outcome) {
        EXPECT_FALSE(outcomes.contains(key)) << key.toStdString();
        outcomes.insert(key, outcome);
    }));
    ASSERT_EQ(outcomes.size(), items.size());
    for (const char *nothing : {"pod", "three", "local"}) {
        EXPECT_FALSE(outcomes[qs(nothing)].failed()) << nothing;
        EXPECT_EQ(outcomes[qs(nothing)].latest, std::nullopt) << nothing;
    }
    EXPECT_EQ(outcomes[qs("lib")].latest->version, qs("4.12.0"));
    EXPECT_EQ(outcomes[qs("plugin")].latest->source, qs("Gradle Plugin Portal"));
    EXPECT_EQ(outcomes[qs("maven-plugin")].latest->source, qs("Maven Central"));
    EXPECT_TRUE(outcomes[qs("missing")].errorText().startsWith(qs("HTTP 404")));
}

TEST(BatchLookupTest, NeverMoreThanTheLimitInFlightAndSilentAfterCancel) {
    MavenHost host;
    host.hanging = true;
    const DependencyVersionService service(host.settings());
    QList<QPair<QString, ProjectDependency>> items;
    for (int i = 0; i < 10; ++i)
        items.append({QString::number(i), dependency(Kind::gradle, QStringLiteral("com.x:lib%1").arg(i))});
    int reports = 0;
    auto cancel = CancellationToken::create();
    auto batch = service.lookupLatest(items, 4, [&](const QString &, const DependencyVersionService::Outcome &) { ++reports; },
                                      cancel);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return host.server.requests().size() >= 4; }));
    TestSupport::waitUntil([] { return false; }, 300);
    EXPECT_EQ(host.server.requests().size(), 4);
    EXPECT_EQ(host.paths().first(), qs("/maven2/com/x/lib0/maven-metadata.xml"));
    cancel->cancel();
    SyncWait::run(std::move(batch));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(host.server.requests().size(), 4);
}

TEST(BatchLookupTest, EmptyListAndZeroLimitReportNothing) {
    MavenHost host;
    const DependencyVersionService service(host.settings());
    int reports = 0;
    const auto count = [&](const QString &, const DependencyVersionService::Outcome &) { ++reports; };
    run(service.lookupLatest({}, 4, count));
    run(service.lookupLatest({{qs("a"), dependency(Kind::gradle, qs("com.a:b"))}}, 0, count));
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(host.server.requests().isEmpty());
}

// A bare repository with tags, served over Git's plain HTTP protocol (the files as they are,
// as a static web server would): `git ls-remote` reads its info/refs.
class TagRepository {
public:
    TagRepository() {
        const QString work = dir.filePath(qs("work"));
        git({qs("init"), qs("-q"), qs("-b"), qs("main"), work});
        TestSupport::writeFile(work + qs("/README.md"), "lib\n");
        git({qs("-C"), work, qs("add"), qs(".")});
        git({qs("-C"), work, qs("-c"), qs("user.name=t"), qs("-c"), qs("user.email=t@t"), qs("commit"), qs("-q"), qs("-m"), qs("one")});
        git({qs("-C"), work, qs("tag"), qs("1.0.0")});
        git({qs("-C"), work, qs("-c"), qs("user.name=t"), qs("-c"), qs("user.email=t@t"), qs("tag"), qs("-a"), qs("v1.2.0"),
             qs("-m"), qs("release")});
        git({qs("-C"), work, qs("tag"), qs("2.0.0-beta.1")});
        git({qs("-C"), work, qs("tag"), qs("nightly")});
        bare = dir.filePath(qs("Lib.git"));
        git({qs("clone"), qs("-q"), qs("--bare"), work, bare});
        git({qs("-C"), bare, qs("update-server-info")});
        head = git({qs("-C"), work, qs("rev-parse"), qs("HEAD")}).trimmed();
        server.setHandler([this](const FakeWebServer::Request &request) {
            if (hanging)
                return FakeWebServer::Reply{200, {}, "text/plain", {}, true};
            const QString path = request.url.path();
            if (!refs.isEmpty() && path == qs("/Lib.git/info/refs"))
                return FakeWebServer::Reply{200, refs, "text/plain", {}, false};
            QFile file(bare + path.mid(qs("/Lib.git").size()));
            if (request.method != "GET" || !path.startsWith(qs("/Lib.git/")) || path.contains(qs(".."))
                || !file.open(QIODevice::ReadOnly))
                return FakeWebServer::Reply{404, "Not Found", "text/plain", {}, false};
            return FakeWebServer::Reply{200, file.readAll(), "text/plain", {}, false};
        });
    }

    QString url() const { return server.url(qs("/Lib.git")); }

    static QString git(const QStringList &arguments) {
        QProcess process;
        process.start(qs("git"), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir dir;
    QString bare;
    QString head;
    FakeWebServer server;
    bool hanging = false;
    QByteArray refs; // served in place of the repository's own info/refs when set
};

TEST(GitTagLookupTest, NewestStableTagWithThePeeledCommit) {
    TagRepository repository;
    const DependencyVersionService service;
    const auto stable = run(service.latestGitTagVersion(qs("  ") + repository.url() + qs("\n"), std::nullopt));
    ASSERT_TRUE(stable);
    EXPECT_EQ(stable->version, qs("1.2.0"));
    EXPECT_EQ(stable->revision, repository.head); // the annotated tag's commit, not the tag object
    EXPECT_EQ(stable->source, qs("git tag"));
    EXPECT_FALSE(stable->isPrerelease);

    const auto beta = run(service.latestGitTagVersion(repository.url(), SemanticVersion::parse(qs("2.0.0-alpha.1"))));
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->version, qs("2.0.0-beta.1"));
    EXPECT_TRUE(beta->isPrerelease);

    ProjectDependency package;
    package.kind = Kind::swiftPackage;
    package.detail = repository.url();
    package.version = qs("1.0.0");
    EXPECT_EQ(run(service.latestVersion(package))->version, qs("1.2.0"));
}

TEST(GitTagLookupTest, RefusalsAndFailures) {
    TagRepository repository;
    DependencyVersionService::Settings settings;
    const DependencyVersionService service(settings);
    EXPECT_EQ(describe(failureOf(service.latestGitTagVersion(qs("/srv/Lib.git"), std::nullopt))),
              qs("원격 저장소 URL 이 아닙니다: /srv/Lib.git"));
    EXPECT_EQ(describe(failureOf(service.latestGitTagVersion(qs("ext::sh -c touch% /tmp/x"), std::nullopt))),
              qs("원격 저장소 URL 이 아닙니다: ext::sh -c touch% /tmp/x"));

    settings.gitExecutable = QString();
    EXPECT_EQ(describe(failureOf(DependencyVersionService(settings).latestGitTagVersion(repository.url(), std::nullopt))),
              qs("git 명령을 찾을 수 없습니다."));

    // git's English said in Korean: a repository the server does not have, a host nobody answers on.
    const auto missingError = failureOf(service.latestGitTagVersion(repository.server.url(qs("/Nothing.git")), std::nullopt));
    ASSERT_TRUE(missingError);
    EXPECT_EQ(describe(missingError), qs("저장소를 찾지 못했습니다 — 주소를 확인하세요."));
    DependencyVersionService::Outcome missing;
    missing.error = missingError;
    EXPECT_FALSE(missing.unreachable());

    const QString refusing = qs("http://127.0.0.1:%1/Lib.git").arg(TestSupport::closedLoopbackPort());
    DependencyVersionService::Outcome offline;
    offline.error = failureOf(service.latestGitTagVersion(refusing, std::nullopt));
    EXPECT_EQ(offline.errorText(), qs("127.0.0.1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요."));
    EXPECT_TRUE(offline.unreachable());
}

// The repository address comes from a project file: a server there that asks for a login gets
// none, neither from a prompt program of the session nor from the user's stored credentials.
TEST(GitTagLookupTest, ALoginRequestIsNeverAnswered) {
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "with stored credentials" : "with a prompt program only");
        QTemporaryDir dir;
        const QString asked = dir.filePath(qs("asked"));
        const QString askpass = dir.filePath(qs("askpass"));
        TestSupport::writeFile(askpass, "#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(asked) + "'\necho hunter2\n");
        ASSERT_TRUE(QFile::setPermissions(askpass, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        FakeWebServer server([](const FakeWebServer::Request &) {
            return FakeWebServer::Reply{401, "Unauthorized", "text/plain", {{"WWW-Authenticate", "Basic realm=\"git\""}}, false};
        });
        const QString credentials = dir.filePath(qs("credentials"));
        TestSupport::writeFile(credentials, QStringLiteral("http://stored:hunter2@127.0.0.1:%1\n").arg(server.port()).toUtf8());
        const QString config = dir.filePath(qs("gitconfig"));
        TestSupport::writeFile(config, (stored ? "[credential]\n\thelper = store --file=" + QFile::encodeName(credentials) : "") +
                                           "\n[core]\n\taskPass = " + QFile::encodeName(askpass) + "\n");
        const TestSupport::ScopedEnv global("GIT_CONFIG_GLOBAL", QFile::encodeName(config));
        const TestSupport::ScopedEnv gitAskpass("GIT_ASKPASS", QFile::encodeName(askpass));
        const TestSupport::ScopedEnv sshAskpass("SSH_ASKPASS", QFile::encodeName(askpass));
        const TestSupport::ScopedEnv sshRequire("SSH_ASKPASS_REQUIRE", "force");

        const DependencyVersionService service;
        EXPECT_TRUE(failureOf(service.latestGitTagVersion(server.url(qs("/Lib.git")), std::nullopt)));
        ASSERT_FALSE(server.requests().isEmpty());
        for (const FakeWebServer::Request &request : server.requests())
            EXPECT_TRUE(request.header("Authorization").isEmpty()) << request.header("Authorization").toStdString();
        EXPECT_FALSE(QFile::exists(asked)) << "asked: " << TestSupport::readFile(asked).toStdString();
    }
}

// A host whose tag list runs to megabytes (here 9 MB of tags) is read no further than the cap,
// and the look-up says it was cut rather than naming a newest version from part of the list.
TEST(GitTagLookupTest, AnAnswerPastTheCapIsCutAndSaidSo) {
    TagRepository repository;
    QByteArray refs;
    for (int n = 0; refs.size() < 9 * 1024 * 1024; ++n)
        refs += repository.head.toLatin1() + "\trefs/tags/1.0." + QByteArray::number(n) + "\n";
    repository.refs = refs;
    const DependencyVersionService service;
    EXPECT_EQ(describe(failureOf(service.latestGitTagVersion(repository.url(), std::nullopt))),
              qs("git ls-remote 의 답이 8.0 MB 를 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다."));
}

TEST(GitTagLookupTest, TimeLimitAndCancel) {
    TagRepository repository;
    repository.hanging = true;
    DependencyVersionService::Settings settings;
    settings.gitTimeout = std::chrono::milliseconds(1000);
    settings.killGrace = std::chrono::milliseconds(200);
    const DependencyVersionService service(settings);
    EXPECT_EQ(describe(failureOf(service.latestGitTagVersion(repository.url(), std::nullopt))), qs("git ls-remote 시간 초과"));

    settings.gitTimeout = std::chrono::milliseconds(60000);
    const DependencyVersionService patient(settings);
    auto cancel = CancellationToken::create();
    auto lookup = patient.latestGitTagVersion(repository.url(), std::nullopt, cancel);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !repository.server.requests().isEmpty(); }, 20000));
    cancel->cancel();
    const std::exception_ptr error = failureOf(std::move(lookup));
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), CancellationError);
}

TEST(LookupErrorTest, Texts) {
    EXPECT_EQ(DependencyLookupError::httpStatus(404, qs("https://h/x")).message(), qs("HTTP 404 · https://h/x"));
    EXPECT_EQ(DependencyLookupError::timedOut(qs("git ls-remote")).message(), qs("git ls-remote 시간 초과"));
    EXPECT_EQ(DependencyLookupError::commandFailed(qs("boom")).message(), qs("boom"));
    EXPECT_EQ(DependencyLookupError::invalidRequest(qs("no")).kind(), DependencyLookupError::Kind::invalidRequest);
}

} // namespace
