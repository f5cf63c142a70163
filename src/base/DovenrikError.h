#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of every error the program throws. message() is the Korean text the user reads;
// controllers catch this type and turn it into status text, a toast or a log line.
class DovenrikError : public std::exception {
public:
    explicit DovenrikError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const { return m_message; }
    // What the user reads for any error: our own Korean message, else the library's text.
    static QString describe(const std::exception &error) {
        if (const auto *own = dynamic_cast<const DovenrikError *>(&error))
            return own->message();
        return QString::fromUtf8(error.what());
    }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
