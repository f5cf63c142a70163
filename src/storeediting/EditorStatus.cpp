#include "storeediting/EditorStatus.h"

#include "platform/BusyGate.h"
#include "platform/ResultGuard.h"

#include <utility>

EditorStatus::EditorStatus(QObject *parent)
    : QObject(parent), m_busy(std::make_shared<BusyGate>([this, alive = ResultGuard(this)] {
          // The gate may outlive the line while an action of another page holds it.
          if (alive.ownerAlive()) gateChanged();
      })) {}

EditorStatus::EditorStatus(std::shared_ptr<BusyGate> sharedGate, QObject *parent)
    : QObject(parent), m_busy(std::move(sharedGate)) {}

EditorStatus::~EditorStatus() = default;

QString EditorStatus::busyAction() const {
    return m_busy->busyAction();
}

bool EditorStatus::isBusy() const {
    return m_busy->isBusy();
}

bool EditorStatus::refuseWhileBusy(std::optional<int> section) {
    if (!m_busy->isBusy()) return false;
    m_refusal = m_busy->refusal();
    setError(m_refusal, section);
    return true;
}

void EditorStatus::gateChanged() {
    // The reason a request was refused is over when the action it waited for ends.
    if (!m_busy->isBusy() && !m_refusal.isEmpty() && m_errorText == std::exchange(m_refusal, QString()))
        m_errorText.clear();
    tell();
}

void EditorStatus::setError(const QString &text, std::optional<int> section) {
    m_errorText = text;
    m_errorSection = section;
    tell();
}

void EditorStatus::clearError() {
    m_errorText.clear();
    tell();
}

void EditorStatus::setToast(const QString &text) {
    m_toastMessage = text;
    tell();
}

void EditorStatus::tell() {
    if (m_batches > 0) {
        m_toldInBatch = true;
        return;
    }
    emit statusChanged();
}

EditorStatus::Batch::~Batch() {
    if (--m_status->m_batches > 0 || !std::exchange(m_status->m_toldInBatch, false)) return;
    emit m_status->statusChanged();
}
