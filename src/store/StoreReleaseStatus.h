#pragma once

#include "storeediting/EditorStatus.h"

#include <QString>

#include <exception>
#include <optional>
#include <utility>

// The App Store editor's status line: the editors' one (the one action that runs, its busy gate
// shared with the TestFlight pages so their actions and the App Store writes never run together;
// the error line; the toast) with the upload count of a running apply. Failures reach the user
// here as Korean texts, never as exceptions.
class StoreReleaseStatus : public EditorStatus {
    Q_OBJECT
public:
    explicit StoreReleaseStatus(QObject *parent = nullptr);
    ~StoreReleaseStatus() override;

    // The App Store line's errors are the window's; the same text again changes nothing.
    void setErrorText(const QString &text);

    // Screenshots uploaded of those the running apply sends; none outside the upload stage.
    const std::optional<std::pair<int, int>> &uploadProgress() const { return m_uploadProgress; }
    void setUploadProgress(const std::optional<std::pair<int, int>> &progress);
    // One more screenshot is up.
    void countUpload();

    // The user's text for a failed store request.
    static QString applyErrorText(std::exception_ptr error);

private:
    std::optional<std::pair<int, int>> m_uploadProgress;
};
