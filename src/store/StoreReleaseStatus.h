#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

class BusyGate;

// The App Store editor's status line: the one action that runs (the busy gate, shared with the
// TestFlight pages so their actions and the App Store writes never run together), the error line,
// the toast and the upload count of a running apply. Failures reach the user here as Korean
// texts, never as exceptions.
class StoreReleaseStatus : public QObject {
    Q_OBJECT
public:
    explicit StoreReleaseStatus(QObject *parent = nullptr);
    ~StoreReleaseStatus() override;

    // Empty while no action runs.
    QString busyAction() const;
    bool isBusy() const;
    // Shared, so a TestFlight action that ends after the editor is gone releases a gate that exists.
    const std::shared_ptr<BusyGate> &busyGate() const { return m_busy; }

    const QString &errorText() const { return m_errorText; }
    void setErrorText(const QString &text);
    // A read or a write starts: the error line empties, and says so even when it was empty.
    void clearError();
    const QString &toastMessage() const { return m_toastMessage; }
    void setToast(const QString &text);
    void clearToast();

    // Screenshots uploaded of those the running apply sends; none outside the upload stage.
    const std::optional<std::pair<int, int>> &uploadProgress() const { return m_uploadProgress; }
    void setUploadProgress(const std::optional<std::pair<int, int>> &progress);
    // One more screenshot is up.
    void countUpload();

    // The user's text for a failed store request.
    static QString applyErrorText(std::exception_ptr error);

signals:
    void statusChanged();

private:
    std::shared_ptr<BusyGate> m_busy;
    QString m_errorText;
    QString m_toastMessage;
    std::optional<std::pair<int, int>> m_uploadProgress;
};
