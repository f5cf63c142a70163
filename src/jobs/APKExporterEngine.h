#pragma once

#include "android/PlayPublishStep.h"
#include "jobs/JobEngineServices.h"

#include <memory>

// The job engine's Android seam filled with the real exporter: Gradle with the job's JDK, the
// artifact and debug files of this run copied, and the Play step when one is plugged in.
class APKExporterEngine : public AndroidBuildEngine {
public:
    explicit APKExporterEngine(std::shared_ptr<PlayPublishStep> playStep = nullptr) : m_playStep(std::move(playStep)) {}

    QCoro::Task<APKArchiveExporter::ExportResult> exportArtifact(APKArchiveExporter::Request request,
                                                                 std::shared_ptr<IPALogBatcher> log,
                                                                 PhaseCallback phase,
                                                                 ProcessRunner::ProcessHolder holder,
                                                                 std::shared_ptr<CancellationToken> cancellation) override;

private:
    std::shared_ptr<PlayPublishStep> m_playStep;
};
