#pragma once

#include <memory>

namespace zuvelo::desktop {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

// Owns an object of a C library, and gives it back through that library's own function.
template <typename T, auto release>
using CHandle = std::unique_ptr<T, Releaser<release>>;

}  // namespace zuvelo::desktop
