#include "dependencies/update/DependencyUpdate.h"

#include "platform/ProjectFile.h"
#include "platform/OutsideFile.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

struct UpdateFileTexts {
    Q_DECLARE_TR_FUNCTIONS(DependencyUpdater)
};

} // namespace

DependencyUpdateError DependencyUpdateError::notUpdatable(const QString &reason) {
    return {Kind::notUpdatable, reason, reason};
}

DependencyUpdateError DependencyUpdateError::siteChanged(const QString &detail) {
    return {Kind::siteChanged, UpdateFileTexts::tr("선언 위치가 바뀌어 수정하지 못했습니다 (%1)").arg(detail), detail};
}

DependencyUpdateError DependencyUpdateError::invalidVersion(const QString &version) {
    return {Kind::invalidVersion, UpdateFileTexts::tr("버전을 해석하지 못했습니다: %1").arg(version), version};
}

DependencyUpdateError DependencyUpdateError::failed(const QString &message) {
    return {Kind::failed, message, message};
}

QString DependencyUpdateReport::logText() const {
    QStringList lines = logLines;
    if (!resolveOutput.isEmpty())
        lines << QString() << resolveOutput;
    return lines.join(QLatin1Char('\n'));
}

namespace DependencyUpdater {

QString readText(const QString &path) {
    // The project's own build and lock files, no larger than the scan reads them.
    constexpr qint64 largestProjectFile = 64 * 1024 * 1024;
    OutsideFile::Result file = OutsideFile::read(path, largestProjectFile);
    if (file.status != OutsideFile::Status::ok)
        throw DependencyUpdateError::failed(UpdateFileTexts::tr("읽기 실패: %1").arg(path));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(file.bytes);
    if (decoder.hasError())
        throw DependencyUpdateError::failed(UpdateFileTexts::tr("읽기 실패: %1").arg(path));
    return text;
}

void writeText(const QString &text, const QString &path, const QString &projectRoot) {
    QString why;
    switch (ProjectFile::write(projectRoot, path, text.toUtf8(), &why)) {
    case ProjectFile::Result::written:
        return;
    case ProjectFile::Result::outside:
    case ProjectFile::Result::readOnly:
        throw DependencyUpdateError::failed(why);
    case ProjectFile::Result::failed:
        break;
    }
    throw DependencyUpdateError::failed(UpdateFileTexts::tr("쓰기 실패: %1 · %2").arg(path, why));
}

} // namespace DependencyUpdater
