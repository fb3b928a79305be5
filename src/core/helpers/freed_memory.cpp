#include "core/helpers/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ when the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace freed_memory {

namespace {
int loadsUnderway = 0;

void setMappingThreshold([[maybe_unused]] int bytes)
{
#if defined(__GLIBC__)
    // Safe while the network thread allocates: glibc itself moves this threshold from free(), on
    // any thread and without a lock.
    mallopt(M_MMAP_THRESHOLD, bytes);
#endif
}
} // namespace

void release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

LargeBlocksApart::LargeBlocksApart()
{
    if (loadsUnderway++ == 0)
        setMappingThreshold(128 * 1024);
}

LargeBlocksApart::~LargeBlocksApart()
{
    // Once set, glibc's threshold no longer moves by itself: it is left where glibc's own would
    // end up at most (32 MB), so that blocks made and freed again and again stay in the heap.
    if (--loadsUnderway == 0)
        setMappingThreshold(32 * 1024 * 1024);
}

} // namespace freed_memory
