#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <freetype/freetype.h>
#include <hb.h>

#include "platform/desktop/c_handle.hpp"
#include "platform/desktop/drawing/bitmap.hpp"

namespace zuvelo::desktop {

// One font file. It measures and draws without hinting, so a text has the same shape at every size.
// With a file that cannot be read, texts are left out.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    // In ems.
    double width(std::string_view text);
    double capHeight() const;

    // The mask of one line, placed by the left end of its baseline and moved right by a part of a pixel.
    Bitmap rasterise(std::string_view text, double pixelsPerEm, double shift);

private:
    struct Glyph {
        unsigned id;
        double x;  // In ems, from the left end of the baseline.
        double y;  // Upwards.
    };
    struct Line {
        std::vector<Glyph> glyphs;
        double width = 0;
    };
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Line shape(std::string_view text) const;
    Bitmap rasterise(const Glyph& glyph, double pixelsPerEm, double shift);

    CHandle<hb_font_t, hb_font_destroy> shaper_;
    double unitsPerEm_ = 1;
    CHandle<FT_LibraryRec_, FT_Done_FreeType> library_;
    FT_Face outlines_ = nullptr;  // The library owns it.
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> widths_;
};

// The typefaces among the resources, each opened when it is first needed.
class Typefaces {
public:
    explicit Typefaces(std::filesystem::path resourceRoot) : resourceRoot_(std::move(resourceRoot)) {}

    Typeface& get(std::string_view font);

private:
    std::filesystem::path resourceRoot_;
    std::map<std::string, Typeface, std::less<>> opened_;
};

}  // namespace zuvelo::desktop
