#include "appstoreconnect/AppleKeyAddRequest.h"

namespace AppleKeyAddRequest {

bool &pending() {
    static bool flag = false;
    return flag;
}

} // namespace AppleKeyAddRequest
