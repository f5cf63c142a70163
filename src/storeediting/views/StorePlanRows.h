#pragma once

#include "storeediting/views/StoreListingParts.h"

#include <functional>

// The revert button every plan item shows in a part a store draws itself; it runs the item's
// action at once.
StorePlainButton *storePlanRevertButton(bool enabled, std::function<void()> action);
