/*
 * Finds what differs between two frames and repaints a given box of a bitmap. A frame is a
 * sequence of stamps, painted from first to last, so later ones lie on top. Painting can begin at
 * the topmost stamp that hides the whole box, since nothing beneath it would show.
 */
#include "platform/desktop/drawing/frame.hpp"

#include <algorithm>
#include <iterator>
#include <span>

namespace zuvelo::desktop {
namespace {

constexpr std::uint8_t kOpaque = 255;

PixmanImage solid(engine::Color color, std::uint8_t alpha) {
    const auto premultiplied = [alpha](int channel) {
        // Rounds to 8 bits, then widens to 16, where 255 becomes 65535. Channel 200 at alpha 128
        // gives 25727 / 255 = 100, then 25700. For the alpha channel, kOpaque yields the alpha
        // itself.
        return static_cast<std::uint16_t>((channel * alpha + 127) / 255 * 0x101);
    };
    const pixman_color_t value{premultiplied(color.red), premultiplied(color.green),
                               premultiplied(color.blue), premultiplied(kOpaque)};
    return PixmanImage(pixman_image_create_solid_fill(&value));
}

void paintStamp(const Stamp& stamp, const PixelBox& area, Bitmap& target) {
    // The offset of the area within the bitmap: an area from 30 in a bitmap placed at 10 starts at
    // its column 20. The area must already be clipped to the stamp.
    const int x = area.left - stamp.bitmapBox.left;
    const int y = area.top - stamp.bitmapBox.top;
    const auto layOver = [&](pixman_image_t* source, pixman_image_t* mask) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target.image(), x, y, x, y, area.left,
                                 area.top, area.width(), area.height());
    };
    if (!stamp.bitmap) {
        layOver(solid(stamp.color, stamp.alpha).get(), nullptr);
    } else if (stamp.bitmap->format() == Bitmap::Format::mask) {
        layOver(solid(stamp.color, stamp.alpha).get(), stamp.bitmap->image());
    } else {
        // Only the alpha of this mask counts, so its colour does not matter. The temporary image
        // lives until the call has returned.
        layOver(stamp.bitmap->image(), stamp.alpha == kOpaque ? nullptr : solid({}, stamp.alpha).get());
    }
}

// A translucent bitmap never counts as hiding, even if all its pixels happen to be opaque.
bool hides(const Stamp& stamp, const PixelBox& area) {
    return stamp.alpha == kOpaque && area.clippedTo(stamp.area) == area &&
           (!stamp.bitmap || stamp.bitmap->format() == Bitmap::Format::opaque);
}

void clear(const PixelBox& area, Bitmap& target) {
    // PIXMAN_OP_SRC replaces the pixels; laying a transparent colour over them would change
    // nothing.
    pixman_image_composite32(PIXMAN_OP_SRC, solid({}, 0).get(), nullptr, target.image(), 0, 0, 0, 0,
                             area.left, area.top, area.width(), area.height());
}

}  // namespace

PixelBox changedArea(const Frame& before, const Frame& after) {
    const auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
    // The search from the back stops where the one from the front ended, so no stamp is matched
    // twice. From A C to A B C, the front matches A and the back C, which leaves only B's area.
    // Equal frames give an empty box.
    const auto [oldLast, newLast] = std::mismatch(before.rbegin(), std::reverse_iterator(oldFirst),
                                                  after.rbegin(), std::reverse_iterator(newFirst));
    PixelBox changed;
    for (const Stamp& gone : std::span(oldFirst, oldLast.base())) changed = changed.joinedWith(gone.area);
    for (const Stamp& added : std::span(newFirst, newLast.base())) changed = changed.joinedWith(added.area);
    return changed;
}

void paintFrame(const Frame& frame, const PixelBox& area, Bitmap& target) {
    const auto ground =
        std::find_if(frame.rbegin(), frame.rend(), [&](const Stamp& s) { return hides(s, area); });
    const bool hasGround = ground != frame.rend();
    if (!hasGround) clear(area, target);
    // base() of a reverse iterator points one past its element, so std::prev() leads to the ground
    // itself, which has to be painted too.
    for (const Stamp& stamp : std::span(hasGround ? std::prev(ground.base()) : frame.begin(), frame.end())) {
        const PixelBox part = stamp.area.clippedTo(area);
        if (!part.isEmpty()) paintStamp(stamp, part, target);
    }
}

}  // namespace zuvelo::desktop
