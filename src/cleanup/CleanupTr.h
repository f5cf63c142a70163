#pragma once

#include <QCoreApplication>

// The cleanup's texts are all filed under the controller's name, wherever they are built.
struct CleanupTr {
    Q_DECLARE_TR_FUNCTIONS(IPACleanupController)
};
