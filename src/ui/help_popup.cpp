/*
 * Turns a puzzle type's help text into a column of headings, paragraphs and pictures.
 * createExplanationScroller cuts the text into blocks and stacks them through addBlock, each
 * starting where the room of the one before ends. The finished column goes straight onto the page,
 * or into a scrolling page if it is too tall.
 */
#include "ui/help_popup.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "engine/strings.hpp"

namespace zuvelo::ui {
namespace {

constexpr std::size_t kMostLineBreaks = 18;
constexpr double kScrollingHeight = 502;
constexpr double kPictureSide = 360;

// The block without its marker, if it has that marker anywhere.
std::optional<std::string> contentMarked(std::string_view marker, std::string_view block) {
    if (block.find(marker) == std::string_view::npos) return std::nullopt;
    std::string content(block);
    // The search resumes at the same place, since the erased marker's successor has moved up to
    // it.
    for (auto at = content.find(marker); at != std::string::npos; at = content.find(marker, at)) {
        content.erase(at, marker.size());
    }
    return content;
}

}  // namespace

HelpPopup::HelpPopup(Services& services, Action onClose)
    : Popup(services, kTallBlock, "HD_EXPLANATION"), page_(content().add<Group>()) {
    addCloseControl(std::move(onClose));
}

void HelpPopup::createExplanationScroller(const PuzzleType& type) {
    const std::string markup =
        services_.str(type.textKey("TXT_HELP"), std::vector<std::string>(kMostLineBreaks, "\n"));
    // Built apart from the page, because its full height decides which kind of page receives it.
    auto blocks = std::make_unique<Group>();
    double y = 0;
    for (const std::string_view block : engine::split(markup, '|')) y += addBlock(*blocks, block, y);

    page_.clear();
    if (blocks->localBounds().height() >= kScrollingHeight) {
        addScrollingPage(page_, -232, 10, 40).adopt(std::move(blocks)).moveTo({15, 0});
    } else {
        // The left edge matches the scrolling page's: half its width of 443 to the left, plus the
        // 15 used above, is -206.5.
        page_.adopt(std::move(blocks)).moveTo({-206.5, -225});
    }
}

double HelpPopup::addBlock(Group& blocks, std::string_view block, double y) const {
    double room = 0;
    const auto addText = [&](std::string text, const engine::Font& font) {
        auto& paragraph = blocks.addAt<Text>(
            {0, y}, std::move(text), TextStyle{font, 20, mod::color_popup_text, 390, engine::Align::left});
        paragraph.setAnchor(anchor::kTopLeft);
        room = paragraph.size().height + 10;
    };

    if (auto heading = contentMarked("header:", block)) addText(std::move(*heading), services_.fonts.bold);
    if (auto text = contentMarked("text:", block)) addText(std::move(*text), services_.fonts.medium);
    if (const auto file = contentMarked("image:", block)) {
        blocks.addAt<Image>({30, y}, imagePath("help/" + *file), Size{kPictureSide, kPictureSide})
            .setAnchor(anchor::kTopLeft);
        room = kPictureSide + 20;
    }
    // A picture gives 360 + 20 = 380 and a paragraph 48 high gives 58. A block without a marker
    // draws nothing and gives 0, so the next one takes its place.
    return room;
}

}  // namespace zuvelo::ui
