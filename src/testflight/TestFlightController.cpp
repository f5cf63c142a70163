#include "testflight/TestFlightController.h"

TestFlightController::TestFlightController(Defaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {}

void TestFlightController::configure(const std::optional<QString> &appID,
                                     const std::optional<AppleConnectCredentials> &credentials)
{
    if (m_appID == appID && m_credentials == credentials)
        return;
    m_appID = appID;
    m_credentials = credentials;
    m_draft = {};
    Q_EMIT changed();
}

QList<TFPlanSection> TestFlightController::planSections() const
{
    return {};
}

QStringList TestFlightController::draftProblems() const
{
    return {};
}

QCoro::Task<void> TestFlightController::apply()
{
    co_return;
}

void TestFlightController::discardPlanItems(const QString &)
{
}

void TestFlightController::discardDraft()
{
    m_draft = {};
    Q_EMIT changed();
}
