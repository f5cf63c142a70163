#pragma once

#include "inspection/ArtifactInspection.h"

// Finished inspections as the verdict rules leave them, with a finding in most groups: for
// screens that show an inspection result.
namespace InspectionSamples {
// A release APK with Android details: certificates, permissions, manifest, 16 KB page size.
ArtifactInspection apk();
// An App Store IPA whose profile runs out soon, with usage descriptions and entitlements.
ArtifactInspection ipa();
} // namespace InspectionSamples
