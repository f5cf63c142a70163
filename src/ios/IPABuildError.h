#pragma once

#include "base/DovenrikError.h"

#include <QCoreApplication>
#include <QStringList>

// The errors of the iOS build steps; message() is what the job's log and status show.
class IPABuildError : public DovenrikError {
public:
    enum class Kind { exportedIPANotFound, processLaunchFailed, xcodebuildFailed, resultParseFailed, message };

    static IPABuildError exportedIPANotFound(const QString &path) {
        return {Kind::exportedIPANotFound, tr("export 폴더에서 IPA 를 찾지 못했습니다: %1").arg(StoredText::outside(path))};
    }
    static IPABuildError processLaunchFailed(const QString &detail) {
        return {Kind::processLaunchFailed, tr("프로세스 실행 실패: %1").arg(StoredText::outside(detail))};
    }
    // reason: the lines of xcodebuild's output that say why (ToolFailureText::xcodebuildReason),
    // when it printed any. The first stands in the headline, the others below it, as xcodebuild
    // wrote them, each bounded as outside text; a line the program words (a kill) stays as what
    // it says.
    static IPABuildError xcodebuildFailed(const QString &label, int exitCode, const QList<StoredText> &reason = {}) {
        if (!reason.isEmpty()) {
            QList<StoredText> lines{tr("xcodebuild %1 실패 (exit %2): %3 · 로그를 확인하세요.")
                                        .arg(label, QString::number(exitCode), reason.first().bounded())};
            for (const StoredText &line : reason.mid(1))
                lines << line.bounded();
            return {Kind::xcodebuildFailed, StoredText::joined(lines, QStringLiteral("\n"))};
        }
        return {Kind::xcodebuildFailed,
                tr("xcodebuild %1 실패 (exit %2). 로그를 확인하세요.").arg(label, QString::number(exitCode))};
    }
    static IPABuildError resultParseFailed(const QString &subject) {
        return {Kind::resultParseFailed, tr("결과 해석 실패: %1").arg(StoredText::outside(subject))};
    }
    // A finished message: a catalogue text kept as what it says, or outside text kept whole (a
    // record of it bounds it: DovenrikError::storedDescription).
    static IPABuildError message(const StoredText &text) { return {Kind::message, text}; }

    using DovenrikError::message;
    Kind kind() const { return m_kind; }

private:
    IPABuildError(Kind kind, StoredText text) : DovenrikError(std::move(text)), m_kind(kind) {}
    // Kept as what it says: a failed build's record reads in the display language shown later.
    static StoredText tr(const char *source) { return StoredText::translated("IPABuildError", source); }

    Kind m_kind;
};
