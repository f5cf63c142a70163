#include "playlisting/views/PlayStoreReleaseActions.h"

PlayStoreReleaseActions &PlayStoreReleaseActions::instance() {
    static PlayStoreReleaseActions channel;
    return channel;
}
