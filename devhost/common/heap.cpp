#include "devhost/common/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace devhost {

void PreferHugePages() {
    constexpr int kAddressSpace = 256 << 20;  // only what is touched takes memory
    constexpr size_t kMoreThanTheHeapHolds = 1 << 20;

    mallopt(M_MMAP_MAX, 0);  // large blocks come from the heap too
    mallopt(M_TOP_PAD, kAddressSpace);
    char* const start = static_cast<char*>(sbrk(0));
    void* volatile growth = malloc(kMoreThanTheHeapHolds);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    free(growth);
}

}  // namespace devhost
