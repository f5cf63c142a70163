#pragma once

#include "base/DovenrikError.h"

#include <QString>

namespace DeviceInstaller {

// What went wrong while listing devices or installing on one; message() is the sentence the
// install popover and the job's install log show.
class InstallError : public DovenrikError {
public:
    enum class Kind {
        toolNotFound,      // payload: what is missing
        fileNotFound,      // payload: a path
        appBundleNotFound, // payload: the IPA's file name
        devicectlFailed,
        adbFailed,
        bundletoolFailed,
        launchFailed,      // payload: the system's description
        timedOut,          // tool and seconds
        failed,            // payload: a finished sentence
    };

    static InstallError toolNotFound(const QString &what) { return {Kind::toolNotFound, what}; }
    static InstallError fileNotFound(const QString &path) { return {Kind::fileNotFound, path}; }
    static InstallError appBundleNotFound(const QString &ipaName) { return {Kind::appBundleNotFound, ipaName}; }
    static InstallError devicectlFailed(const QString &text) { return {Kind::devicectlFailed, text}; }
    static InstallError adbFailed(const QString &text) { return {Kind::adbFailed, text}; }
    static InstallError bundletoolFailed(const QString &text) { return {Kind::bundletoolFailed, text}; }
    static InstallError launchFailed(const QString &text) { return {Kind::launchFailed, text}; }
    static InstallError timedOut(const QString &tool, int seconds);
    static InstallError failed(const QString &text) { return {Kind::failed, text}; }

    Kind kind() const { return m_kind; }
    const QString &payload() const { return m_payload; }
    int seconds() const { return m_seconds; }

private:
    InstallError(Kind kind, const QString &payload, int seconds = 0);
    static QString describe(Kind kind, const QString &payload, int seconds);

    Kind m_kind;
    QString m_payload;
    int m_seconds = 0;
};

} // namespace DeviceInstaller
