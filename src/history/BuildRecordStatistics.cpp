#include "history/BuildRecord.h"

#include <algorithm>
#include <cmath>

QHash<QUuid, qint64> BuildRecord::sizeDeltas(const QList<BuildRecord> &records) {
    QList<const BuildRecord *> pointers;
    pointers.reserve(records.size());
    for (const BuildRecord &record : records)
        pointers.append(&record);
    return sizeDeltas(pointers);
}

QHash<QUuid, qint64> BuildRecord::sizeDeltas(const QList<const BuildRecord *> &records) {
    QHash<SeriesKey, QList<const BuildRecord *>> groups;
    for (const BuildRecord *record : records)
        groups[record->seriesKey()].append(record);

    QHash<QUuid, qint64> deltas;
    for (auto &group : groups) {
        std::stable_sort(group.begin(), group.end(),
                         [](const BuildRecord *a, const BuildRecord *b) { return a->finishedAt < b->finishedAt; });
        std::optional<qint64> previous;
        qsizetype stepStart = 0;
        while (stepStart < group.size()) {
            // A step: the builds that finished at the same instant. Each is compared with the
            // same earlier build, never with each other.
            qsizetype stepEnd = stepStart + 1;
            while (stepEnd < group.size() && group[stepEnd]->finishedAt == group[stepStart]->finishedAt)
                ++stepEnd;
            if (previous) {
                for (qsizetype i = stepStart; i < stepEnd; ++i) {
                    const BuildRecord *r = group[i];
                    qint64 delta = 0;
                    if (r->artifactSize && !__builtin_sub_overflow(*r->artifactSize, *previous, &delta))
                        deltas.insert(r->id, delta);
                }
            }
            for (qsizetype i = stepEnd - 1; i >= stepStart; --i) {
                if (group[i]->artifactSize) {
                    previous = group[i]->artifactSize;
                    break;
                }
            }
            stepStart = stepEnd;
        }
    }
    return deltas;
}

std::optional<double> BuildRecord::averageDuration(const QString &projectIdentity, const QString &target,
                                                   const QList<BuildRecord> &records) {
    double sum = 0;
    int count = 0;
    for (const BuildRecord &r : records) {
        if (r.projectIdentity != projectIdentity || r.target != target || r.result != Result::succeeded)
            continue;
        if (!r.duration || !std::isfinite(*r.duration) || *r.duration < 0 || *r.duration > maximumDuration)
            continue;
        sum += *r.duration;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}
