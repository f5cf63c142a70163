#pragma once

#include "base/DovenrikError.h"

#include <QString>

namespace DeviceInstaller {

// What went wrong while listing devices or installing on one; message() is the sentence the
// install popover and the job's install log show, storedMessage() the same kept as what it says
// (a job shows its failure line again after a restart). A payload given as a QString is verbatim.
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

    static InstallError toolNotFound(const StoredText &what) { return {Kind::toolNotFound, what}; }
    static InstallError fileNotFound(const StoredText &path) { return {Kind::fileNotFound, path}; }
    static InstallError appBundleNotFound(const StoredText &ipaName) { return {Kind::appBundleNotFound, ipaName}; }
    static InstallError devicectlFailed(const StoredText &text) { return {Kind::devicectlFailed, text}; }
    static InstallError adbFailed(const StoredText &text) { return {Kind::adbFailed, text}; }
    static InstallError bundletoolFailed(const StoredText &text) { return {Kind::bundletoolFailed, text}; }
    static InstallError launchFailed(const StoredText &text) { return {Kind::launchFailed, text}; }
    static InstallError timedOut(const QString &tool, int seconds);
    static InstallError failed(const StoredText &text) { return {Kind::failed, text}; }

    Kind kind() const { return m_kind; }
    QString payload() const { return m_payload.text(); }
    int seconds() const { return m_seconds; }

private:
    InstallError(Kind kind, const StoredText &payload, int seconds = 0);
    static StoredText describe(Kind kind, const StoredText &payload, int seconds);

    Kind m_kind;
    StoredText m_payload;
    int m_seconds = 0;
};

} // namespace DeviceInstaller
