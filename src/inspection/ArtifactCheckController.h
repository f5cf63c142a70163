#pragma once

#include "base/AppPlatform.h"
#include "inspection/ArtifactInspection.h"
#include "platform/ResultGuard.h"
#include "platform/Timers.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// The inspect tab's model: per platform what the tab shows (nothing yet, an inspection under
// way, the finished inspection or a failure), the inspections the user asks for, run off the
// GUI thread with only the newest request's result kept, the copy of the raw tool output with
// a short toast, and the download-size estimate of an AAB.
class ArtifactCheckController : public QObject {
    Q_OBJECT
public:
    struct OpenRequest {
        QString path;
        AppPlatform platform = AppPlatform::ios;
    };

    struct State {
        enum class Kind { idle, running, finished, failed };
        Kind kind = Kind::idle;
        QString filePath; // running and failed
        QString message;  // failed
        std::optional<ArtifactInspection> inspection; // finished

        static State running(const QString &path) { return {Kind::running, path, {}, {}}; }
        static State finished(const ArtifactInspection &inspection) { return {Kind::finished, {}, {}, inspection}; }
        static State failed(const QString &path, const QString &message) { return {Kind::failed, path, message, {}}; }
        // The file the state is about; none for idle.
        std::optional<QString> path() const;
        bool operator==(const State &) const = default;
    };

    struct DownloadSizeState {
        enum class Kind { idle, estimating, failed };
        Kind kind = Kind::idle;
        QString message;
        bool operator==(const DownloadSizeState &) const = default;
    };

    // One inspection in two steps: the runner is called on the GUI thread with the path and reads
    // what it needs there (settings); the work it returns runs on a worker thread, owns all it
    // uses, and may throw DovenrikError.
    using Runner = std::function<std::function<ArtifactInspection()>(const QString &path)>;
    // The same two steps for an AAB's download-size estimate.
    using SizeEstimator = std::function<std::function<AndroidArtifactDetails::DownloadSize()>(const QString &path)>;

    static constexpr std::chrono::milliseconds toastDuration{1800};

    explicit ArtifactCheckController(Runner runner = {}, SizeEstimator sizeEstimator = {},
                                     std::shared_ptr<Timers> timers = Timers::system(), QObject *parent = nullptr);
    ~ArtifactCheckController() override;

    // The request carried by an "open in inspector" notification: a non-empty "path" and a
    // recognised "platform", both strings; anything less is no request.
    static std::optional<OpenRequest> openRequest(const QVariantMap &userInfo);
    static void postOpenInInspector(const QString &path, AppPlatform platform);
    // The artifact extensions a platform's tab takes, lower case: "ipa"; "apk", "aab".
    static QStringList extensions(AppPlatform platform);
    // None when the file's extension suits the platform, else the refusal text.
    static std::optional<QString> fileKindMessage(const QString &path, AppPlatform platform);

    // Starts the read-only inspection of a file, or refuses it; returns at once.
    void inspect(const QString &path, AppPlatform platform);
    State state(AppPlatform platform) const { return m_states.value(platform); }
    bool isRunning(AppPlatform platform) const { return state(platform).kind == State::Kind::running; }
    qint64 generation(AppPlatform platform) const {
        const auto found = m_generations.find(platform);
        return found == m_generations.end() ? 0 : qint64(found->second.current());
    }

    // Puts the finished inspection's raw tool outputs on the clipboard and says so.
    void copyRawOutput(AppPlatform platform);
    // Shows the platform's file in the file manager when it still exists.
    void revealInFileManager(AppPlatform platform);
    void showToast(const QString &text);
    const QString &toastMessage() const { return m_toast; }

    void estimateDownloadSize();
    const DownloadSizeState &downloadSizeState() const { return m_downloadSize; }

    // Seams for the clipboard and the file manager; the desktop's own unless replaced.
    void setClipboardWriter(std::function<void(const QString &)> writer) { m_clipboard = std::move(writer); }
    void setRevealer(std::function<void(const QString &)> revealer) { m_revealer = std::move(revealer); }

signals:
    void stateChanged(AppPlatform platform);
    void toastChanged(const QString &message);
    void downloadSizeStateChanged();
    void inspectionStarted(const QString &path, AppPlatform platform);

private:
    void setState(AppPlatform platform, const State &state);
    void setDownloadSizeState(const DownloadSizeState &state);

    Runner m_runner;
    SizeEstimator m_sizeEstimator;
    std::shared_ptr<Timers> m_timers;
    QMap<AppPlatform, State> m_states;
    std::map<AppPlatform, Generation> m_generations; // per tab: one inspection each
    QString m_toast;
    std::shared_ptr<Timers::Call> m_toastCall;
    DownloadSizeState m_downloadSize;
    std::function<void(const QString &)> m_clipboard;
    std::function<void(const QString &)> m_revealer;
};
