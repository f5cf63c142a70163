#include "platform/Keychain.h"

#include "base/StoredText.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <qt6keychain/keychain.h>

#ifndef Q_OS_MACOS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#endif

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace Keychain {
namespace {

std::atomic<long long> callTimeoutMs{60000};

// The one thread the keyring jobs run on. The jobs are asynchronous and deliver their results
// through this thread's event loop, so a caller on any thread (the GUI thread included) can
// block on the result without the reply having to pass through its own loop.
class Worker {
public:
    static Worker &instance() {
        static Worker *worker = new Worker; // never destroyed: its thread is stopped at exit
        return *worker;
    }

    QObject *context() const { return m_context; }

private:
    Worker() {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("keychain"));
        m_context = new QObject;
        m_context->moveToThread(m_thread);
        m_thread->start();
        qAddPostRoutine([] {
            Worker &w = instance();
            w.m_thread->quit();
            w.m_thread->wait(5000);
        });
    }

    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
};

static_assert(accessDeniedCode == QKeychain::AccessDenied);

Outcome outcomeOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError: return {Status::success, 0};
    case QKeychain::EntryNotFound: return {Status::itemNotFound, static_cast<int>(error)};
    default: return {Status::failure, static_cast<int>(error)};
    }
}

struct JobResult {
    Outcome outcome;
    QByteArray data;
};

// Starts the job made by makeJob on the worker thread and waits for it.
template <typename MakeJob>
JobResult runOnWorker(MakeJob makeJob) {
    auto promise = std::make_shared<std::promise<JobResult>>();
    std::future<JobResult> future = promise->get_future();
    if (!QCoreApplication::instance())
        return {{Status::failure, static_cast<int>(QKeychain::OtherError)}, {}};
    QMetaObject::invokeMethod(
        Worker::instance().context(),
        [makeJob, promise] {
            QKeychain::Job *job = makeJob();
            job->setAutoDelete(false);
            // A keyring the system does not offer is an error, never a reason to write the
            // secret into a plain settings file.
            job->setInsecureFallback(false);
            QObject::connect(job, &QKeychain::Job::finished, job, [promise](QKeychain::Job *done) {
                JobResult result{outcomeOf(done->error()), {}};
                if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done); read && result.outcome.ok())
                    result.data = read->binaryData();
                promise->set_value(result);
                done->deleteLater();
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (future.wait_for(std::chrono::milliseconds(callTimeoutMs.load())) != std::future_status::ready)
        return {{Status::failure, timedOutCode}, {}};
    return future.get();
}

#ifndef Q_OS_MACOS

const QString secretService = QStringLiteral("org.freedesktop.secrets");

// How long the Secret Service is asked about itself: it answers such questions at once.
constexpr int serviceQuestionMs = 5000;

// Whether the session offers a Secret Service at all: running, or started on the first call.
bool secretServiceOffered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (bus.interface()->isServiceRegistered(secretService))
        return true;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("ListActivatableNames"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, serviceQuestionMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toStringList().contains(secretService);
}

// Whether the Secret Service holds the account's item in a locked collection. Asked for such an
// item, the keyring library tries to unlock it, and when no prompt can show (or the user closes
// it) answers as if there were none; the service itself lists it apart. The attributes are the
// ones the library stores its items under.
bool lockedItemExists(const QString &service, const QString &account) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(secretService))
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(secretService, QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    static const QMetaType attributesType = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(attributesType);
    const QMap<QString, QString> attributes{{QStringLiteral("server"), service}, {QStringLiteral("user"), account}};
    call << QVariant::fromValue(attributes);
    const QDBusMessage reply = bus.call(call, QDBus::Block, serviceQuestionMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return false;
    return !qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).isEmpty();
}

// What the keyring library could not tell, asked of the Secret Service: an item "not found" in a
// locked collection is locked, and a failure where the session offers no Secret Service is its
// absence.
Outcome settledOnDesktop(Outcome outcome, const QString &service, const QString &account) {
    if (outcome.status == Status::itemNotFound && lockedItemExists(service, account))
        return {Status::failure, lockedCode};
    if (outcome.status == Status::failure && outcome.code != timedOutCode && !secretServiceOffered())
        return {Status::failure, static_cast<int>(QKeychain::NoBackendAvailable)};
    return outcome;
}

#else

Outcome settledOnDesktop(Outcome outcome, const QString &, const QString &) { return outcome; }

#endif

} // namespace

ReadResult read(const QString &service, const QString &account) {
    const JobResult result = runOnWorker([service, account] {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(account);
        return static_cast<QKeychain::Job *>(job);
    });
    return {settledOnDesktop(result.outcome, service, account), result.data};
}

Outcome write(const QString &service, const QString &account, const QByteArray &data) {
    return settledOnDesktop(runOnWorker([service, account, data] {
                                auto *job = new QKeychain::WritePasswordJob(service);
                                job->setKey(account);
                                job->setBinaryData(data);
                                return static_cast<QKeychain::Job *>(job);
                            }).outcome,
                            service, account);
}

Outcome remove(const QString &service, const QString &account) {
    // A body in a locked collection is still there: never a removal that found nothing to remove.
    Outcome outcome = settledOnDesktop(runOnWorker([service, account] {
                                           auto *job = new QKeychain::DeletePasswordJob(service);
                                           job->setKey(account);
                                           return static_cast<QKeychain::Job *>(job);
                                       }).outcome,
                                       service, account);
    if (outcome.status == Status::itemNotFound)
        outcome = {Status::success, 0};
    return outcome;
}

void setCallTimeout(std::chrono::milliseconds timeout) { callTimeoutMs = timeout.count(); }

} // namespace Keychain

namespace Keychain {

StoredText storedStoreName() {
#ifdef Q_OS_MACOS
    return StoredText::translated("Keychain", QT_TRANSLATE_NOOP("Keychain", "macOS 키체인"));
#else
    return StoredText::translated("Keychain", QT_TRANSLATE_NOOP("Keychain", "시스템 키링"));
#endif
}

QString storeName() {
    return storedStoreName().text();
}

QString shortName() {
#ifdef Q_OS_MACOS
    return QCoreApplication::translate("Keychain", "키체인");
#else
    return QCoreApplication::translate("Keychain", "키링");
#endif
}

QString describe(const Outcome &outcome) {
    const QString store = TextRules::withParticle(storeName(), TextRules::Particle::subject);
    QString reason;
    switch (outcome.code) {
    case timedOutCode: {
        // The seconds are counted before the call: lupdate loses its way in an expression as a count.
        const int seconds = int((callTimeoutMs.load() + 999) / 1000);
        //: %1 is the keyring with its particle: "시스템 키링이".
        reason = QCoreApplication::translate("Keychain", "%1 %n초 안에 답하지 않았습니다. 잠금 해제 창이 떠 있는지 확인하세요.",
                                             nullptr, seconds)
                     .arg(store);
        break;
    }
    case lockedCode:
        //: %1 is the keyring with its particle: "시스템 키링이".
        reason = QCoreApplication::translate("Keychain", "%1 잠겨 있습니다.").arg(store);
        break;
    case QKeychain::AccessDeniedByUser:
        reason = QCoreApplication::translate("Keychain", "%1 접근을 허락하지 않았습니다.").arg(shortName());
        break;
    case QKeychain::AccessDenied:
        //: %1 is the keyring with its particle: "시스템 키링이".
        reason = QCoreApplication::translate("Keychain", "%1 접근을 거부했습니다.").arg(store);
        break;
    case QKeychain::NoBackendAvailable:
        //: %1 is the keyring with its particle: "시스템 키링을".
        reason = QCoreApplication::translate("Keychain", "이 데스크톱에서 %1 찾지 못했습니다.")
                     .arg(TextRules::withParticle(storeName(), TextRules::Particle::object));
        break;
    default:
        //: %1 is the keyring, %2 the keyring library's error code.
        reason = QCoreApplication::translate("Keychain", "%1 오류 (코드 %2)").arg(storeName()).arg(outcome.code);
        break;
    }
    return reason;
}

} // namespace Keychain
