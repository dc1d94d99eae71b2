#include "core/base/picture_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velumo {

void keepPictureMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the largest this allocator takes from its heaps; a 1920 x 1080
    // frame is 8 MB) come from the heaps, and up to 128 MB of freed heap stays with the
    // process. Setting either switches off the allocator's own adjustment, so both are set.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

} // namespace velumo
