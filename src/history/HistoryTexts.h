#pragma once

#include "platform/IsoDate.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Texts of finished builds shared by the history screen, the job queue panel and the artifact
// check screen.

// Date and time to the minute in the system's current time zone ("2024-03-04 14:06"), or "—".
// Seconds are cut off, never carried into the minute.
QString historyDateText(std::optional<IsoDate::Micros> date);

struct BuildRecord;

// The table's variant-and-method text: iOS export methods by the history's own labels
// ("ad-hoc" is "Ad Hoc"), an Android method dropped when the variant already names it.
QString historyVariantMethodLabel(const BuildRecord &record);

// An upload's summary as it is shown: a Google Play summary "Play <track> · versionCode <n> ·
// <status>" reads "<track> 트랙 · versionCode <n> · <status in the language shown>"; any other
// text, and every App Store summary, comes back as it is.
QString uploadSummaryText(const QString &summary, bool googlePlay);
