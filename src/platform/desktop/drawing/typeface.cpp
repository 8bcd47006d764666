/*
 * Lays out single lines of text with HarfBuzz and draws their glyphs with FreeType into one mask.
 * Layout is in ems, so measuring and drawing share shape(), and the pixel size enters only when
 * the outlines are scaled. Both libraries open the same file, because the glyph numbers that one
 * finds select the outlines in the other.
 */
#include "platform/desktop/drawing/typeface.hpp"

#include <algorithm>
#include <cmath>

#include <freetype/ftoutln.h>

#include "platform/desktop/directory_resources.hpp"

namespace zuvelo::desktop {
namespace {

constexpr std::size_t kMaxRememberedWidths = 4096;
constexpr double kOutlineUnitsPerPixel = 64;
constexpr double kFixedOne = 0x10000;

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    const CHandle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const CHandle<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), 0));
    // HarfBuzz counts references: the font keeps the face and the face keeps the bytes, so the
    // local handles may let go.
    shaper_.reset(hb_font_create(face.get()));
    unitsPerEm_ = hb_face_get_upem(face.get());

    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    library_.reset(library);
    // On failure outlines_ is null; FT_Load_Glyph then returns an error and rasterise() an empty
    // bitmap.
    FT_New_Face(library, file.c_str(), 0, &outlines_);
}

double Typeface::width(std::string_view text) {
    if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
    // Bounds the memory that changing texts take. Everything is forgotten at once and measured
    // again when needed.
    if (widths_.size() == kMaxRememberedWidths) widths_.clear();
    return widths_[std::string(text)] = shape(text).width;
}

// A font's own figure for it is often missing or wrong.
double Typeface::capHeight() const {
    hb_codepoint_t letter = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(shaper_.get(), 'H', &letter);
    hb_font_get_glyph_extents(shaper_.get(), letter, &extents);
    return extents.y_bearing / unitsPerEm_;
}

Bitmap Typeface::rasterise(std::string_view text, double pixelsPerEm, double shift) {
    std::vector<Bitmap> glyphs;
    PixelBox box;
    for (const Glyph& glyph : shape(text).glyphs) {
        box = box.joinedWith(glyphs.emplace_back(rasterise(glyph, pixelsPerEm, shift)).box());
    }
    Bitmap mask(Bitmap::Format::mask, box);
    for (const Bitmap& glyph : glyphs) {
        // Glyph boxes count from the start of the baseline, the mask from its own corner. If the
        // line's box starts at -2, a glyph at 5 goes to column 7.
        const PixelBox place = glyph.box().movedBy(-box.left, -box.top);
        // Adding keeps the coverage of both glyphs where two overlap, and stops at full.
        pixman_image_composite32(PIXMAN_OP_ADD, glyph.image(), nullptr, mask.image(), 0, 0, 0, 0, place.left,
                                 place.top, place.width(), place.height());
    }
    return mask;
}

Typeface::Line Typeface::shape(std::string_view text) const {
    const CHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(shaper_.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    Line line;
    for (unsigned i = 0; i < count; ++i) {
        // An offset moves just this glyph, while advances add up. At 1000 units per em, advances
        // of 600 and 550 put the third glyph at 1.15 ems.
        line.glyphs.push_back({glyphs[i].codepoint, line.width + places[i].x_offset / unitsPerEm_,
                               places[i].y_offset / unitsPerEm_});
        line.width += places[i].x_advance / unitsPerEm_;
    }
    return line;
}

Bitmap Typeface::rasterise(const Glyph& glyph, double pixelsPerEm, double shift) {
    if (FT_Load_Glyph(outlines_, glyph.id, FT_LOAD_NO_SCALE) != 0) return {};
    FT_GlyphSlot slot = outlines_->glyph;
    // From font units to FreeType's 64ths of a pixel, as a 16.16 fixed-point factor: 20 pixels per
    // em at 1000 units per em gives 0.02 * 64 * 65536, rounded to 83886.
    const FT_Fixed scale = std::lround(pixelsPerEm / unitsPerEm_ * kOutlineUnitsPerPixel * kFixedOne);
    const FT_Matrix scaling{scale, 0, 0, scale};
    FT_Outline_Transform(&slot->outline, &scaling);
    FT_Outline_Translate(&slot->outline, std::lround((glyph.x * pixelsPerEm + shift) * kOutlineUnitsPerPixel),
                         std::lround(glyph.y * pixelsPerEm * kOutlineUnitsPerPixel));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& rendered = slot->bitmap;
    const PixelBox size{0, 0, static_cast<int>(rendered.width), static_cast<int>(rendered.rows)};
    // A space ends here; its advance is already part of the places of the glyphs after it.
    if (size.isEmpty()) return {};
    // FreeType counts bitmap_top upwards from the baseline, whereas boxes grow downwards.
    Bitmap mask(Bitmap::Format::mask, size.movedBy(slot->bitmap_left, -slot->bitmap_top));
    for (int y = 0; y < size.height(); ++y) {
        std::copy_n(rendered.buffer + y * rendered.pitch, size.width(), mask.row<std::uint8_t>(y).begin());
    }
    return mask;
}

Typeface& Typefaces::get(std::string_view font) {
    if (const auto known = opened_.find(font); known != opened_.end()) return known->second;
    // A map does not move its elements, so references handed out earlier stay valid when another
    // font is added.
    return opened_.emplace(font, locateResource(resourceRoot_, font)).first->second;
}

}  // namespace zuvelo::desktop
