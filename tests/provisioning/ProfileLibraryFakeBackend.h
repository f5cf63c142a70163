#pragma once

#include "provisioning/IPASigningStore.h"

#include "base/DovenrikError.h"
#include "platform/Defaults.h"
#include "provisioning/ProfileLibraryController.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

// A gate a fake backend call waits at until the test opens it, so a test decides the order in
// which background work finishes.
class Latch {
public:
    void open() {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_opened.wakeAll();
    }
    void wait() {
        QMutexLocker lock(&m_mutex);
        m_arrived = true;
        while (!m_open)
            m_opened.wait(&m_mutex);
    }
    bool arrived() const {
        QMutexLocker lock(&m_mutex);
        return m_arrived;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_open = false;
    bool m_arrived = false;
};

// Profiles kept in memory, as the disk would hold them; calls may be held at latches.
struct FakeProfileStore {
    QMutex mutex;
    QList<IPAProvisioningProfile> installed;
    QHash<QString, ProvisioningProfileDetails> detailsByPath; // a missing path is unreadable
    QStringList calls;                                         // in the order they ran
    QHash<QString, std::shared_ptr<Latch>> latches;            // call name → gate
    QStringList failingDeletes;
    QHash<QString, IPAProvisioningProfile> addable; // path → the profile a file holds
    std::atomic<int> identityReads{0};
    QList<QList<CodeSignIdentity>> identityAnswers; // one per read, in order

    void record(const QString &call) {
        std::shared_ptr<Latch> latch;
        {
            QMutexLocker lock(&mutex);
            calls << call;
            latch = latches.value(call);
        }
        if (latch)
            latch->wait();
    }
    QStringList callList() {
        QMutexLocker lock(&mutex);
        return calls;
    }
    qsizetype callCount(const QString &prefix = {}) {
        QMutexLocker lock(&mutex);
        return std::count_if(calls.cbegin(), calls.cend(), [&](const QString &call) { return call.startsWith(prefix); });
    }
    QList<IPAProvisioningProfile> list() {
        QMutexLocker lock(&mutex);
        return installed;
    }
};

inline ProfileLibraryController::Backend fakeBackend(const std::shared_ptr<FakeProfileStore> &store) {
    ProfileLibraryController::Backend b;
    b.loadProfiles = [store] {
        store->record(QStringLiteral("load"));
        return store->list();
    };
    b.loadIdentities = [store] {
        const int read = store->identityReads++;
        store->record(QStringLiteral("identities%1").arg(read));
        QMutexLocker lock(&store->mutex);
        return store->identityAnswers.value(read);
    };
    b.readDetails = [store](const QString &path) -> std::optional<ProvisioningProfileDetails> {
        store->record(QStringLiteral("details:") + path);
        QMutexLocker lock(&store->mutex);
        const auto found = store->detailsByPath.constFind(path);
        return found == store->detailsByPath.cend() ? std::nullopt : std::optional(*found);
    };
    b.profileFiles = [](const QStringList &picked) {
        QStringList files;
        for (const QString &path : picked)
            if (!path.endsWith(QLatin1Char('/'))) // a "folder" of the fake holds nothing
                files << path;
        return files;
    };
    b.addFiles = [store](const QStringList &files) {
        store->record(QStringLiteral("add"));
        QMutexLocker lock(&store->mutex);
        QList<IPAProvisioningProfile> added;
        for (const QString &file : files) {
            if (!store->addable.contains(file))
                throw IPASigningStore::ProfileStoreError::unreadable(file); // as the real store refuses it
            const IPAProvisioningProfile p = store->addable.value(file);
            store->installed.removeIf([&](const IPAProvisioningProfile &q) { return q.uuid == p.uuid; });
            store->installed << p;
            added << p;
        }
        return added;
    };
    b.install = [store](const QByteArray &bytes, const QString &name) {
        store->record(QStringLiteral("install:") + name);
        QMutexLocker lock(&store->mutex);
        if (bytes.isEmpty()) throw IPASigningStore::ProfileStoreError::unreadable(name);
        IPAProvisioningProfile p;
        p.uuid = QString::fromLatin1(bytes);
        p.name = name;
        store->installed << p;
        return p;
    };
    b.deleteProfile = [store](const QString &uuid) {
        store->record(QStringLiteral("delete:") + uuid);
        QMutexLocker lock(&store->mutex);
        if (store->failingDeletes.contains(uuid))
            throw DovenrikError(QStringLiteral("프로파일을 찾지 못했습니다: ") + uuid);
        const qsizetype before = store->installed.size();
        store->installed.removeIf([&](const IPAProvisioningProfile &p) { return p.uuid == uuid; });
        return int(before - store->installed.size()) * 2; // two folders
    };
    return b;
}

// A controller over the fake store, with a fixed clock and manual timers.
namespace {

const QDateTime fixedNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

IPAProvisioningProfile libraryProfile(const QString &uuid, const QString &appID, const QString &teamID = QStringLiteral("ABCDE12345")) {
    IPAProvisioningProfile p;
    p.uuid = uuid;
    p.name = QStringLiteral("Profile ") + uuid;
    p.teamID = teamID;
    p.applicationIdentifier = appID.isEmpty() ? QString() : teamID + QLatin1Char('.') + appID;
    p.filePath = QStringLiteral("/profiles/") + uuid + QStringLiteral(".mobileprovision");
    p.deviceCount = 1;
    return p;
}

ProvisioningProfileDetails detailsOf(const IPAProvisioningProfile &p, const QStringList &devices = {}) {
    ProvisioningProfileDetails d;
    d.uuid = p.uuid;
    d.name = p.name;
    d.devices = devices;
    return d;
}

struct Library {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("settings.json"))};
    std::shared_ptr<FakeProfileStore> store = std::make_shared<FakeProfileStore>();
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    QStringList copied;
    // False: a machine without the security tool, as any but a Mac.
    bool canReadIdentities = true;
    std::unique_ptr<ProfileLibraryController> controller;

    void make() {
        ProfileLibraryController::Environment env;
        env.now = [] { return fixedNow; };
        env.elapsedMs = [] { return qint64(0); }; // batches are cut by size only
        env.timers = timers;
        env.copyText = [this](const QString &text) { copied << text; };
        ProfileLibraryController::Backend backend = fakeBackend(store);
        backend.canReadIdentities = [can = canReadIdentities] { return can; };
        controller = std::make_unique<ProfileLibraryController>(std::move(backend), defaults, nullptr, env);
    }
    ProfileLibraryController &operator*() { return *controller; }
    ProfileLibraryController *operator->() { return controller.get(); }
    void waitIdle() {
        ASSERT_TRUE(TestSupport::waitUntil([this] { return !controller->isLoading() && !controller->isLoadingDetails(); }));
    }
};

} // namespace
