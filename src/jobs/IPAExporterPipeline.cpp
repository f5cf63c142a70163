#include "jobs/IPAExporterPipeline.h"

QCoro::Task<IPAArchiveExporter::ExportResult>
IPAExporterPipeline::run(IPAArchiveExporter::Request request, std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                         std::function<void(QString)> archiveKept, ProcessRunner::ProcessHolder holder,
                         std::shared_ptr<CancellationToken> cancellation) {
    IPAArchiveExporter::JobContext job{std::move(log), std::move(phase), std::move(holder), std::move(cancellation)};
    return IPAArchiveExporter::run(std::move(request), std::move(job), std::move(archiveKept), m_environment);
}

QCoro::Task<IPAArchiveExporter::ExportResult>
IPAExporterPipeline::exportExistingArchive(IPAArchiveExporter::Request request, QString archivePath,
                                           std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                           ProcessRunner::ProcessHolder holder,
                                           std::shared_ptr<CancellationToken> cancellation) {
    IPAArchiveExporter::JobContext job{std::move(log), std::move(phase), std::move(holder), std::move(cancellation)};
    return IPAArchiveExporter::reexportArchive(std::move(request), std::move(archivePath), std::move(job),
                                               m_environment);
}

void IPAExporterPipeline::cleanBuildFiles(const QString &workDir, std::shared_ptr<IPALogBatcher> log) {
    IPAArchiveExporter::cleanBuildFiles(workDir, IPALogBatcher::lineSink(std::move(log)));
}
