#pragma once

#include <cstddef>

namespace zuvelo::desktop {

// What the process has allocated and not yet freed.
std::size_t heapBytes();

}  // namespace zuvelo::desktop
