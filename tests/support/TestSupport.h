#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// Small helpers shared by the tests of every area.
namespace TestSupport {

// Path of a file under tests/support (fake tools, scripts) or tests/fixtures.
QString supportPath(const QString &relative);
QString fixturePath(const QString &relative);

// Writes bytes to a file, creating parent folders; fails the current test on error.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Processes events until condition holds or timeoutMs passes; returns the condition's last value.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

} // namespace TestSupport
