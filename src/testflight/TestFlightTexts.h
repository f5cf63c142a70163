#pragma once

#include <QCoreApplication>

// The translation context of the TestFlight texts outside the controller.
struct TestFlightTexts {
    Q_DECLARE_TR_FUNCTIONS(TestFlightTexts)
};
