/*
 * Limits and measures a cache of shared bitmaps, where an entry's reference count tells whether
 * anyone but the cache still uses it.
 */
#include "platform/desktop/drawing/bitmap_cache.hpp"

#include <algorithm>
#include <vector>

namespace zuvelo::desktop {
namespace {

constexpr std::size_t kSpareBudget = 16 << 20;
constexpr std::size_t kBytesPerEntry = 512;  // Thousands of tiny texts weigh more than their pixels.

}  // namespace

void BitmapCache::trim() {
    const auto weightOf = [](auto entry) { return entry->second.bitmap->byteCount() + kBytesPerEntry; };
    std::vector<decltype(entries_)::iterator> spares;
    std::size_t spareBytes = 0;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        // A count of 1 means that the cache alone holds the bitmap. An entry whose make() threw
        // has a null bitmap and a count of 0, so weightOf() never sees it.
        if (entry->second.bitmap.use_count() != 1) continue;
        spares.push_back(entry);
        spareBytes += weightOf(entry);
    }
    if (spareBytes <= kSpareBudget) return;

    std::ranges::sort(spares, {}, [](auto entry) { return entry->second.lastUse; });
    // With 20 MiB of spares, the oldest go until at most 16 MiB are left. Erasing from an
    // unordered_map keeps the other iterators valid.
    for (auto oldest = spares.begin(); spareBytes > kSpareBudget; ++oldest) {
        spareBytes -= weightOf(*oldest);
        entries_.erase(*oldest);
    }
}

std::size_t BitmapCache::byteCount() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.bitmap ? entry.bitmap->byteCount() : 0;
    return bytes;
}

}  // namespace zuvelo::desktop
