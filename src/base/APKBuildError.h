#pragma once

#include "base/DovenrikError.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

// The error of the Android build engine and of the Android tool runners.
class APKBuildError : public DovenrikError {
public:
    enum class Kind { artifactNotFound, gradleFailed, failed, gradleNotFound, moduleNotFound, jdkNotSelected };

    // extension: "apk" or "aab"
    static APKBuildError artifactNotFound(const QString &extension) {
        return {Kind::artifactNotFound,
                apkBuildErrorText("build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.")
                    .arg(extension)};
    }
    // reason: the lines of Gradle's output that say why, and what to do, when it printed any. The
    // first stands in the headline, the others below it, as Gradle wrote them; a line the program
    // words (a kill, the advice) stays as what it says.
    static APKBuildError gradleFailed(qint32 status, const QList<StoredText> &reason = {}) {
        if (!reason.isEmpty()) {
            QList<StoredText> lines{apkBuildErrorText("Gradle 빌드 실패 (exit %1): %2 · 로그를 확인하세요.")
                                        .arg(status).arg(reason.first())};
            lines << reason.mid(1);
            return {Kind::gradleFailed, StoredText::joined(lines, QStringLiteral("\n"))};
        }
        return {Kind::gradleFailed, apkBuildErrorText("Gradle 빌드 실패 (exit %1). 로그를 확인하세요.").arg(status)};
    }
    // A finished message: a catalogue text kept as what it says, or a tool's output kept whole
    // (a record of it bounds it: DovenrikError::storedDescription).
    static APKBuildError failed(const StoredText &message) { return {Kind::failed, message}; }
    static APKBuildError gradleNotFound() {
        return {Kind::gradleNotFound, apkBuildErrorText("gradlew 또는 gradle 실행 파일을 찾지 못했습니다. "
                                                                              "프로젝트 루트에 gradlew 가 있는지 확인하세요.")};
    }
    static APKBuildError moduleNotFound() {
        return {Kind::moduleNotFound, apkBuildErrorText("Android application 모듈을 찾지 못했습니다.")};
    }
    static APKBuildError jdkNotSelected() {
        return {Kind::jdkNotSelected, apkBuildErrorText("사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 "
                                                                              "Android Studio 또는 Temurin 을 설치하세요.")};
    }

    Kind kind() const { return m_kind; }

private:
    // Kept as what it says: a failed build's record reads in the display language shown later.
    static StoredText apkBuildErrorText(const char *source) { return StoredText::translated("APKBuildError", source); }
    APKBuildError(Kind kind, StoredText message) : DovenrikError(std::move(message)), m_kind(kind) {}
    Kind m_kind;
};
