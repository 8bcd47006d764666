/*
 * Breaks a text into lines, derives the size of its box from them and places each line for
 * painting. The lines are measured in ems and only the box is in content units, so a change of
 * scale on the screen needs no new breaking. The constructor and setText both go through
 * breakLines, which keeps text, size and lines in step.
 */
#include "engine/text.hpp"

#include <algorithm>
#include <limits>

#include "engine/strings.hpp"

namespace zuvelo::engine {
namespace {

constexpr double kLineHeight = 1.2;  // In ems.

struct Line {
    std::string text;
    double width = 0;
};

// Breaks at blanks only: a word that is too long stands out on a line of its own.
std::vector<Line> wrap(std::string_view text, const Font& font, double maxWidth) {
    // An empty paragraph still yields one empty word and so one empty line, which keeps blank
    // lines and gives even an empty text the height of one line.
    std::vector<Line> lines;
    for (const std::string_view paragraph : split(text, '\n')) {
        bool isFirstWord = true;
        for (const std::string_view word : split(paragraph, ' ')) {
            const double width = font.width(word);
            const double joinedWidth = isFirstWord ? 0 : lines.back().width + font.width(" ") + width;
            // An empty word comes from doubled blanks. It stays on the current line even past the
            // limit, so that blanks alone never open a new line.
            if (isFirstWord || (joinedWidth > maxWidth && !word.empty())) {
                lines.push_back({std::string(word), width});
            } else {
                lines.back().text.append(" ").append(word);
                lines.back().width = joinedWidth;
            }
            isFirstWord = false;
        }
    }
    return lines;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style)
    : Shape({}, style.color), style_(style), text_(std::move(text)) {
    breakLines();
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    breakLines();
    markChanged();
}

void Text::breakLines() {
    const double wrapWidth = style_.wrapWidth.value_or(std::numeric_limits<double>::infinity());
    // The limit is turned into ems to match the font's widths: 300 units at size 20 are 15 ems.
    std::vector<Line> lines = wrap(text_, style_.font, wrapWidth / style_.size);

    double widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    setSize({style_.wrapWidth.value_or(widest * style_.size),
             static_cast<double>(lines.size()) * kLineHeight * style_.size});

    lines_.clear();
    // Centres the capitals in the line: with a cap height of 0.7 the baseline is at 0.95, which
    // leaves 0.25 above and below them.
    double baseline = (kLineHeight + style_.font.capHeight()) / 2;
    for (Line& line : lines) {
        // Reads the width that setSize has just stored. A centred word wider than the wrap width
        // gets a negative left and stands out equally on both sides.
        const double left = style_.align == Align::left ? 0 : (size().width / style_.size - line.width) / 2;
        lines_.push_back({std::move(line.text), {left, baseline}});
        baseline += kLineHeight;
    }
}

void Text::paintBox(Canvas& canvas, const Box& box, const PaintState& state) const {
    canvas.paint(TextPaint{.box = box,
                           .text = text_,
                           .lines = lines_,
                           .font = style_.font.file(),
                           .size = style_.size * state.toScreen.scale,
                           .fill = fill(),
                           .alpha = state.alpha});
}

}  // namespace zuvelo::engine
