#include "platform/ProcessMemory.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ProcessMemory {

void keepFreedBlocksForReuse() {
#if defined(__GLIBC__)
    // Both settings are needed: blocks below the mapping threshold come from the heap, and the
    // heap keeps up to the trim threshold of free memory instead of returning it at once.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

} // namespace ProcessMemory
