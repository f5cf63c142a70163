#pragma once

#include "base/AppPlatform.h"

#include <QStringList>

// Every label the verdict rules can give an inspection row of a platform, in display order and
// localised as the rules localise them. The explanation catalogues and the group placement key
// on these texts, so their tests walk this list.
namespace InspectionRowLabels {
QStringList producible(AppPlatform platform);
}
