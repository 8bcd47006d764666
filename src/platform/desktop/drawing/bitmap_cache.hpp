#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/desktop/drawing/bitmap.hpp"

namespace zuvelo::desktop {

// Keeps what took time to decode, scale or rasterise, by a key that says all that went into it.
class BitmapCache {
public:
    std::shared_ptr<const Bitmap> get(const std::string& key, const auto& make) {
        Entry& entry = entries_[key];
        if (!entry.bitmap) entry.bitmap = std::make_shared<const Bitmap>(make());
        entry.lastUse = ++useCount_;
        return entry.bitmap;
    }

    // Holds the bitmaps that nobody else has to a budget, dropping those unused for the longest. What is
    // on the screen does not count, so that no window is too large for the cache.
    void trim();
    std::size_t byteCount() const;

private:
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        std::uint64_t lastUse = 0;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t useCount_ = 0;
};

}  // namespace zuvelo::desktop
