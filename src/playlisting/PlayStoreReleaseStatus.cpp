#include "playlisting/PlayStoreReleaseStatus.h"

#include "playlisting/PlayStoreReleaseTexts.h"

#include <utility>

PlayStoreReleaseStatus::PlayStoreReleaseStatus(const PlayStoreReleaseNavigation &navigation, QObject *parent)
    : QObject(parent), m_navigation(navigation),
      // Only this part holds the gate, so it goes with it.
      m_busy(std::make_shared<BusyGate>([this] {
          // The reason a request was refused is over when the action it waited for ends.
          if (!m_busy->isBusy() && !m_refusal.isEmpty() && m_errorText == std::exchange(m_refusal, QString()))
              m_errorText.clear();
          tell();
      })) {}

bool PlayStoreReleaseStatus::refuseWhileBusy() {
    if (!m_busy->isBusy()) return false;
    m_refusal = m_busy->refusal();
    setError(m_refusal);
    return true;
}

void PlayStoreReleaseStatus::setError(const QString &text) {
    setError(text, m_navigation.section());
}

void PlayStoreReleaseStatus::setError(const QString &text, std::optional<Section> section) {
    m_errorText = text;
    m_errorSection = section;
    tell();
}

QString PlayStoreReleaseStatus::shownErrorText() const {
    if (m_errorText.isEmpty() || !m_errorSection || *m_errorSection == m_navigation.section()) return m_errorText;
    //: %1 is the section whose action failed, as the section bar names it: "이미지".
    return PlayStoreReleaseTexts::tr("「%1」에서: %2")
        .arg(PlayStoreReleaseNavigation::sectionTitle(*m_errorSection), m_errorText);
}

void PlayStoreReleaseStatus::clearError() {
    m_errorText.clear();
    tell();
}

void PlayStoreReleaseStatus::setToast(const QString &text) {
    m_toastMessage = text;
    tell();
}

void PlayStoreReleaseStatus::tell() {
    if (m_batches > 0) {
        m_toldInBatch = true;
        return;
    }
    emit statusChanged();
}

PlayStoreReleaseStatus::Batch::~Batch() {
    if (--m_status->m_batches > 0 || !std::exchange(m_status->m_toldInBatch, false)) return;
    emit m_status->statusChanged();
}
