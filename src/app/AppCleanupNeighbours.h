#pragma once

#include "cleanup/CleanupNeighbours.h"

class AppContext;

// The cleanup tab's view of the two build forms and the build queue; says changed() when either
// form or the queue moves.
class AppCleanupNeighbours : public CleanupNeighbours {
    Q_OBJECT
public:
    explicit AppCleanupNeighbours(AppContext &context, QObject *parent = nullptr);

    Forms forms() const override;
    int runningJobs() const override;

private:
    AppContext &m_context;
};
