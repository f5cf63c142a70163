#include "credentials/KeyVaultBackend.h"

#include "platform/Keychain.h"

KeyVaultBackend::Lookup SystemKeychainVaultBackend::lookUp(const QString &account) {
    const Keychain::ReadResult result = Keychain::read(m_serviceName, account);
    if (result.outcome.ok())
        return Lookup::found(result.data);
    if (result.outcome.status == Keychain::Status::itemNotFound)
        return Lookup::notFound();
    KeychainErrorLog::record(result.outcome.code);
    return Lookup::unanswered(Keychain::describe(result.outcome));
}

bool SystemKeychainVaultBackend::store(const QByteArray &bytes, const QString &account) {
    return !storeExplained(bytes, account).has_value();
}

std::optional<QString> SystemKeychainVaultBackend::storeExplained(const QByteArray &bytes, const QString &account) {
    const Keychain::Outcome outcome = Keychain::write(m_serviceName, account, bytes);
    if (outcome.ok())
        return std::nullopt;
    KeychainErrorLog::record(outcome.code);
    return Keychain::describe(outcome);
}

bool SystemKeychainVaultBackend::remove(const QString &account) {
    const Keychain::Outcome outcome = Keychain::remove(m_serviceName, account);
    if (!outcome.ok())
        KeychainErrorLog::record(outcome.code);
    return outcome.ok();
}

namespace KeychainErrorLog {
namespace {
std::mutex &lock() {
    static std::mutex mutex;
    return mutex;
}
QList<int> &list() {
    static QList<int> statuses;
    return statuses;
}
} // namespace

void record(int status) {
    if (status == 0)
        return;
    std::lock_guard guard(lock());
    list().append(status);
    while (list().size() > capacity)
        list().removeFirst();
}

QList<int> statuses() {
    std::lock_guard guard(lock());
    return list();
}

void clear() {
    std::lock_guard guard(lock());
    list().clear();
}
} // namespace KeychainErrorLog

KeyVaultBackend::Lookup InMemoryKeyVaultBackend::lookUp(const QString &account) {
    std::lock_guard guard(m_lock);
    if (m_failReads)
        return Lookup::unanswered(m_readRefusal);
    if (!m_items.contains(account))
        return Lookup::notFound();
    return Lookup::found(m_items.value(account));
}

bool InMemoryKeyVaultBackend::store(const QByteArray &bytes, const QString &account) {
    std::lock_guard guard(m_lock);
    ++m_storeCalls;
    if (!m_failStores)
        m_items.insert(account, bytes);
    return !m_failStores;
}

std::optional<QString> InMemoryKeyVaultBackend::storeExplained(const QByteArray &bytes, const QString &account) {
    if (store(bytes, account))
        return std::nullopt;
    std::lock_guard guard(m_lock);
    return m_storeRefusal;
}

bool InMemoryKeyVaultBackend::remove(const QString &account) {
    std::lock_guard guard(m_lock);
    ++m_removeCalls;
    m_items.remove(account);
    return true;
}

void InMemoryKeyVaultBackend::setFailStores(bool fail, const QString &refusal) {
    std::lock_guard guard(m_lock);
    m_failStores = fail;
    m_storeRefusal = refusal;
}
void InMemoryKeyVaultBackend::setFailReads(bool fail, const QString &why) {
    std::lock_guard guard(m_lock);
    m_failReads = fail;
    m_readRefusal = why;
}
int InMemoryKeyVaultBackend::storeCalls() const {
    std::lock_guard guard(m_lock);
    return m_storeCalls;
}
int InMemoryKeyVaultBackend::removeCalls() const {
    std::lock_guard guard(m_lock);
    return m_removeCalls;
}
QHash<QString, QByteArray> InMemoryKeyVaultBackend::items() const {
    std::lock_guard guard(m_lock);
    return m_items;
}

namespace KeyVault {
std::shared_ptr<KeyVaultBackend> sharedBackendPointer() {
    static const std::shared_ptr<KeyVaultBackend> backend = std::make_shared<SystemKeychainVaultBackend>(keychainService);
    return backend;
}
KeyVaultBackend &sharedBackend() { return *sharedBackendPointer(); }
} // namespace KeyVault
