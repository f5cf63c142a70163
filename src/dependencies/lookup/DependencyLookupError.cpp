#include "dependencies/lookup/DependencyLookupError.h"

#include <QCoreApplication>

DependencyLookupError DependencyLookupError::timedOut(const QString &label) {
    return {Kind::timedOut, QCoreApplication::translate("DependencyLookupError", "%1 시간 초과").arg(label)};
}

DependencyLookupError DependencyLookupError::commandFailed(const QString &message) {
    return {Kind::commandFailed, message};
}

DependencyLookupError DependencyLookupError::httpStatus(qint64 status, const QString &url) {
    // Not translated: the status line reads the same in every language.
    return {Kind::httpStatus, QStringLiteral("HTTP %1 · %2").arg(status).arg(url), status};
}

DependencyLookupError DependencyLookupError::invalidRequest(const QString &message) {
    return {Kind::invalidRequest, message};
}

DependencyLookupError DependencyLookupError::unreachable(const QString &message) {
    return {Kind::unreachable, message};
}

DependencyLookupError DependencyLookupError::hostNotFound(const QString &host) {
    return unreachable(
        QCoreApplication::translate("DependencyLookupError", "%1 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.")
            .arg(host));
}

DependencyLookupError DependencyLookupError::connectionFailed(const QString &host) {
    return unreachable(
        QCoreApplication::translate("DependencyLookupError", "%1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.")
            .arg(host));
}

DependencyLookupError DependencyLookupError::gitNotFound() {
    return {Kind::gitNotFound, QCoreApplication::translate("DependencyLookupError", "git 명령을 찾을 수 없습니다.")};
}
