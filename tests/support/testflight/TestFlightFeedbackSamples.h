#pragma once

#include "support/appstoreconnect/FakeTestFlightAPI.h"

#include <QByteArray>

// Feedback of every shape the feedback page meets, added to the seeded fake: a screenshot item
// with two pictures (one of them missing on the image host), one without pictures, date, comment
// or build, a crash whose log is long, one whose log is empty and one whose log cannot be read.
// The seeded "/shot.png" is served too.
namespace TestFlightFeedbackSamples {
void add(FakeTestFlightAPI &fake);
// The picture served as "/shot.png": portrait, 300 × 650.
QByteArray shotPng();
} // namespace TestFlightFeedbackSamples
