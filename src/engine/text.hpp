#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shapes.hpp"

// Texts in the display tree, and the breaking of their lines.
namespace zuvelo::engine {

// A font file with its measures, in ems.
class Font {
public:
    Font(Typesetter& typesetter, std::string file) : typesetter_(typesetter), file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    double width(std::string_view text) const { return typesetter_.width(file_, text); }
    double capHeight() const { return typesetter_.capHeight(file_); }

private:
    Typesetter& typesetter_;
    std::string file_;
};

enum class Align { left, center };

struct TextStyle {
    const Font& font;
    double size;
    Color color;
    std::optional<double> wrapWidth;  // Without one, the text is as wide as its longest line.
    Align align = Align::center;
};

// Its size follows from its text. Capitals sit in the middle of their line, whatever the font's own
// ascent and descent, so that a label looks centred on its control.
class Text : public Shape {
public:
    Text(std::string text, const TextStyle& style);

    void setText(std::string_view text);

private:
    void breakLines();
    void paintBox(Canvas& canvas, const Box& box, const PaintState& state) const override;

    TextStyle style_;
    std::string text_;
    std::vector<TextLine> lines_;
};

}  // namespace zuvelo::engine
