#pragma once

#include "support/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

// One of the inspection's tools caught mid-run (tests/support/inspection/held-tool): it says
// when it has started and waits for release() before it runs the real tool. In between the
// inspection's temporary folder is on disk, as a kill would leave it.
struct HeldTool {
    QTemporaryDir dir;
    TestSupport::ScopedEnv gate{"HELD_TOOL_GATE", dir.filePath(QStringLiteral("gate")).toUtf8()};
    TestSupport::ScopedEnv real;

    explicit HeldTool(const QString &realTool) : real("HELD_TOOL_REAL", realTool.toUtf8()) {}
    static QString path() { return TestSupport::supportPath(QStringLiteral("inspection/held-tool")); }
    bool reached() const { return QFileInfo::exists(dir.filePath(QStringLiteral("gate.reached"))); }
    void release() { TestSupport::writeFile(dir.filePath(QStringLiteral("gate")), {}); }
};
