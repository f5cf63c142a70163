#include "releaseeditor/views/StoreReleaseActions.h"

StoreReleaseActions &StoreReleaseActions::instance() {
    static StoreReleaseActions channel;
    return channel;
}
