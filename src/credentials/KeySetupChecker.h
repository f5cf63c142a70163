#pragma once

#include "credentials/KeySetupCheck.h"

#include <QObject>

#include <optional>

// Runs the live check of the key a screen shows and keeps the last report that still belongs to
// it. One run at a time; a report that arrives after the screen moved to another key (or
// package name) is dropped. Lives on the GUI thread.
class KeySetupChecker : public QObject {
    Q_OBJECT
public:
    explicit KeySetupChecker(KeySetupCheck::Probes probes, QObject *parent = nullptr);

    const std::optional<KeySetupCheck::Report> &report() const { return m_report; }
    bool isChecking() const { return m_checking; }
    const std::optional<QString> &sourceID() const { return m_sourceID; }

    // Starts a check and returns at once; ignored while one runs, even for another source.
    void run(const KeySetupCheck::Source &source);
    QCoro::Task<void> perform(KeySetupCheck::Source source);
    // The source now shown; another one clears the report.
    void setSource(const std::optional<KeySetupCheck::Source> &source);

    // The time source of a report's date.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

signals:
    void changed();

private:
    KeySetupCheck::Probes m_probes;
    std::function<QDateTime()> m_now;
    std::optional<KeySetupCheck::Report> m_report;
    bool m_checking = false;
    std::optional<QString> m_sourceID;
};
