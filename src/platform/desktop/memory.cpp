#include "platform/desktop/memory.hpp"

#include <malloc.h>

// Exists only under a sanitizer, whose own allocator leaves that of the C library unused.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace zuvelo::desktop {

std::size_t heapBytes() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace zuvelo::desktop
