#include "inspection/ArtifactCheckController.h"

#include "platform/AppNotifications.h"
#include "platform/FileReveal.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

std::optional<QString> ArtifactCheckController::State::path() const {
    switch (kind) {
    case Kind::running:
    case Kind::failed:
        return filePath;
    case Kind::finished:
        return inspection ? std::optional(inspection->artifactPath) : std::nullopt;
    case Kind::idle:
        break;
    }
    return std::nullopt;
}

ArtifactCheckController::ArtifactCheckController(Runner runner, SizeEstimator sizeEstimator, std::shared_ptr<Timers> timers,
                                                 QObject *parent)
    : QObject(parent), m_runner(std::move(runner)), m_sizeEstimator(std::move(sizeEstimator)), m_timers(std::move(timers)) {
    m_clipboard = [](const QString &text) {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::clipboard()->setText(text);
    };
    m_revealer = [](const QString &path) { FileReveal::instance().reveal({path}); };
}

ArtifactCheckController::~ArtifactCheckController() {
    if (m_toastCall)
        m_toastCall->cancel();
}

std::optional<ArtifactCheckController::OpenRequest> ArtifactCheckController::openRequest(const QVariantMap &userInfo) {
    const QVariant path = userInfo.value(QStringLiteral("path"));
    const QVariant platform = userInfo.value(QStringLiteral("platform"));
    if (path.typeId() != QMetaType::QString || platform.typeId() != QMetaType::QString)
        return std::nullopt;
    if (path.toString().isEmpty())
        return std::nullopt;
    const auto parsed = AppPlatforms::fromRawValue(platform.toString());
    if (!parsed)
        return std::nullopt;
    return OpenRequest{path.toString(), *parsed};
}

void ArtifactCheckController::postOpenInInspector(const QString &path, AppPlatform platform) {
    AppNotifications::instance().post(QStringLiteral("Dovenrik.openInInspector"),
                                      {{QStringLiteral("path"), path}, {QStringLiteral("platform"), AppPlatforms::rawValue(platform)}});
}

QStringList ArtifactCheckController::extensions(AppPlatform platform) {
    if (platform == AppPlatform::ios)
        return {QStringLiteral("ipa")};
    return {QStringLiteral("apk"), QStringLiteral("aab")};
}

std::optional<QString> ArtifactCheckController::fileKindMessage(const QString &path, AppPlatform platform) {
    const QStringList accepted = extensions(platform);
    if (accepted.contains(QFileInfo(path).suffix().toLower()))
        return std::nullopt;
    QStringList dotted;
    for (const QString &extension : accepted)
        dotted << QLatin1Char('.') + extension;
    const QString name = platform == AppPlatform::ios ? QStringLiteral("iOS") : QStringLiteral("Android");
    return tr("%1 산출물 검사는 %2 파일만 받습니다: %3")
        .arg(name, dotted.join(QStringLiteral(" \u00b7 ")), QFileInfo(path).fileName());
}

void ArtifactCheckController::setState(AppPlatform platform, const State &state) {
    m_states.insert(platform, state);
    emit stateChanged(platform);
}

void ArtifactCheckController::setDownloadSizeState(const DownloadSizeState &state) {
    if (m_downloadSize == state)
        return;
    m_downloadSize = state;
    emit downloadSizeStateChanged();
}

void ArtifactCheckController::inspect(const QString &path, AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (const auto refusal = fileKindMessage(path, platform)) {
        // The refusal is what the tab shows now: an inspection still running for an earlier
        // file, and the size estimate of the one shown, no longer land on it.
        m_generations[platform].invalidate();
        if (platform == AppPlatform::android)
            setDownloadSizeState({});
        setState(platform, State::failed(path, *refusal));
        return;
    }
    const ResultGuard guard(this, m_generations[platform]);
    setState(platform, State::running(path));
    if (platform == AppPlatform::android)
        setDownloadSizeState({});
    emit inspectionStarted(path, platform);
    if (!m_runner) {
        setState(platform, State::failed(path, tr("산출물 검사 도구를 쓸 수 없습니다")));
        return;
    }
    // An inspection waits on its tools (aapt2, apksigner, bundletool) for seconds: never on a
    // shared worker that lists and saves wait for.
    runOffThread(WorkQueue::waiting(), m_runner(path)).then(this, [this, guard, platform, path](const Outcome<ArtifactInspection> &outcome) {
        if (!guard.stillCurrent())
            return;
        setState(platform, outcome ? State::finished(*outcome) : State::failed(path, outcome.errorText()));
    });
}

void ArtifactCheckController::copyRawOutput(AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const State current = state(platform);
    if (current.kind != State::Kind::finished || !current.inspection || current.inspection->rawOutputs.isEmpty())
        return;
    m_clipboard(current.inspection->rawOutputText());
    showToast(tr("원본 출력 복사됨"));
}

void ArtifactCheckController::revealInFileManager(AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const auto path = state(platform).path();
    if (path && QFileInfo::exists(*path))
        m_revealer(*path);
}

void ArtifactCheckController::showToast(const QString &text) {
    m_toast = text;
    emit toastChanged(m_toast);
    if (m_toastCall)
        m_toastCall->cancel();
    m_toastCall = m_timers->after(toastDuration, this, [this, text] {
        if (m_toast != text)
            return;
        m_toast.clear();
        emit toastChanged(m_toast);
    });
}

void ArtifactCheckController::estimateDownloadSize() {
    DOVENRIK_ASSERT_GUI_THREAD();
    const State current = state(AppPlatform::android);
    if (current.kind != State::Kind::finished || !current.inspection
        || QFileInfo(current.inspection->artifactPath).suffix().toLower() != QLatin1String("aab"))
        return;
    if (m_downloadSize.kind == DownloadSizeState::Kind::estimating)
        return;
    // Belongs to the inspection now shown: a newer one drops it.
    const ResultGuard guard = ResultGuard::current(this, m_generations[AppPlatform::android]);
    setDownloadSizeState({DownloadSizeState::Kind::estimating, {}});
    if (!m_sizeEstimator) {
        setDownloadSizeState({DownloadSizeState::Kind::failed, tr("다운로드 크기를 계산할 수 없습니다")});
        return;
    }
    runOffThread(WorkQueue::waiting(), m_sizeEstimator(current.inspection->artifactPath))
        .then(this, [this, guard](const Outcome<AndroidArtifactDetails::DownloadSize> &size) {
            if (!guard.stillCurrent())
                return;
            const State now = state(AppPlatform::android);
            if (now.kind != State::Kind::finished || !now.inspection)
                return;
            if (!size) {
                setDownloadSizeState({DownloadSizeState::Kind::failed, size.errorText()});
                return;
            }
            ArtifactInspection inspection = *now.inspection;
            AndroidArtifactDetails details = inspection.android.value_or(AndroidArtifactDetails());
            details.downloadSize = *size;
            inspection.android = details;
            setState(AppPlatform::android, State::finished(inspection));
            setDownloadSizeState({});
        });
}
