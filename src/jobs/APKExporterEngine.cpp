#include "jobs/APKExporterEngine.h"

#include "android/APKArchiveExporter.h"

QCoro::Task<APKArchiveExporter::ExportResult>
APKExporterEngine::exportArtifact(APKArchiveExporter::Request request, std::shared_ptr<IPALogBatcher> log,
                                  PhaseCallback phase, ProcessRunner::ProcessHolder holder,
                                  std::shared_ptr<CancellationToken> cancellation) {
    // Awaited through a named task: g++ 12 may destroy a temporary task before its result has
    // been moved out of it.
    auto running = APKArchiveExporter::exportArtifact(std::move(request), log, phase, holder, cancellation, m_playStep);
    APKArchiveExporter::ExportResult result = co_await std::move(running);
    co_return result;
}
