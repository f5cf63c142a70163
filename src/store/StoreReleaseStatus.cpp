#include "store/StoreReleaseStatus.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "store/StoreConnectAPI.h"
#include "store/StoreReleaseTexts.h"

#include <stdexcept>

StoreReleaseStatus::StoreReleaseStatus(QObject *parent) : EditorStatus(parent) {}

StoreReleaseStatus::~StoreReleaseStatus() = default;

void StoreReleaseStatus::setErrorText(const QString &text) {
    if (errorText() == text) return;
    setError(text);
}

void StoreReleaseStatus::setUploadProgress(const std::optional<std::pair<int, int>> &progress) {
    m_uploadProgress = progress;
    tell();
}

void StoreReleaseStatus::countUpload() {
    if (m_uploadProgress) ++m_uploadProgress->first;
    tell();
}

QString StoreReleaseStatus::applyErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const StoreApplyError &e) {
        return StoreApplyError::describe(e.done(), e.step(),
                                         e.underlying() ? applyErrorText(e.underlying()) : QString());
    } catch (const AppleConnectClient::ClientError &e) {
        if (e.kind() == AppleConnectClient::ClientError::Kind::http && e.status() == 403)
            return e.message() + StoreReleaseTexts::tr(
                                     "\n\n메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.");
        return AppleConnectClient::userMessage(e);
    } catch (const std::exception &e) {
        return AppleConnectClient::userMessage(e);
    } catch (...) {
        return AppleConnectClient::userMessage(std::runtime_error("unknown"));
    }
}
