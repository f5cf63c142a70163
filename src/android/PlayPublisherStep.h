#pragma once

#include "android/PlayPublishStep.h"
#include "play/PlayPublishFlow.h"

#include <QUrl>

// The real Play publication of a built AAB: the configuration's key (vault entry or key file),
// a token provider of its own, the process-wide edit gate, and the publisher's flow.
class PlayPublisherStep : public PlayPublishStep {
public:
    explicit PlayPublisherStep(PlayPublisher::KeySource keys, QUrl apiBase = PlayHTTP::defaultBaseURL(),
                               PlayPublisher::Sleeper sleep = PlayPublisher::sleepCancellable,
                               PlayEditGate *gate = &PlayEditGate::shared())
        : m_keys(keys), m_apiBase(std::move(apiBase)), m_sleep(std::move(sleep)), m_gate(gate) {}

    QCoro::Task<PlayPublisher::UploadResult> publishToPlay(APKArchiveExporter::PlayPublishArguments arguments,
                                                           std::shared_ptr<CancellationToken> cancellation) override;

private:
    PlayPublisher::KeySource m_keys;
    QUrl m_apiBase;
    PlayPublisher::Sleeper m_sleep;
    PlayEditGate *m_gate;
};
