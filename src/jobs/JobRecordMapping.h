#pragma once

#include "history/BuildRecord.h"
#include "jobs/IPAJob.h"

#include <optional>

// A job and its history record hold many of the same facts. This is the one place that says
// which field of the one is which field of the other: a record written from a job and a job
// rebuilt from a record go through the same list, so a fact cannot travel one way and be
// forgotten on the way back.
namespace JobRecordMapping {

// The history record of a job. A job that has not finished yet counts as failed (running) or
// cancelled (queued); finishDate stands in for a finish time the job does not have.
BuildRecord recordFromJob(const IPAJob &job, std::optional<qint64> artifactSize, const QString &logFilePath,
                          IsoDate::Micros finishDate);

// A finished job rebuilt from its history record (after a restart, or for the history screen).
IPAJob jobFromRecord(const BuildRecord &record, ArchiveJobSpec spec, IsoDate::Micros createdAt,
                     QList<StoredText> progressLines);

} // namespace JobRecordMapping
