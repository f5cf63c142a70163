#include "ProjectFixture.h"
#include "support/ScopedCatalogue.h"

#include "android/APKFormController.h"
#include "android/APKFormGit.h"
#include "android/APKFormNames.h"
#include "android/APKFormPlay.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "platform/WebRequest.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayPublishStore.h"
#include "play/PlayPublisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>

#include <QCoro/QCoroTimer>

#include <atomic>
#include <limits>
#include <memory>

namespace {

const InstalledJVM formJdk21{QStringLiteral("/jvm/21"), 21, QStringLiteral("21.0.2"), QStringLiteral("Temurin")};
const InstalledJVM formJdk17{QStringLiteral("/jvm/17"), 17, QStringLiteral("17.0.9"), QStringLiteral("Temurin")};

// What the fake services hand out. Shared with the worker threads, so tests change it only under
// the lock, and the fakes never reach into a test's locals.
struct FormFakes {
    QMutex lock;
    QHash<QString, DiscoverResult> projects;   // folder → project found there
    QHash<QString, ModuleInfo> modules;        // module name → what its read gives
    QList<InstalledJVM> jvms{formJdk21, formJdk17};
    QHash<QString, InstalledJVM> probes;       // home → JDK found there
    QHash<QString, std::shared_ptr<QSemaphore>> gates; // folder or module → released by the test
    std::optional<QString> jar;
    std::shared_ptr<QSemaphore> jarGate;
    int keyChecks = 0;
    std::atomic<int> jvmListings{0}, discoveries{0};
    QList<KeyVaultEntry> vault;
    bool realGit = false;

    void wait(const QString &name) {
        std::shared_ptr<QSemaphore> gate;
        {
            QMutexLocker guard(&lock);
            gate = gates.value(name);
        }
        if (gate)
            gate->acquire();
    }
};

ModuleInfo plainModule(const QString &versionName = QStringLiteral("1.2"), const QString &versionCode = QStringLiteral("7")) {
    ModuleInfo info;
    info.buildTypes = {QStringLiteral("release"), QStringLiteral("debug")};
    info.versionName = versionName;
    info.versionCode = versionCode;
    info.applicationId = QStringLiteral("com.acme.app");
    info.appName = QStringLiteral("Acme");
    return info;
}

// A Google service-account key as the vault lists it.
KeyVaultEntry googleServiceAccount() {
    KeyVaultEntry google;
    google.id = QStringLiteral("google.ci@acme.iam.gserviceaccount.com");
    google.kind = KeyVaultEntry::Kind::googleServiceAccount;
    return google;
}

ModuleInfo flavoredModule() {
    ModuleInfo info = plainModule();
    info.flavorDimensions = {QStringLiteral("tier"), QStringLiteral("env")};
    info.flavorsByDimension = {{QStringLiteral("tier"), {QStringLiteral("free"), QStringLiteral("paid")}},
                               {QStringLiteral("env"), {QStringLiteral("dev"), QStringLiteral("prod")}}};
    info.productFlavors = {QStringLiteral("free"), QStringLiteral("paid"), QStringLiteral("dev"), QStringLiteral("prod")};
    return info;
}

using TestSupport::git;

class APKFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_defaults = std::make_unique<Defaults>(m_dir.filePath(QStringLiteral("defaults.json")));
    }
    void TearDown() override {
        // Release every gate so no worker is left waiting, then let the work end.
        {
            QMutexLocker guard(&fakes->lock);
            for (const auto &gate : fakes->gates)
                gate->release(100);
            if (fakes->jarGate)
                fakes->jarGate->release(100);
        }
        QThreadPool::globalInstance()->waitForDone();
    }

    Defaults &defaults() { return *m_defaults; }
    QString path(const QString &relative) const { return QDir::cleanPath(m_dir.filePath(relative)); }

    APKFormController::Services services() {
        std::shared_ptr<FormFakes> f = fakes;
        APKFormController::Services s;
        if (systemGradle)
            s.systemGradleExists = [answer = *systemGradle] { return answer; };
        s.discover = [f](const QString &folder) -> std::optional<DiscoverResult> {
            f->wait(folder);
            QMutexLocker guard(&f->lock);
            ++f->discoveries;
            if (!f->projects.contains(folder))
                return std::nullopt;
            return f->projects.value(folder);
        };
        s.inspectModule = [f](const QString &, const QString &module) {
            f->wait(module);
            QMutexLocker guard(&f->lock);
            return f->modules.value(module, plainModule());
        };
        s.installedJVMs = [f] {
            QMutexLocker guard(&f->lock);
            ++f->jvmListings;
            return f->jvms;
        };
        s.probeJDK = [f](const QString &home) -> std::optional<InstalledJVM> {
            // As the real probe does, a link is followed to the JDK it points at.
            const QString canonical = QFileInfo(home).canonicalFilePath();
            const QString key = canonical.isEmpty() ? home : canonical;
            QMutexLocker guard(&f->lock);
            if (!f->probes.contains(key))
                return std::nullopt;
            return f->probes.value(key);
        };
        s.discoverSDK = [](const std::optional<QString> &root) {
            AndroidToolchain::SDKInfo sdk;
            sdk.path = QStringLiteral("/sdk");
            sdk.source = QStringLiteral("ANDROID_HOME");
            sdk.exists = root.has_value();
            return sdk;
        };
        s.gitStatus = [f](const QString &path, bool remote) -> GitService::Status {
            if (f->realGit)
                return GitService::status(path, remote);
            throw GitService::GitError(GitService::GitError::Kind::notARepository);
        };
        s.checkout = [](const QString &branch, const QString &folder) { GitService::checkout(branch, folder); };
        s.serviceAccountFileProblem = [f](const PlayPublishConfig &config) {
            {
                QMutexLocker guard(&f->lock);
                ++f->keyChecks;
            }
            return StoredText::textOf(config.serviceAccountFileProblem());
        };
        s.bundletoolLocator = [f](const QString &custom) -> std::optional<QString> {
            std::shared_ptr<QSemaphore> gate;
            {
                QMutexLocker guard(&f->lock);
                gate = f->jarGate;
            }
            if (gate)
                gate->acquire();
            QMutexLocker guard(&f->lock);
            if (custom.isEmpty())
                return f->jar;
            return custom.endsWith(QLatin1String(".jar")) ? std::optional<QString>(custom) : f->jar;
        };
        s.vaultEntry = [f](const QString &id) -> std::optional<KeyVaultEntry> {
            for (const KeyVaultEntry &entry : f->vault)
                if (entry.id == id)
                    return entry;
            return std::nullopt;
        };
        s.vaultEntries = [f] { return f->vault; };
        s.importServiceAccount = [](const QString &) { return KeyVault::Outcome::failed(KeyVault::Reason::notServiceAccount); };
        s.trackLister = [this](QString package, PlayPublishConfig, std::shared_ptr<CancellationToken> cancel)
            -> QCoro::Task<QStringList> { return answerTracks(std::move(package), std::move(cancel)); };
        return s;
    }

    // Each call waits until the test sets its answer (names, or an error text) or cancels it.
    struct TrackAnswer {
        QString package;
        std::optional<QStringList> names;
        std::optional<QString> error;
        bool cancelled = false;
    };
    QList<std::shared_ptr<TrackAnswer>> trackCalls;

    QCoro::Task<QStringList> answerTracks(QString package, std::shared_ptr<CancellationToken> cancel) {
        auto call = std::make_shared<TrackAnswer>();
        call->package = package;
        trackCalls << call;
        while (!call->names && !call->error) {
            if (cancel && cancel->isCancelled())
                throw CancellationError();
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        }
        if (call->error)
            throw PlayAPIError::api(403, QStringLiteral("FORBIDDEN"), *call->error);
        co_return *call->names;
    }

    std::unique_ptr<APKFormController> makeForm() { // as its page leaves it once on screen
        auto form = std::make_unique<APKFormController>(defaults(), services());
        form->start();
        return form;
    }

    static bool idle(const APKFormController &form) {
        return !form.isLoadingProject() && !form.isInspectingModule() && !form.isLoadingJVMs() && !form.git().isLoading &&
               !form.git().isSwitching;
    }

    void addProject(const QString &folder, const QStringList &modules = {QStringLiteral("app")}) {
        QDir().mkpath(folder);
        QMutexLocker guard(&fakes->lock);
        fakes->projects.insert(folder, DiscoverResult{folder, modules, true});
    }

    std::shared_ptr<QSemaphore> gate(const QString &name) {
        auto semaphore = std::make_shared<QSemaphore>(0);
        QMutexLocker guard(&fakes->lock);
        fakes->gates.insert(name, semaphore);
        return semaphore;
    }

    // A form with a project read, one module, a JDK and an output folder.
    std::unique_ptr<APKFormController> readyForm(const ModuleInfo &module = plainModule()) {
        const QString root = path(QStringLiteral("MyApp"));
        addProject(root);
        {
            QMutexLocker guard(&fakes->lock);
            fakes->modules.insert(QStringLiteral("app"), module);
        }
        auto form = makeForm();
        form->chooseProjectFolder(root);
        // The SDK lookup runs beside the project read and has no busy flag of its own.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && form->state().moduleInfo && form->state().sdk.exists; }));
        form->chooseOutputFolder(path(QStringLiteral("out")));
        return form;
    }

    std::shared_ptr<FormFakes> fakes = std::make_shared<FormFakes>();
    std::optional<bool> systemGradle; // none: the form is not told

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Defaults> m_defaults;
};

QStringList jobVariants(const QList<APKJobSpec> &specs) {
    QStringList names;
    for (const APKJobSpec &spec : specs)
        names << spec.variantLabel();
    return names;
}

} // namespace

// ---- start-up and project loading -------------------------------------------------------------------

TEST_F(APKFormTest, AFreshFormHasTheDefaultsAndTheJDKTheMachinePrefers) {
    auto form = makeForm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && !form->state().installedJVMs.isEmpty(); }));
    EXPECT_EQ(form->state().buildTypes, (QStringList{"release", "debug"}));
    EXPECT_EQ(form->state().selectedBuildTypes, (QSet<QString>{"release"}));
    EXPECT_EQ(form->state().product, APKBuildProduct::apk);
    EXPECT_TRUE(form->state().keepDebugArtifacts && form->state().inspectAfterBuild && form->state().notify &&
                form->state().revealInFinder);
    EXPECT_FALSE(form->hasProject());
    // The tools page reads the JDK from here: the preferred one is chosen once the list is in.
    EXPECT_EQ(form->state().selectedJavaHome, formJdk21.home);
    ASSERT_TRUE(form->state().selectedJVM());
    EXPECT_EQ(form->state().selectedJVM()->major, 21);
    EXPECT_EQ(form->artifactLabel(), "APK");
    form->setOption(&APKFormState::product, APKBuildProduct::aab);
    EXPECT_EQ(form->artifactLabel(), "AAB");

    const qint64 nonce = form->focusNonce();
    form->revealFirstProblem(QStringLiteral("x"), FormFocusTarget::jdk);
    form->revealFirstProblem(QStringLiteral("x"), FormFocusTarget::jdk);
    EXPECT_EQ(form->focusNonce(), nonce + 2);
    EXPECT_EQ(form->focusTarget(), FormFocusTarget::jdk);
}

TEST_F(APKFormTest, OnlyTheLastChosenFolderIsAppliedWhicheverDiscoveryEndsFirst) {
    const QString first = path(QStringLiteral("First"));
    const QString second = path(QStringLiteral("Second"));
    addProject(first, {QStringLiteral("one")});
    addProject(second, {QStringLiteral("two")});
    auto form = makeForm();
    auto slow = gate(first);
    form->chooseProjectFolder(first);
    form->chooseProjectFolder(second);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && form->state().gradleRootPath == second; }));
    slow->release();
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(form->state().gradleRootPath, second);
    EXPECT_EQ(form->state().modules, QStringList{"two"});
    EXPECT_EQ(form->state().selectedModule, "two");
    EXPECT_FALSE(form->isLoadingProject());
}

// A project without gradlew builds only with a Gradle on the machine: without one the form is
// not ready and says what is missing, before any job is queued.
TEST_F(APKFormTest, NoGradlewAndNoGradleIsNotReady) {
    const struct {
        bool wrapper;
        bool machineGradle;
        bool ready;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto &c : cases) {
        systemGradle = c.machineGradle;
        auto form = readyForm();
        if (!c.wrapper) {
            const QString root = path(QStringLiteral("NoWrapper"));
            QDir().mkpath(root);
            {
                QMutexLocker guard(&fakes->lock);
                fakes->projects.insert(root, DiscoverResult{root, {QStringLiteral("app")}, false});
            }
            form->chooseProjectFolder(root);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && form->state().gradleRootPath == root; }));
        }
        EXPECT_EQ(form->state().hasGradle(), c.ready) << c.wrapper << c.machineGradle;
        if (!c.ready) {
            EXPECT_FALSE(form->state().canEnqueue());
            EXPECT_TRUE(form->state().validationMessage().contains(qs("gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다")))
                << form->state().validationMessage().toStdString();
            EXPECT_TRUE(form->makeJobSpecs().isEmpty());
            // The problem is shown at the project, where the Gradle it runs is fixed.
            EXPECT_EQ(form->firstMissingField(), FormFocusTarget::project);
        }
    }
}

TEST_F(APKFormTest, AFolderWithoutAProjectFailsAndKeepsTheSavedProject) {
    auto form = readyForm();
    const QString saved = form->state().projectFolderPath;
    const QString empty = path(QStringLiteral("Nothing"));
    QDir().mkpath(empty);
    form->setNotice(QStringLiteral("old"));
    form->chooseProjectFolder(empty);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->discoverPhase() == IPABuildPhase::failed; }));
    EXPECT_EQ(form->state().projectFolderPath, empty);
    EXPECT_EQ(form->state().gradleRootPath, "");
    EXPECT_TRUE(form->state().modules.isEmpty());
    EXPECT_EQ(form->discoverError(), qs("settings.gradle / gradlew 를 찾지 못했습니다."));
    EXPECT_EQ(form->state().notice, "") << "a new folder clears the notice";
    EXPECT_FALSE(form->git().isRepository);
    // Nothing was saved: a new form reopens the earlier project.
    auto again = makeForm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*again) && again->state().gradleRootPath == saved; }));
}

TEST_F(APKFormTest, ASavedModuleTheProjectLostGivesWayToTheFirst) {
    const QString root = path(QStringLiteral("Mods"));
    addProject(root, {QStringLiteral("mobile"), QStringLiteral("tv")});
    defaults().setString(QStringLiteral("Dovenrik.android.projectFolder"), root);
    defaults().setString(QStringLiteral("Dovenrik.android.module"), QStringLiteral("gone"));
    auto form = makeForm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && form->state().moduleInfo; }));
    EXPECT_EQ(form->state().selectedModule, "mobile");
    defaults().setString(QStringLiteral("Dovenrik.android.module"), QStringLiteral("tv"));
    auto kept = makeForm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*kept) && kept->state().moduleInfo; }));
    EXPECT_EQ(kept->state().selectedModule, "tv");
}

TEST_F(APKFormTest, UntilItStartsAFormHoldsOnlyItsStoredChoices) {
    const QString root = path(QStringLiteral("Stored"));
    addProject(root);
    defaults().setString(QStringLiteral("Dovenrik.android.projectFolder"), root);
    auto form = std::make_unique<APKFormController>(defaults(), services());
    // Other screens read the stored folder at once; nothing was started, so nothing runs later.
    EXPECT_EQ(form->state().projectFolderPath, root);
    EXPECT_FALSE(form->hasStarted() || form->isLoadingJVMs() || form->isLoadingProject());
    const auto reads = [f = fakes] { return std::pair(f->jvmListings.load(), f->discoveries.load()); };
    EXPECT_EQ(reads(), std::pair(0, 0));
    for (int start = 0; start < 2; ++start) {
        form->start();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && form->state().gradleRootPath == root; }));
        EXPECT_EQ(reads(), std::pair(1, 1)) << "a second start reads nothing again";
    }
}

TEST_F(APKFormTest, AStaleModuleReadDoesNotOverwriteTheNewModule) {
    const QString root = path(QStringLiteral("Two"));
    addProject(root, {QStringLiteral("app"), QStringLiteral("lite")});
    {
        QMutexLocker guard(&fakes->lock);
        fakes->modules.insert(QStringLiteral("app"), plainModule(QStringLiteral("1.0"), QStringLiteral("1")));
        fakes->modules.insert(QStringLiteral("lite"), plainModule(QStringLiteral("9.9"), QStringLiteral("99")));
    }
    auto form = makeForm();
    form->chooseProjectFolder(root);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && form->state().moduleInfo; }));
    EXPECT_EQ(form->state().versionName, "1.0");
    auto slow = gate(QStringLiteral("app"));
    form->setSelectedModule(QStringLiteral("lite"));
    form->setSelectedModule(QStringLiteral("app"));
    form->setSelectedModule(QStringLiteral("lite"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->isInspectingModule(); }));
    EXPECT_EQ(form->state().versionName, "9.9");
    slow->release();
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(form->state().versionName, "9.9") << "the late read of app was dropped";
    EXPECT_EQ(form->state().versionCode, "99");
}

// ---- variants and versions --------------------------------------------------------------------------

TEST_F(APKFormTest, ASavedCombinedFlavourSelectsOnePerDimension) {
    struct Case {
        const char *saved;
        QHash<QString, QSet<QString>> expected;
    };
    const QList<Case> cases{
        {"paidProd", {{"tier", {"paid"}}, {"env", {"prod"}}}},
        {"renamedFlavor", {{"tier", {"free"}}, {"env", {"dev"}}}},
        {"prod", {{"tier", {"free"}}, {"env", {"prod"}}}}, // the text names one flavour of env
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saved);
        defaults().setString(QStringLiteral("Dovenrik.android.flavor"), qs(c.saved));
        auto form = readyForm(flavoredModule());
        EXPECT_EQ(form->state().selectedFlavorsByDimension, c.expected);
        form.reset();
        defaults().remove(QStringLiteral("Dovenrik.android.flavorMatrix"));
    }
}

TEST_F(APKFormTest, BuildTypesTheModuleLacksFallBackInOrder) {
    struct Case {
        const char *savedType;
        const char *expected;
    };
    for (const Case &c : {Case{"release", "debug"}, Case{"staging", "staging"}}) {
        SCOPED_TRACE(c.savedType);
        defaults().setString(QStringLiteral("Dovenrik.android.buildType"), qs(c.savedType));
        defaults().setData(QStringLiteral("Dovenrik.android.buildTypeMatrix"), QByteArray("[\"release\"]"));
        ModuleInfo module = plainModule();
        module.buildTypes = {QStringLiteral("debug"), QStringLiteral("staging")};
        auto form = readyForm(module);
        EXPECT_EQ(form->state().selectedBuildTypes, (QSet<QString>{qs(c.expected)}));
        EXPECT_EQ(form->state().selectedBuildType, qs(c.expected));
    }
}

TEST_F(APKFormTest, AnEditedVersionNameStaysWhileTheCodeFollowsTheFlavour) {
    ModuleInfo module = flavoredModule();
    VariantConfig paid;
    paid.versionName = QStringLiteral("2.0");
    paid.versionCode = QStringLiteral("20");
    module.variantCatalog.productFlavors.insert(QStringLiteral("paid"), paid);
    auto form = readyForm(module);
    EXPECT_EQ(form->state().versionName, "1.2");
    form->setVersionName(QStringLiteral("1.2-beta"));
    form->toggleFlavor(QStringLiteral("paid"), QStringLiteral("tier"), true);
    EXPECT_EQ(form->state().versionName, "1.2-beta");
    EXPECT_EQ(form->state().versionCode, "20");
    EXPECT_EQ(form->state().projectVersionName, "2.0");
    EXPECT_EQ(form->metadata().buildNumber, "20");
    EXPECT_EQ(form->state().selectedFlavor, "paidDev");

    form->toggleFlavor(QStringLiteral("dev"), QStringLiteral("env"), false);
    EXPECT_TRUE(form->state().selectedVariants().isEmpty());
    EXPECT_EQ(form->state().firstUnselectedDimension(), QStringLiteral("env"));
}

TEST_F(APKFormTest, JobsComeOnePerVariantWithTheBuildTypeVaryingFastest) {
    auto form = readyForm(flavoredModule());
    form->toggleBuildType(QStringLiteral("debug"), false);
    form->toggleFlavor(QStringLiteral("paid"), QStringLiteral("tier"), false);
    form->setOption(&APKFormState::cleanBeforeBuild, true);
    form->setOption(&APKFormState::jvmMaxHeapMB, QStringLiteral(" 4096 "));
    form->applyBundletoolJar(QStringLiteral("  /jars/bt.jar "), QString());
    PlayPublishConfig play = form->state().play;
    play.enabled = true;
    form->googlePlay().setPlay(play);
    const QList<APKJobSpec> specs = form->makeJobSpecs();
    ASSERT_EQ(specs.size(), 4) << form->state().validationMessage().toStdString();
    EXPECT_EQ(jobVariants(specs), (QStringList{qs("freeDev·release"), qs("freeDev·debug"), qs("paidDev·release"),
                                               qs("paidDev·debug")}));
    EXPECT_TRUE(specs[0].cleanBeforeBuild);
    for (qsizetype i = 1; i < specs.size(); ++i)
        EXPECT_FALSE(specs[i].cleanBeforeBuild);
    for (const APKJobSpec &spec : specs) {
        EXPECT_EQ(spec.jobName, "MyApp");
        EXPECT_EQ(spec.jvmMaxHeapMB, "4096");
        EXPECT_EQ(spec.bundletoolJarPath, "/jars/bt.jar");
        EXPECT_FALSE(spec.play.enabled) << "an APK never goes to Play";
        EXPECT_EQ(spec.javaHome, formJdk21.home);
        EXPECT_EQ(spec.jvmMajor, 21);
        EXPECT_EQ(spec.outputFolderPath, path(QStringLiteral("out/Acme_1.2")));
        EXPECT_EQ(spec.androidSdkPath, "/sdk");
    }
    EXPECT_EQ(specs[0].artifactBaseName, "MyApp_1.2_7_freeDevRelease");
    EXPECT_EQ(specs[3].artifactBaseName, "MyApp_1.2_7_paidDevDebug");

    form->reportQueued(specs.size());
    EXPECT_EQ(form->state().notice, qs("작업 4개를 대기열에 추가했습니다."));
}

TEST_F(APKFormTest, ARefusedBuildShowsItsProblemAndPointsAtTheField) {
    auto form = readyForm();
    form->setOption(&APKFormState::selectedJavaHome, QStringLiteral("/jvm/gone"));
    EXPECT_TRUE(form->prepareBuild().isEmpty());
    EXPECT_EQ(form->state().notice, qs("사용할 JDK 를 선택하세요."));
    EXPECT_EQ(form->toastMessage(), qs("사용할 JDK 를 선택하세요."));
    EXPECT_EQ(form->focusTarget(), FormFocusTarget::jdk);
}

// ---- the JDK choice ---------------------------------------------------------------------------------

TEST_F(APKFormTest, TheProjectsJDKHintChoosesTheJDK) {
    ProjectFixture jdks;
    jdks.mkdir(QStringLiteral("real/17"));
    const QString real17 = jdks.path(QStringLiteral("real/17"));
    const QString link = jdks.path(QStringLiteral("link17"));
    ASSERT_TRUE(QFile::link(real17, link));
    const InstalledJVM installed17{real17, 17, QStringLiteral("17.0.9"), QStringLiteral("Temurin")};
    const InstalledJVM other11{jdks.path(QStringLiteral("other/11")), 11, QStringLiteral("11.0.2"), QStringLiteral("Zulu")};

    struct Case {
        const char *name;
        std::function<void(AndroidProjectInspector::JVMHint &)> hint;
        QString expectedHome;
        int listSize;
        std::optional<QString> notice;
    };
    const QList<Case> cases{
        {"compile target 17", [](auto &h) { h.compileTarget = 17; }, real17, 2, std::nullopt},
        {"Gradle Java home through a link", [&](auto &h) { h.javaHome = link; }, real17, 2, std::nullopt},
        {"Gradle Java home not listed", [&](auto &h) { h.javaHome = other11.home; }, other11.home, 3, std::nullopt},
        {"Gradle Java home without a JDK",
         [&](auto &h) { h.javaHome = jdks.path(QStringLiteral("empty")); },
         formJdk21.home, 2, qs("org.gradle.java.home 경로에 JDK 가 없습니다: ") + jdks.path(QStringLiteral("empty"))},
        {"required 11 missing",
         [](auto &h) { h.requiredMajor = 11; },
         formJdk21.home, 2, qs("프로젝트가 요구하는 JDK 11 이 설치돼 있지 않아 대체 JDK 를 골랐습니다.")},
        {"Gradle supports up to 16",
         [](auto &h) {
             h.gradleVersion = QStringLiteral("7.0");
             h.gradleMaxJDK = 16;
             h.requiredMajor = 21;
         },
         formJdk21.home, 2, qs("Gradle 7.0 은 JDK 16 까지 지원합니다. 선택한 JDK 21 에서는 실패할 수 있습니다.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            QMutexLocker guard(&fakes->lock);
            fakes->jvms = {formJdk21, installed17};
            fakes->probes = {{other11.home, other11}, {real17, installed17}};
        }
        ModuleInfo module = plainModule();
        c.hint(module.jvmHint);
        defaults().remove(QStringLiteral("Dovenrik.android.javaHome"));
        auto form = readyForm(module);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form); }));
        EXPECT_EQ(form->state().selectedJavaHome, c.expectedHome);
        EXPECT_EQ(form->state().installedJVMs.size(), c.listSize);
        EXPECT_EQ(form->jdkCompatibilityNotice(), c.notice);
        form.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
}

TEST_F(APKFormTest, WithoutHintsAJDKNoLongerInstalledGivesWayToThePreferredOne) {
    defaults().setString(QStringLiteral("Dovenrik.android.javaHome"), QStringLiteral("/jvm/removed"));
    auto form = readyForm();
    EXPECT_EQ(form->state().selectedJavaHome, formJdk21.home);
    EXPECT_EQ(form->projectJavaHome(), "");
    defaults().setString(QStringLiteral("Dovenrik.android.javaHome"), formJdk17.home);
    auto kept = readyForm();
    EXPECT_EQ(kept->state().selectedJavaHome, formJdk17.home) << "an installed choice stays";
}

TEST_F(APKFormTest, TheSDKNoticeNamesWhereTheSDKCameFrom) {
    auto form = readyForm();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->state().sdk.exists; }));
    EXPECT_EQ(form->sdkNotice(), qs("local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (ANDROID_HOME)."));
    form.reset();
    defaults().remove(QStringLiteral("Dovenrik.android.projectFolder"));
    auto empty = makeForm();
    EXPECT_EQ(empty->sdkNotice(), std::nullopt) << "no project, no notice";
}

// ---- output names -----------------------------------------------------------------------------------

TEST_F(APKFormTest, PreviewNamesFollowTheVariantsAndTheSwitches) {
    auto form = readyForm(flavoredModule());
    EXPECT_EQ(form->previewBaseNames(), QStringList{"MyApp_1.2_7"});
    // The note is a text of its own beside the name, so each language words it.
    const QString whenPresent = qs("(있을 때)");
    EXPECT_EQ(form->outputFileLines(),
              (QList<OutputPreviewItem>{{"MyApp_1.2_7.apk", {}},
                                        {"MyApp_1.2_7.mapping.txt", whenPresent},
                                        {"MyApp_1.2_7.native-debug-symbols.zip", whenPresent},
                                        {"MyApp_1.2_7.inspection.json", {}}}));
    EXPECT_EQ(form->outputNote(), std::nullopt);

    form->toggleFlavor(QStringLiteral("paid"), QStringLiteral("tier"), false);
    form->toggleFlavor(QStringLiteral("prod"), QStringLiteral("env"), false);
    form->toggleBuildType(QStringLiteral("debug"), false);
    // Eight variants in one folder: three names and the rest counted.
    const QList<OutputPreviewGroup> groups = form->outputPreviewGroups();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].title, "Acme_1.2");
    EXPECT_EQ(groups[0].items, OutputPreviewGroup::always({"MyApp_1.2_7_freeDevRelease.apk", "MyApp_1.2_7_freeDevDebug.apk",
                                                          "MyApp_1.2_7_freeProdRelease.apk", qs("… 외 5개")}));
    EXPECT_EQ(form->outputNote(),
              qs("변형 8개 · 파일 이름 끝에 _<변형> 이 붙습니다. 변형마다 같은 이름의 .inspection.json · .mapping.txt · "
                 ".native-debug-symbols.zip(있을 때) 도 함께 생깁니다."));
    // Inside the sentence the names are a list of the language shown, not a label's parts.
    const struct {
        const char *catalogue;
        const char *names;
    } joined[] = {{"dovenrik_en", ".inspection.json, .mapping.txt and .native-debug-symbols.zip (if any)"},
                  {"dovenrik_es", ".inspection.json, .mapping.txt y .native-debug-symbols.zip (si existen)"},
                  {"dovenrik_zh_Hans", ".inspection.json、.mapping.txt 和 .native-debug-symbols.zip（如有）"}};
    for (const auto &language : joined) {
        const ScopedCatalogue shown(language.catalogue);
        ASSERT_TRUE(shown.holds(language.catalogue));
        EXPECT_TRUE(form->outputNote().value_or(QString()).contains(QString::fromUtf8(language.names)))
            << language.catalogue << ": " << form->outputNote().value_or(QString()).toStdString();
    }

    form->setOption(&APKFormState::product, APKBuildProduct::aab);
    PlayPublishConfig play = form->state().play;
    play.enabled = true;
    play.track = QStringLiteral("  ");
    form->googlePlay().setPlay(play);
    EXPECT_TRUE(form->outputNote()->endsWith(qs("\n빌드 뒤 Google Play 에 업로드합니다 (트랙 미지정).")));
}

TEST_F(APKFormTest, AFlavourWithItsOwnAppNameGetsAFolderOfItsOwn) {
    ModuleInfo module = flavoredModule();
    VariantConfig paid;
    paid.resValues.insert(QStringLiteral("app_name"), QStringLiteral("Acme Pro"));
    module.variantCatalog.productFlavors.insert(QStringLiteral("paid"), paid);
    module.appName = QStringLiteral("@string/app_name");
    module.variantCatalog.strings.insert(QStringLiteral("app_name"), QStringLiteral("Acme"));
    auto form = readyForm(module);
    form->toggleFlavor(QStringLiteral("paid"), QStringLiteral("tier"), false);
    const auto groups = form->outputFolderGroups();
    ASSERT_EQ(groups.size(), 2) << form->state().projectDisplayName.toStdString();
    EXPECT_EQ(groups[0].first, "Acme_1.2");
    EXPECT_EQ(groups[1].first, "Acme_Pro_1.2");
    EXPECT_TRUE(form->outputNote()->endsWith(qs(" 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.")));
}

TEST(APKFormHelpers, BuildOrderVariantNamesAndRollout) {
    EXPECT_EQ(APKFormNames::orderedBuildTypes({"debug", "staging", "release"}, {"debug", "staging", "release"}),
              (QStringList{"release", "debug", "staging"}));
    EXPECT_TRUE(APKFormNames::orderedBuildTypes({"Release"}, {"release", "debug"}).isEmpty());
    EXPECT_EQ(APKFormNames::gradleVariantName({}, "debug"), "debug");
    EXPECT_EQ(APKFormNames::gradleVariantName({"demo"}, "debug"), "demoDebug");
    EXPECT_EQ(APKFormNames::gradleVariantName({"demo"}, ""), "demo");
    EXPECT_EQ(APKFormNames::gradleVariantName({"free", "arm"}, "release"), "freeArmRelease");
    EXPECT_FALSE(APKFormNames::everyDimensionHasSelection({"tier", "abi"}, {{"abi", {"arm"}}}, {{"abi", {}}}));
    EXPECT_TRUE(APKFormNames::everyDimensionHasSelection({"tier", "abi"}, {{"abi", {}}}, {}));
    EXPECT_EQ(APKFormState::bundletoolJarForJob(" /b.jar ", "  "), "/b.jar");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<QPair<double, const char *>> rollout{{0.1, "사용자 10%"}, {0.125, "사용자 12.5%"}, {0.0005, "사용자 0.1%"},
                                                     {0.0004, "사용자 0%"}, {1, "사용자 100%"},     {0, "사용자 0%"},
                                                     {1.5, "사용자 —"},     {-0.2, "사용자 —"},     {nan, "사용자 —"}};
    for (const auto &[fraction, text] : rollout)
        EXPECT_EQ(APKFormPlay::rolloutPercentText(fraction), qs(text)) << fraction;

    EXPECT_EQ(APKFormPlay::playTrackLoadErrorText(CancellationError()), qs("트랙 목록 불러오기를 취소했습니다."));
    EXPECT_EQ(APKFormPlay::playTrackLoadErrorText(PlayAPIError::cancelled()), qs("트랙 목록 불러오기를 취소했습니다."));
    EXPECT_EQ(APKFormPlay::playTrackLoadErrorText(
                  WebRequest::WebError(WebRequest::WebError::Kind::cancelled, QNetworkReply::OperationCanceledError, QString())),
              qs("트랙 목록 불러오기를 취소했습니다."));
    const WebRequest::WebError timeout(WebRequest::WebError::Kind::timedOut, QNetworkReply::TimeoutError, QStringLiteral("timed out"));
    EXPECT_EQ(APKFormPlay::playTrackLoadErrorText(timeout), qs("네트워크 오류: ") + DovenrikError::describe(timeout));
    // The network layer's words follow the prefix once.
    const WebRequest::WebError closed(WebRequest::WebError::Kind::transport, QNetworkReply::RemoteHostClosedError,
                                      QStringLiteral("Connection closed"));
    EXPECT_EQ(APKFormPlay::playTrackLoadErrorText(closed), qs("네트워크 오류: Connection closed"));
    const PlayAPIError notFound = PlayAPIError::trackNotFound({QStringLiteral("qa")});
    EXPECT_EQ(APKFormPlay::playTrackLoadErrorText(notFound), DovenrikError::describe(notFound));
}

// ---- git --------------------------------------------------------------------------------------------

TEST_F(APKFormTest, RepositoryPathsAddTheRootAsReachedThroughALink) {
    ProjectFixture tree;
    tree.mkdir(QStringLiteral("work/app/android"));
    tree.mkdir(QStringLiteral("me"));
    tree.mkdir(QStringLiteral("elsewhere"));
    const QString real = QFileInfo(tree.path(QStringLiteral("work/app"))).canonicalFilePath();
    ASSERT_TRUE(QFile::link(real, tree.path(QStringLiteral("me/link"))));
    struct Case {
        QString project;
        QString root;
        QStringList expected;
    };
    const QList<Case> cases{
        {real + QStringLiteral("/android"), real, {real}},
        {tree.path(QStringLiteral("me/link/android")), real, {real, tree.path(QStringLiteral("me/link"))}},
        {tree.path(QStringLiteral("elsewhere")), real, {real}},
        {tree.path(QStringLiteral("me/link/android")), QString(), {}},
        {QString(), real, {real}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormGitBar::repositoryPaths(c.project, c.root), c.expected) << c.project.toStdString();
}

TEST(APKFormGit, JobsOfTheSameRepositoryBlockABranchSwitch) {
    auto job = [](IPAJobStatus status, const QString &folder, bool android = true) {
        APKFormController::QueueJob j;
        j.isAndroid = android;
        j.status = status;
        j.projectPath = folder;
        j.folder = folder;
        j.displayTitle = QStringLiteral("android · app");
        return j;
    };
    const QStringList repo{QStringLiteral("/work/app")};
    struct Case {
        QString folder;
        bool shares;
    };
    for (const Case &c : {Case{"/work/app/android/", true}, Case{"/work", true}, Case{"/work/application", false},
                          Case{"", false}})
        EXPECT_EQ(APKGitGuard::jobSharesRepository(job(IPAJobStatus::queued, c.folder), QString(), repo), c.shares)
            << c.folder.toStdString();
    APKFormController::QueueJob noFolder = job(IPAJobStatus::queued, QString());
    noFolder.projectPath = QStringLiteral("/g/root");
    EXPECT_TRUE(APKGitGuard::jobSharesRepository(noFolder, QStringLiteral("/g/root"), repo));

    const auto queued = job(IPAJobStatus::queued, QStringLiteral("/work/app/a"));
    auto running = job(IPAJobStatus::running, QStringLiteral("/work/app/b"));
    running.displayTitle = QStringLiteral("b · app");
    const auto done = job(IPAJobStatus::succeeded, QStringLiteral("/work/app"));
    const auto found = APKGitGuard::findConflictingJob({done, queued, running}, repo, QString());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->displayTitle, "b · app") << "a running job is named before an earlier queued one";
    EXPECT_EQ(APKGitGuard::gitSwitchBlockedMessage(*found),
              qs("같은 Git 저장소의 작업(Android b · app)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요."));
    EXPECT_TRUE(APKGitGuard::gitSwitchBlockedMessage(queued).contains(qs("이 대기 중이라")));
    EXPECT_FALSE(APKGitGuard::findConflictingJob({done, job(IPAJobStatus::failed, "/work/app"),
                                                        job(IPAJobStatus::cancelled, "/work/app")},
                                                       repo, QString()));
}

TEST_F(APKFormTest, ABranchSwitchChecksOutReloadsAndHoldsTheQueueMeanwhile) {
    fakes->realGit = true;
    const QString repo = path(QStringLiteral("Repo"));
    QDir().mkpath(repo);
    git(repo, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")});
    TestSupport::writeFile(repo + QStringLiteral("/settings.gradle"), "include ':app'\n");
    git(repo, {QStringLiteral("add"), QStringLiteral("-A")});
    git(repo, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("first")});
    git(repo, {QStringLiteral("branch"), QStringLiteral("feature")});
    const QString canonical = QFileInfo(repo).canonicalFilePath();
    addProject(canonical);
    auto form = makeForm();
    form->chooseProjectFolder(canonical);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle(*form) && form->git().isRepository; }));
    EXPECT_EQ(form->git().branch, "main");
    EXPECT_EQ(form->gitProvider().repositoryPaths(), QStringList{canonical});

    // A running build of this repository refuses the switch.
    APKFormController::QueueJob running;
    running.isAndroid = true;
    running.status = IPAJobStatus::running;
    running.projectPath = running.folder = canonical;
    running.displayTitle = QStringLiteral("Repo · app");
    bool busy = true;
    form->setQueueJobs([&] { return busy ? QList<APKFormController::QueueJob>{running} : QList<APKFormController::QueueJob>{}; });
    form->switchBranch(QStringLiteral("feature"));
    EXPECT_TRUE(form->state().notice.contains(qs("빌드 중이라 브랜치를 바꾸지 않았습니다")));
    EXPECT_EQ(git(repo, {QStringLiteral("branch"), QStringLiteral("--show-current")}), "main");

    busy = false;
    form->switchBranch(QStringLiteral("  "));
    form->switchBranch(QStringLiteral("main"));
    EXPECT_FALSE(form->state().isSwitchingGitBranch) << "blank and current names do nothing";
    const quint64 loads = form->loadProjectGeneration();
    form->switchBranch(QStringLiteral(" feature "));
    EXPECT_TRUE(form->state().isSwitchingGitBranch);
    EXPECT_FALSE(form->state().canEnqueue());
    EXPECT_EQ(form->state().validationMessage(), qs("브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요."));
    EXPECT_EQ(form->firstMissingField(), FormFocusTarget::project);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->state().isSwitchingGitBranch && idle(*form); }, 30000));
    EXPECT_EQ(form->state().notice, qs("브랜치를 feature 로 바꿨습니다.")) << "the reload keeps the notice";
    EXPECT_EQ(form->git().branch, "feature");
    EXPECT_FALSE(form->git().isSwitching);
    EXPECT_EQ(form->loadProjectGeneration(), loads + 1);

    form->switchBranch(QStringLiteral("no-such-branch"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->state().isSwitchingGitBranch && idle(*form); }, 30000));
    EXPECT_TRUE(form->state().notice.startsWith(qs("브랜치를 바꾸지 못했습니다. "))) << form->state().notice.toStdString();
    EXPECT_EQ(form->git().branch, "feature");
}

// ---- Play -------------------------------------------------------------------------------------------

TEST_F(APKFormTest, AVaultKeyConfigurationCanBeQueued) {
    const KeyVaultEntry google = googleServiceAccount();
    KeyVaultEntry apple;
    apple.id = QStringLiteral("apple.ABC");
    fakes->vault = {apple, google};
    auto form = readyForm();
    EXPECT_EQ(form->googlePlay().googleServiceAccountEntries().size(), 1);
    form->setOption(&APKFormState::product, APKBuildProduct::aab);
    form->googlePlay().useServiceAccountEntry(google.id);
    PlayPublishConfig play = form->state().play;
    play.enabled = true;
    form->googlePlay().setPlay(play);
    EXPECT_EQ(form->state().playSettingsProblem(), std::nullopt);
    const QList<APKJobSpec> specs = form->makeJobSpecs();
    ASSERT_EQ(specs.size(), 1) << form->state().validationMessage().toStdString();
    EXPECT_TRUE(specs[0].play.enabled);
    EXPECT_EQ(specs[0].play.serviceAccountEntryID, google.id);

    form->googlePlay().useServiceAccountEntry(apple.id);
    EXPECT_EQ(form->state().playSettingsProblem(), qs("선택한 키가 보관함에 없습니다. 다시 고르세요."));
    EXPECT_EQ(form->googlePlay().playSettingsIssue(), APKFormPlay::PlayField::serviceAccount);
    form->googlePlay().clearServiceAccount();
    EXPECT_TRUE(form->state().play.serviceAccountEntryID.isEmpty() && form->state().play.serviceAccountPath.isEmpty());
    EXPECT_EQ(PlayPublishSettings::load(defaults()).serviceAccountEntryID, "") << "the cleared key was saved";
}

TEST_F(APKFormTest, AVaultKeyWithoutAPackageNamePointsAtThePackageNameField) {
    const KeyVaultEntry google = googleServiceAccount();
    fakes->vault = {google};
    ModuleInfo noApplicationId = plainModule();
    noApplicationId.applicationId.clear();
    auto form = readyForm(noApplicationId);
    form->setOption(&APKFormState::product, APKBuildProduct::aab);
    form->googlePlay().useServiceAccountEntry(google.id);
    PlayPublishConfig play = form->state().play;
    play.enabled = true;
    play.packageName.clear();
    form->googlePlay().setPlay(play);
    EXPECT_EQ(form->state().playSettingsProblem(), qs("Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)"));
    EXPECT_EQ(form->googlePlay().playSettingsIssue(), APKFormPlay::PlayField::packageName);

    // With a package name typed, a rollout out of range is the release settings' problem.
    play = form->state().play;
    play.packageName = QStringLiteral("com.acme.app");
    play.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(1.5);
    form->googlePlay().setPlay(play);
    EXPECT_EQ(form->googlePlay().playSettingsIssue(), APKFormPlay::PlayField::rollout);
}

TEST_F(APKFormTest, TheKeyFileIsCheckedAgainOnlyWhenItsPathOrTheSwitchChanges) {
    ProjectFixture keys;
    keys.write(QStringLiteral("key.json"), "{}");
    auto form = readyForm();
    auto checks = [&] {
        QThreadPool::globalInstance()->waitForDone();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QMutexLocker guard(&fakes->lock);
        return fakes->keyChecks;
    };
    const int start = checks();
    form->googlePlay().useChosenServiceAccountFile(keys.path(QStringLiteral("key.json")));
    EXPECT_EQ(checks(), start + 1);
    EXPECT_EQ(form->googlePlay().playServiceAccountNote(), KeyVault::message(KeyVault::Reason::notServiceAccount));
    // The same file again: the path is unchanged, so the check is started explicitly, once.
    form->googlePlay().useChosenServiceAccountFile(keys.path(QStringLiteral("key.json")));
    EXPECT_EQ(checks(), start + 2);
    PlayPublishConfig play = form->state().play;
    play.serviceAccountPath += QStringLiteral(" ");
    form->googlePlay().setPlay(play);
    EXPECT_EQ(checks(), start + 2) << "a trailing blank is no new path";
    play.enabled = true;
    form->googlePlay().setPlay(play);
    EXPECT_EQ(checks(), start + 3) << "switching the upload on checks the key";
    ASSERT_TRUE(form->googlePlay().playServiceAccountCheck());
    EXPECT_EQ(form->googlePlay().playServiceAccountCheck()->problem, std::nullopt);

    form->googlePlay().useChosenServiceAccountFile(QString());
    EXPECT_EQ(checks(), start + 3) << "a cancelled dialog changes nothing";
}

TEST_F(APKFormTest, ATrackListOfAnOutdatedSourceIsAbandoned) {
    const KeyVaultEntry google = googleServiceAccount();
    fakes->vault = {google};
    auto form = readyForm();
    form->setOption(&APKFormState::product, APKBuildProduct::aab);
    PlayPublishConfig play = form->state().play;
    play.enabled = true;
    play.serviceAccountEntryID = google.id;
    form->googlePlay().setPlay(play);
    EXPECT_EQ(form->googlePlay().effectivePlayPackageName().packageName, "com.acme.app");

    form->googlePlay().loadPlayTracks();
    ASSERT_EQ(trackCalls.size(), 1);
    EXPECT_TRUE(form->googlePlay().isLoadingPlayTracksForCurrentSource());
    form->googlePlay().loadPlayTracks();
    EXPECT_EQ(trackCalls.size(), 1) << "a load for the same key and package is not started twice";
    // Another release name keeps the load; another package abandons it.
    play.releaseName = QStringLiteral("r1");
    form->googlePlay().setPlay(play);
    EXPECT_TRUE(form->googlePlay().isLoadingPlayTracks());
    play.packageName = QStringLiteral("com.acme.other");
    form->googlePlay().setPlay(play);
    EXPECT_FALSE(form->googlePlay().isLoadingPlayTracks());
    trackCalls[0]->names = QStringList{QStringLiteral("stale")};
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(form->googlePlay().playTrackNames().isEmpty()) << "the late result was dropped";

    form->googlePlay().loadPlayTracks();
    ASSERT_EQ(trackCalls.size(), 2);
    EXPECT_EQ(trackCalls[1]->package, "com.acme.other");
    trackCalls[1]->names = QStringList{};
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->googlePlay().isLoadingPlayTracks(); }));
    EXPECT_EQ(form->googlePlay().playTrackSourceSummary(),
              (QPair<QString, bool>(qs("트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱)."), false)));

    form->googlePlay().loadPlayTracks();
    ASSERT_EQ(trackCalls.size(), 3);
    form->googlePlay().cancelPlayTrackLoading(true);
    EXPECT_EQ(form->googlePlay().playTrackSourceSummary(), (QPair<QString, bool>(qs("트랙 목록 불러오기를 취소했습니다."), false)));

    // Two vault keys never share a list.
    trackCalls.clear();
    form->googlePlay().loadPlayTracks();
    ASSERT_EQ(trackCalls.size(), 1);
    trackCalls[0]->names = QStringList{QStringLiteral("internal")};
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->googlePlay().isLoadingPlayTracks(); }));
    EXPECT_EQ(form->googlePlay().playTrackOptions(), QStringList{"internal"});
    play.serviceAccountEntryID = QStringLiteral("google.other@acme.iam.gserviceaccount.com");
    form->googlePlay().setPlay(play);
    EXPECT_TRUE(form->googlePlay().playTrackOptions().isEmpty());
}

TEST_F(APKFormTest, UploadWarningsNameWhatPlayWillRefuse) {
    auto form = readyForm(flavoredModule());
    form->setOption(&APKFormState::product, APKBuildProduct::aab);
    PlayPublishConfig play = form->state().play;
    play.enabled = true;
    play.uploadMapping = true;
    form->googlePlay().setPlay(play);
    form->setOption(&APKFormState::keepDebugArtifacts, true);
    EXPECT_TRUE(form->googlePlay().playUploadWarnings().isEmpty()) << "one release variant, mapping kept";

    form->toggleFlavor(QStringLiteral("paid"), QStringLiteral("tier"), false);
    form->toggleBuildType(QStringLiteral("debug"), false);
    form->setOption(&APKFormState::keepDebugArtifacts, false);
    using Level = APKFormPlay::PlayNotice::Level;
    const QList<APKFormPlay::PlayNotice> notices = form->googlePlay().playUploadWarnings();
    ASSERT_EQ(notices.size(), 4);
    EXPECT_EQ(notices[0], (APKFormPlay::PlayNotice{Level::info, qs("선택한 변형 4개를 각각 업로드합니다 (대기열 순서대로).")}));
    EXPECT_EQ(notices[1].level, Level::error);
    EXPECT_TRUE(notices[1].text.contains(qs("(com.acme.app ← freeDevRelease · paidDevRelease)"))) << notices[1].text.toStdString();
    EXPECT_TRUE(notices[2].text.startsWith(qs("debug 빌드는 debuggable")));
    EXPECT_EQ(notices[3].level, Level::warning);

    form->setVersionCode(QString());
    EXPECT_FALSE(form->googlePlay().duplicateVersionCodeNotice());

    APKFormController::QueueJob job;
    job.isAndroid = true;
    job.status = IPAJobStatus::queued;
    APKJobSpec spec;
    spec.product = APKBuildProduct::aab;
    spec.play.enabled = true;
    spec.play.packageName = QStringLiteral("com.acme.app ");
    spec.applicationId = QStringLiteral("com.acme.id");
    job.apk = spec;
    EXPECT_FALSE(APKFormPlay::playEditHolderJob({job})) << "a queued job holds no edit";
    job.status = IPAJobStatus::running;
    job.isPlayUploadPhase = true;
    ASSERT_TRUE(APKFormPlay::playEditHolderJob({job}));
    EXPECT_EQ(APKFormPlay::playEditBusyMessage(job),
              qs("Play 업로드(com.acme.app)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다."));
    job.apk->play.packageName.clear();
    EXPECT_TRUE(APKFormPlay::playEditBusyMessage(job)->contains(QStringLiteral("com.acme.id")));
    job.apk->product = APKBuildProduct::apk;
    EXPECT_FALSE(APKFormPlay::playEditHolderJob({job})) << "an APK job never holds the session";
}

// ---- bundletool -------------------------------------------------------------------------------------

TEST_F(APKFormTest, AJarTheToolsTabPushesWinsOverALateLookup) {
    {
        QMutexLocker guard(&fakes->lock);
        fakes->jar = QStringLiteral("/tools/managed.jar");
        fakes->jarGate = std::make_shared<QSemaphore>(0);
    }
    auto form = makeForm();
    form->applyBundletoolJar(QStringLiteral("/custom.jar"), QStringLiteral("/custom.jar"));
    const qint64 generation = form->bundletoolGeneration();
    form->applyBundletoolJar(QStringLiteral("/custom.jar"), QStringLiteral("/custom.jar"));
    EXPECT_EQ(form->bundletoolGeneration(), generation + 1) << "the same pair still bumps the generation";
    fakes->jarGate->release(10);
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(form->state().resolvedBundletoolJarPath, "/custom.jar");
}

TEST_F(APKFormTest, PlaySettingsChangedByThePlayWindowReachTheFormAndStay) {
    auto form = readyForm();
    PlayPublishStore window(defaults());
    window.update([](PlayPublishConfig &config) { config.track = QStringLiteral("closed-a"); });
    EXPECT_EQ(form->state().play.track, qs("closed-a"));

    // The form's next change is made on the settings as they are now, not on an older copy.
    PlayPublishConfig play = form->state().play;
    play.releaseNotesLanguage = QStringLiteral("ja-JP");
    form->googlePlay().setPlay(play);
    EXPECT_EQ(window.config().track, qs("closed-a"));
    EXPECT_EQ(window.config().releaseNotesLanguage, qs("ja-JP"));
}
