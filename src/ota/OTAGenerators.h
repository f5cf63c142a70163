#pragma once

// The models of the OTA tab's two pages, for headers that only hold them: one generator with the
// iOS writer (OTAGeneratorController.h) and with the Android writer (AndroidOTAController.h).
template <typename Writer>
class OTAGenerator;
struct IOSOTAWriter;
struct AndroidOTAWriter;

using OTAGeneratorController = OTAGenerator<IOSOTAWriter>;
using AndroidOTAController = OTAGenerator<AndroidOTAWriter>;
