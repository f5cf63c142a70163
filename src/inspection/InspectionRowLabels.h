#pragma once

#include "base/AppPlatform.h"

#include <QStringList>

#include <optional>

class StoredText;

// Every label the verdict rules can give an inspection row of a platform, in display order and
// localised as the rules localise them. The explanation catalogues and the group placement key
// on these texts, so their tests walk this list.
namespace InspectionRowLabels {
QStringList producible(AppPlatform platform);
// The label a row shows as `shown` when that is one of producible() in Korean or in the display
// language: how a row an older version wrote as words is known again.
std::optional<StoredText> known(const QString &shown, AppPlatform platform);
}
