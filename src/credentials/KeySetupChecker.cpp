#include "credentials/KeySetupChecker.h"

#include "platform/GuiThread.h"
#include "platform/ResultGuard.h"

KeySetupChecker::KeySetupChecker(KeySetupCheck::Probes probes, QObject *parent)
    : QObject(parent), m_probes(std::move(probes)), m_now([] { return QDateTime::currentDateTime(); }) {}

void KeySetupChecker::run(const KeySetupCheck::Source &source) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_checking)
        return;
    m_checking = true;
    m_sourceID = KeySetupCheck::cacheKey(source);
    emit changed();
    perform(source); // not kept: it cannot be cancelled, and always ends by clearing the flag
}

QCoro::Task<void> KeySetupChecker::perform(KeySetupCheck::Source source) {
    const ResultGuard checker(this);
    // The report belongs to the key it was run for: shown only while that key is the one shown.
    const ResultGuard shownKey =
        checker.whileSelected([this] { return m_sourceID; }, std::optional(KeySetupCheck::cacheKey(source)));
    const QDateTime date = m_now();
    std::optional<KeySetupCheck::Report> report;
    if (const auto *play = std::get_if<KeySetupCheck::PlaySource>(&source)) {
        if (m_probes.play)
            report = co_await m_probes.play(play->packageName, play->loader, date);
    } else if (m_probes.apple) {
        report = co_await m_probes.apple(std::get<KeySetupCheck::AppleKey>(source), date);
    }
    if (!checker.stillCurrent())
        co_return;
    if (report && shownKey.stillCurrent())
        m_report = report;
    m_checking = false;
    emit changed();
}

void KeySetupChecker::setSource(const std::optional<KeySetupCheck::Source> &source) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!source) {
        if (!m_sourceID)
            return;
        m_sourceID.reset();
        m_report.reset();
        emit changed();
        return;
    }
    const QString key = KeySetupCheck::cacheKey(*source);
    if (m_sourceID && *m_sourceID == key)
        return;
    m_sourceID = key;
    m_report.reset();
    emit changed();
}
