#include "platform/SystemErrorText.h"

#include "base/StoredText.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

namespace SystemErrorText {

namespace {

// Named in translations/tr-functions.txt, so lupdate files the reasons under this namespace.
StoredText systemErrorText(const char *source) { return StoredText::translated("SystemErrorText", source); }

} // namespace

QString describe(int code) { return storedDescribe(code).text(); }

QString describe(const QFileDevice &device) { return storedDescribe(device).text(); }

StoredText storedDescribe(int code) {
    switch (code) {
    case EPERM:
        return systemErrorText("허용되지 않은 작업입니다");
    case EACCES:
        return systemErrorText("권한이 없습니다");
    case ENOENT:
        return systemErrorText("파일이나 폴더가 없습니다");
    case EEXIST:
        return systemErrorText("이미 있습니다");
    case ENOTDIR:
        return systemErrorText("폴더가 아닙니다");
    case EISDIR:
        return systemErrorText("폴더입니다");
    case ENOTEMPTY:
        return systemErrorText("폴더가 비어 있지 않습니다");
    case EBUSY:
        return systemErrorText("사용 중입니다");
    case ETXTBSY:
        return systemErrorText("실행 중인 파일입니다");
    case ENOSPC:
        return systemErrorText("디스크 공간이 부족합니다");
    case EDQUOT:
        return systemErrorText("디스크 할당량을 넘었습니다");
    case EROFS:
        return systemErrorText("읽기 전용 볼륨입니다");
    case EXDEV:
        return systemErrorText("다른 볼륨으로는 옮길 수 없습니다");
    case EIO:
        return systemErrorText("입출력 오류입니다");
    case ELOOP:
        return systemErrorText("링크가 너무 여러 번 이어집니다");
    case ENAMETOOLONG:
        return systemErrorText("이름이 너무 깁니다");
    case EMFILE:
    case ENFILE:
        return systemErrorText("열린 파일이 너무 많습니다");
    case ENOMEM:
        return systemErrorText("메모리가 부족합니다");
    case ENOEXEC:
        return systemErrorText("실행할 수 없는 파일 형식입니다");
    case EINVAL:
        return systemErrorText("잘못된 값입니다");
    case EINTR:
        return systemErrorText("호출이 중단되었습니다");
    case EAGAIN:
        return systemErrorText("잠시 쓸 수 없습니다");
    default:
        return systemErrorText("시스템 오류 (errno %1)").arg(code);
    }
}

StoredText storedDescribe(const QFileDevice &device) {
    const QString said = device.errorString();
    // Linux numbers its codes below 134, macOS below 107.
    for (int code = 1; code < 256; ++code) {
        const QString words = qt_error_string(code);
        if (!words.isEmpty() && (said == words || said.endsWith(QStringLiteral(": ") + words)))
            return storedDescribe(code);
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
            return storedDescribe(own.code);
    // A copy that could not open its source keeps no reason at all.
    const auto *file = qobject_cast<const QFile *>(&device);
    if (file && (said == QStringLiteral("Cannot open %1 for input").arg(file->fileName()) ||
                 said == QCoreApplication::translate("QFile", "Cannot open %1 for input").arg(file->fileName())))
        return systemErrorText("원본 파일을 열 수 없습니다");
    switch (device.error()) {
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        return systemErrorText("알 수 없는 오류입니다");
    case QFileDevice::ReadError:
        return systemErrorText("읽는 중에 오류가 났습니다");
    case QFileDevice::WriteError:
        return systemErrorText("쓰는 중에 오류가 났습니다");
    case QFileDevice::FatalError:
        return systemErrorText("복구할 수 없는 오류가 났습니다");
    case QFileDevice::ResourceError:
        return systemErrorText("시스템 자원이 부족합니다");
    case QFileDevice::OpenError:
        return systemErrorText("열 수 없습니다");
    case QFileDevice::AbortError:
        return systemErrorText("작업이 중단되었습니다");
    case QFileDevice::TimeOutError:
        return systemErrorText("시간이 초과되었습니다");
    case QFileDevice::RemoveError:
        return systemErrorText("지울 수 없습니다");
    case QFileDevice::RenameError:
        return systemErrorText("이름을 바꿀 수 없습니다");
    case QFileDevice::PositionError:
        return systemErrorText("파일 안의 위치로 옮길 수 없습니다");
    case QFileDevice::ResizeError:
        return systemErrorText("크기를 바꿀 수 없습니다");
    case QFileDevice::PermissionsError:
        return systemErrorText("권한을 바꿀 수 없습니다");
    case QFileDevice::CopyError:
        return systemErrorText("복사할 수 없습니다");
    }
    return systemErrorText("알 수 없는 오류입니다");
}

} // namespace SystemErrorText
