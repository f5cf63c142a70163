#pragma once

#include "ios/IPAArchiveExporter.h"
#include "jobs/JobEngineServices.h"

// The job engine's iOS seam filled with the real exporter: builds archive and export with
// xcodebuild, re-signs export a kept archive again, and a failed build's work folder is removed.
class IPAExporterPipeline : public IOSBuildPipeline {
public:
    explicit IPAExporterPipeline(IPAArchiveExporter::Environment environment = IPAArchiveExporter::Environment::standard())
        : m_environment(std::move(environment)) {}

    QCoro::Task<IPAArchiveExporter::ExportResult> run(IPAArchiveExporter::Request request,
                                                      std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                                      std::function<void(QString)> archiveKept,
                                                      ProcessRunner::ProcessHolder holder,
                                                      std::shared_ptr<CancellationToken> cancellation) override;
    QCoro::Task<IPAArchiveExporter::ExportResult> exportExistingArchive(
        IPAArchiveExporter::Request request, QString archivePath, std::shared_ptr<IPALogBatcher> log,
        PhaseCallback phase, ProcessRunner::ProcessHolder holder,
        std::shared_ptr<CancellationToken> cancellation) override;
    void cleanBuildFiles(const QString &workDir, std::shared_ptr<IPALogBatcher> log) override;

    const IPAArchiveExporter::Environment &environment() const { return m_environment; }

private:
    IPAArchiveExporter::Environment m_environment;
};
