#pragma once

#include "inspection/ArtifactInspection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How an inspected build would present itself on the App Store or Google Play, as rows of the
// same kind the inspection itself shows, so one row view and one explanation lookup serve both.
namespace StoreListingRows {

QList<ArtifactInspection::Row> infoRows(const ArtifactInspection &inspection);
// "게임 (public.app-category.games)"; an identifier outside the table as stored.
QString categoryLabel(const QString &category);
// One line per device family of the inspection's "기기" row, with the minimum OS.
QStringList compatibilityLines(const ArtifactInspection &inspection);
// Korean names one per line; from 11 on, a count and the names on one line.
QString languagesText(const QStringList &codes, std::optional<qint64> count, bool dashWhenNone);
QString androidVersionText(const std::optional<QString> &minSdk);

} // namespace StoreListingRows
