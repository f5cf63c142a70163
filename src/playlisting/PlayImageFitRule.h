#pragma once

#include "storeimages/ImageFitModel.h"

enum class PlayStoreImageType;

// What Google Play requires of one kind of listing image, in the fit step's own terms: the
// Google Play side hands the fit step a rule, as the App Store side hands it a display type, so
// that the fit step knows neither store.
ImageFitRule playImageFitRule(PlayStoreImageType type);
