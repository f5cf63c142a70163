#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

namespace SystemErrorText {

QString describe(int code) {
    const auto text = [](const char *source) { return QCoreApplication::translate("SystemErrorText", source); };
    switch (code) {
    case EPERM:
        return text("허용되지 않은 작업입니다");
    case EACCES:
        return text("권한이 없습니다");
    case ENOENT:
        return text("파일이나 폴더가 없습니다");
    case EEXIST:
        return text("이미 있습니다");
    case ENOTDIR:
        return text("폴더가 아닙니다");
    case EISDIR:
        return text("폴더입니다");
    case ENOTEMPTY:
        return text("폴더가 비어 있지 않습니다");
    case EBUSY:
        return text("사용 중입니다");
    case ETXTBSY:
        return text("실행 중인 파일입니다");
    case ENOSPC:
        return text("디스크 공간이 부족합니다");
    case EDQUOT:
        return text("디스크 할당량을 넘었습니다");
    case EROFS:
        return text("읽기 전용 볼륨입니다");
    case EXDEV:
        return text("다른 볼륨으로는 옮길 수 없습니다");
    case EIO:
        return text("입출력 오류입니다");
    case ELOOP:
        return text("링크가 너무 여러 번 이어집니다");
    case ENAMETOOLONG:
        return text("이름이 너무 깁니다");
    case EMFILE:
    case ENFILE:
        return text("열린 파일이 너무 많습니다");
    case ENOMEM:
        return text("메모리가 부족합니다");
    case ENOEXEC:
        return text("실행할 수 없는 파일 형식입니다");
    case EINVAL:
        return text("잘못된 값입니다");
    case EINTR:
        return text("호출이 중단되었습니다");
    case EAGAIN:
        return text("잠시 쓸 수 없습니다");
    default:
        return QCoreApplication::translate("SystemErrorText", "시스템 오류 (errno %1)").arg(code);
    }
}

QString describe(const QFileDevice &device) {
    const QString said = device.errorString();
    // Linux numbers its codes below 134, macOS below 107.
    for (int code = 1; code < 256; ++code) {
        const QString words = qt_error_string(code);
        if (!words.isEmpty() && (said == words || said.endsWith(QStringLiteral(": ") + words))) return describe(code);
    }
    // Refusals Qt words itself, in English or in the display language its catalogue gives.
    static constexpr struct {
        const char *context, *words;
        int code;
    } qtsOwn[] = {
        {"QIODevice", "file to open is a directory", EISDIR},
        {"QFile", "Destination file exists", EEXIST},
    };
    for (const auto &own : qtsOwn)
        if (said == QLatin1String(own.words) || said == QCoreApplication::translate(own.context, own.words))
            return describe(own.code);
    const auto text = [](const char *source) { return QCoreApplication::translate("SystemErrorText", source); };
    // A copy that could not open its source keeps no reason at all.
    const auto *file = qobject_cast<const QFile *>(&device);
    if (file && (said == QStringLiteral("Cannot open %1 for input").arg(file->fileName()) ||
                 said == QCoreApplication::translate("QFile", "Cannot open %1 for input").arg(file->fileName())))
        return text("원본 파일을 열 수 없습니다");
    switch (device.error()) {
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        return text("알 수 없는 오류입니다");
    case QFileDevice::ReadError:
        return text("읽는 중에 오류가 났습니다");
    case QFileDevice::WriteError:
        return text("쓰는 중에 오류가 났습니다");
    case QFileDevice::FatalError:
        return text("복구할 수 없는 오류가 났습니다");
    case QFileDevice::ResourceError:
        return text("시스템 자원이 부족합니다");
    case QFileDevice::OpenError:
        return text("열 수 없습니다");
    case QFileDevice::AbortError:
        return text("작업이 중단되었습니다");
    case QFileDevice::TimeOutError:
        return text("시간이 초과되었습니다");
    case QFileDevice::RemoveError:
        return text("지울 수 없습니다");
    case QFileDevice::RenameError:
        return text("이름을 바꿀 수 없습니다");
    case QFileDevice::PositionError:
        return text("파일 안의 위치로 옮길 수 없습니다");
    case QFileDevice::ResizeError:
        return text("크기를 바꿀 수 없습니다");
    case QFileDevice::PermissionsError:
        return text("권한을 바꿀 수 없습니다");
    case QFileDevice::CopyError:
        return text("복사할 수 없습니다");
    }
    return text("알 수 없는 오류입니다");
}

} // namespace SystemErrorText
