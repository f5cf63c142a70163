#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

// Where the bodies of vault keys are kept, by account (the entry's id), so the vault's
// operations do not depend on it. Implementations are shared by reference and thread-safe.
class KeyVaultBackend {
public:
    // What a read found. A keyring that does not answer (locked, refusing access, not running, or
    // silent past the wait) is told apart from one that holds nothing: a key it could not read
    // is not a lost key.
    struct Lookup {
        enum class Status { found, notFound, unanswered };
        Status status = Status::unanswered;
        QByteArray bytes; // found only, and may then be empty
        QString why;      // unanswered only: the keyring's reason in the user's words, empty when it gives none

        static Lookup found(QByteArray bytes) { return {Status::found, std::move(bytes), {}}; }
        static Lookup notFound() { return {Status::notFound, {}, {}}; }
        static Lookup unanswered(QString why) { return {Status::unanswered, {}, std::move(why)}; }
        bool operator==(const Lookup &) const = default;
    };

    virtual ~KeyVaultBackend() = default;
    virtual Lookup lookUp(const QString &account) = 0;
    // The stored bytes (possibly empty), or nullopt when there are none or they cannot be read.
    std::optional<QByteArray> read(const QString &account) {
        Lookup found = lookUp(account);
        if (found.status != Lookup::Status::found)
            return std::nullopt;
        return std::move(found.bytes);
    }
    // True when the bytes are stored under the account, replacing earlier ones.
    virtual bool store(const QByteArray &bytes, const QString &account) = 0;
    // The same store, with why it did not store when it did not, in the user's words (empty when
    // this keyring cannot tell); none when stored. A screen that reports a store says this.
    virtual std::optional<QString> storeExplained(const QByteArray &bytes, const QString &account) {
        if (store(bytes, account))
            return std::nullopt;
        return QString();
    }
    // True when nothing is left under the account.
    virtual bool remove(const QString &account) = 0;
};

// Bodies in the system keyring as generic passwords of one service. A keyring that is locked or
// refuses access is unanswered, with Keychain::describe's reason; its status goes to
// KeychainErrorLog as well.
class SystemKeychainVaultBackend : public KeyVaultBackend {
public:
    explicit SystemKeychainVaultBackend(QString serviceName) : m_serviceName(std::move(serviceName)) {}
    const QString &serviceName() const { return m_serviceName; }

    Lookup lookUp(const QString &account) override;
    bool store(const QByteArray &bytes, const QString &account) override;
    std::optional<QString> storeExplained(const QByteArray &bytes, const QString &account) override;
    bool remove(const QString &account) override;

private:
    QString m_serviceName;
};

// The last failing keyring statuses, kept in memory for diagnosis only.
namespace KeychainErrorLog {
inline constexpr int capacity = 20;
void record(int status); // 0 is ignored
QList<int> statuses();   // oldest first
void clear();
} // namespace KeychainErrorLog

// Bodies in memory, with switches that make stores or reads fail.
class InMemoryKeyVaultBackend : public KeyVaultBackend {
public:
    Lookup lookUp(const QString &account) override;
    bool store(const QByteArray &bytes, const QString &account) override;
    // A failed store (of this class's or a subclass's store) gives the refusal set with it.
    std::optional<QString> storeExplained(const QByteArray &bytes, const QString &account) override;
    bool remove(const QString &account) override;

    // refusal: what a failed store says, as a keyring's Keychain::describe would.
    void setFailStores(bool fail, const QString &refusal = {});
    // A failed read is unanswered with why, as a locked keyring's is.
    void setFailReads(bool fail, const QString &why = {});
    int storeCalls() const;
    int removeCalls() const;
    QHash<QString, QByteArray> items() const;

private:
    mutable std::mutex m_lock;
    QHash<QString, QByteArray> m_items;
    bool m_failStores = false;
    QString m_storeRefusal;
    bool m_failReads = false;
    QString m_readRefusal;
    int m_storeCalls = 0;
    int m_removeCalls = 0;
};

namespace KeyVault {
// The keyring service of every vault body.
inline const QString keychainService = QStringLiteral("com.morlenta.Dovenrik.keyvault");
// The one keyring backend every caller of the program hands to the vault; made on first use.
KeyVaultBackend &sharedBackend();
std::shared_ptr<KeyVaultBackend> sharedBackendPointer();
} // namespace KeyVault
