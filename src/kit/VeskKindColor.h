#pragma once

#include "base/ProfileCertKind.h"
#include "kit/VeskPalette.h"

namespace VeskPalette {
// The colour of a profile or certificate kind badge: bad for a duplicated kind (count 2 or more),
// else the kind's hue.
inline VeskColor kindColor(ProfileCertKind kind, int count) {
    if (count >= 2)
        return VeskColor::bad;
    switch (kind) {
    case ProfileCertKind::enterprise:
        return VeskColor::lime;
    case ProfileCertKind::development:
        return VeskColor::violet;
    case ProfileCertKind::adHoc:
        return VeskColor::orange;
    case ProfileCertKind::distribution:
        return VeskColor::magenta;
    case ProfileCertKind::wildcard:
        break;
    }
    return VeskColor::slate;
}
} // namespace VeskPalette
