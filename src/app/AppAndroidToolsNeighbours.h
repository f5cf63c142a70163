#pragma once

#include "android/AndroidToolsPresentation.h"

class AppContext;

// The tools tab's view of the build queue and the iOS build form: every job's project and
// output folder, and the iOS form's output folder. Says changed() when either moves.
class AppAndroidToolsNeighbours : public AndroidToolsNeighbours {
    Q_OBJECT
public:
    explicit AppAndroidToolsNeighbours(AppContext &context, QObject *parent = nullptr);

    QList<Job> jobs() const override;
    QString iosOutputFolderPath() const override;

private:
    AppContext &m_context;
};
