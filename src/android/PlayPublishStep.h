#pragma once

#include "android/APKPlayPublishStep.h"
#include "play/PlayPublisher.h"
#include "platform/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <memory>

// The Android exporter's Google Play publication of a built artifact. Throws on failure; a
// cancellation is told apart with APKArchiveExporter::isCancellationError.
class PlayPublishStep {
public:
    virtual ~PlayPublishStep() = default;
    virtual QCoro::Task<PlayPublisher::UploadResult> publishToPlay(APKArchiveExporter::PlayPublishArguments arguments,
                                                                   std::shared_ptr<CancellationToken> cancellation) = 0;
};
