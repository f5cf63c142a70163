#pragma once

#include "base/StoredText.h"

#include <QByteArray>
#include <QString>
#include <exception>

// Base of every error the program throws. message() is the Korean text the user reads;
// controllers catch this type and turn it into status text, a toast or a log line.
class DovenrikError : public std::exception {
public:
    explicit DovenrikError(QString message) : DovenrikError(StoredText(std::move(message))) {}
    // An error whose message is kept as what it says (a catalogue text and its arguments), so
    // that a record of it, read again later, is worded in the display language of that moment.
    explicit DovenrikError(StoredText message)
        : m_stored(std::move(message)), m_message(m_stored.text()), m_utf8(m_message.toUtf8()) {}

    const QString &message() const { return m_message; }
    const StoredText &storedMessage() const { return m_stored; }
    // What the user reads for any error: our own Korean message, else the library's text.
    static QString describe(const std::exception &error) {
        if (const auto *own = dynamic_cast<const DovenrikError *>(&error))
            return own->message();
        return QString::fromUtf8(error.what());
    }
    // describe() as it is kept in a record: our own message as what it says, else the library's
    // text verbatim; the outside text in either (a tool's output carried whole for its log) is
    // bounded, as a record holds a reason, not a log.
    static StoredText storedDescription(const std::exception &error) {
        if (const auto *own = dynamic_cast<const DovenrikError *>(&error))
            return own->storedMessage().bounded();
        return StoredText::outside(QString::fromUtf8(error.what()));
    }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    StoredText m_stored;
    QString m_message;
    QByteArray m_utf8;
};
