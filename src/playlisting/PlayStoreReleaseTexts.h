#pragma once

#include <QCoreApplication>

// The words the parts of the Google Play window's controller say: one catalogue context, the
// controller's, whichever part says them.
struct PlayStoreReleaseTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReleaseController)
};
