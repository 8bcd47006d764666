#pragma once

#include "ui/popup.hpp"

namespace zuvelo::ui {

// A puzzle type's help pages. Their text is cut at "|" into blocks, each marked "header:", "text:" or
// "image:"; every "%s" in it is a line break.
class HelpPopup : public Popup {
public:
    explicit HelpPopup(Services& services, Action onClose = {});

    // Replaces the page that it held before.
    void createExplanationScroller(const PuzzleType& type);

private:
    // Gives the room that the block takes.
    double addBlock(Group& blocks, std::string_view block, double y) const;

    Group& page_;
};

}  // namespace zuvelo::ui
