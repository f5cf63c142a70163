#pragma once

#include <QCoreApplication>

// The texts of the App Store editor's parts, in the one catalogue context the editor has always
// used: a part says them as StoreReleaseTexts::tr(...), wherever it is declared.
struct StoreReleaseTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreReleaseController)
};
