#pragma once

#include "support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// Helpers of the iOS pipeline's tests: environment variables for the fake tools and the
// records those tools write.
namespace IOSTestSupport {

using TestSupport::ScopedEnv;

// One run of the fake xcodebuild as it recorded itself.
struct ToolRun {
    QStringList args;
    QMap<QString, QString> seen;
};

inline QList<ToolRun> toolRuns(const QString &record) {
    QList<ToolRun> runs;
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    ToolRun current;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line == QLatin1String("run")) {
            current = {};
        } else if (line == QLatin1String("end")) {
            runs << current;
        } else if (line.startsWith(QLatin1String("arg:"))) {
            current.args << line.mid(4);
        } else if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0) {
            current.seen.insert(line.left(colon), line.mid(colon + 1));
        }
    }
    return runs;
}

inline QString fakeTool(const QString &name) { return TestSupport::supportPath(QStringLiteral("ios/") + name); }

} // namespace IOSTestSupport
