#include "store/StoreReleaseStatus.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "platform/BusyGate.h"
#include "platform/ResultGuard.h"
#include "store/StoreConnectAPI.h"
#include "store/StoreReleaseTexts.h"

#include <stdexcept>

StoreReleaseStatus::StoreReleaseStatus(QObject *parent)
    : QObject(parent), m_busy(std::make_shared<BusyGate>([this, alive = ResultGuard(this)] {
          // The gate outlives the editor while a TestFlight action holds it.
          if (alive.ownerAlive()) emit statusChanged();
      })) {}

StoreReleaseStatus::~StoreReleaseStatus() = default;

QString StoreReleaseStatus::busyAction() const {
    return m_busy->busyAction();
}

bool StoreReleaseStatus::isBusy() const {
    return m_busy->isBusy();
}

void StoreReleaseStatus::setErrorText(const QString &text) {
    if (m_errorText == text) return;
    m_errorText = text;
    emit statusChanged();
}

void StoreReleaseStatus::clearError() {
    m_errorText.clear();
    emit statusChanged();
}

void StoreReleaseStatus::setToast(const QString &text) {
    m_toastMessage = text;
    emit statusChanged();
}

void StoreReleaseStatus::clearToast() {
    setToast(QString());
}

void StoreReleaseStatus::setUploadProgress(const std::optional<std::pair<int, int>> &progress) {
    m_uploadProgress = progress;
    emit statusChanged();
}

void StoreReleaseStatus::countUpload() {
    if (m_uploadProgress) ++m_uploadProgress->first;
    emit statusChanged();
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
