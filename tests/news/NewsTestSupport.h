#pragma once

#include "news/NewsStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <QCoro/QCoroSignal>

#include <memory>
#include <stdexcept>

// Fakes shared by the news tests: documents built from a few fields, and a download the test
// holds open and ends when it likes.
namespace NewsTest {

inline QJsonObject notice(const QString &id, const QString &published, const QJsonArray &platforms = {}) {
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("published"), published},
                  {QStringLiteral("url"), QStringLiteral("https://example.com/") + id},
                  {QStringLiteral("title"), QJsonObject{{QStringLiteral("ko"), QStringLiteral("소식 ") + id}}}};
    if (!platforms.isEmpty())
        o.insert(QStringLiteral("platforms"), platforms);
    return o;
}

inline QJsonObject releaseNote(const QString &id, const QString &version, const QString &published) {
    QJsonObject o = notice(id, published, QJsonArray{QStringLiteral("dovenrik")});
    o.insert(QStringLiteral("version"), version);
    return o;
}

inline QByteArray document(const QJsonArray &items) {
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("items"), items}}).toJson();
}

// One pending download at a time: the store's fetch waits until the test answers it.
class HeldFetch : public QObject {
    Q_OBJECT
public:
    int calls = 0;
    QUrl lastURL;
    bool pending = false;

    NewsStore::Fetch function() {
        return [this](QUrl url) -> QCoro::Task<QByteArray> {
            ++calls;
            lastURL = url;
            pending = true;
            co_await qCoro(this, &HeldFetch::answered);
            pending = false;
            if (m_fail)
                throw std::runtime_error("offline");
            co_return m_bytes;
        };
    }
    void succeed(const QByteArray &bytes) {
        m_fail = false;
        m_bytes = bytes;
        emit answered();
    }
    void fail() {
        m_fail = true;
        emit answered();
    }

signals:
    void answered();

private:
    QByteArray m_bytes;
    bool m_fail = false;
};

// A clock the test sets.
struct FixedClock {
    std::shared_ptr<QDateTime> time = std::make_shared<QDateTime>(QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC));
    NewsStore::Clock function() const {
        return [time = time] { return *time; };
    }
};

} // namespace NewsTest
