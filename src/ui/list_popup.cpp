/*
 * Stacks rows from the top of a tall popup and moves them into a scrolling page when they outgrow
 * it.
 */
#include "ui/list_popup.hpp"

#include <utility>

namespace zuvelo::ui {
namespace {

constexpr double kRowPitch = 70;
constexpr double kScrollingHeight = 500;

}  // namespace

ListPopup::ListPopup(Services& services, const std::string& headingKey, double labelSize)
    : Popup(services, kTallBlock, headingKey),
      labelSize_(labelSize),
      rows_(content().addAt<Group>({0, -190})) {
    addCloseControl();
}

Control& ListPopup::addRow(std::string label, Action action, const std::string& image) {
    Group& row = addEmptyRow();
    row.add<Text>(std::move(label), TextStyle{services_.fonts.bold, labelSize_, mod::color_popup_text, 400,
                                              engine::Align::left});
    return row.addAt<Control>({180, 0}, services_, ControlLook{image}, std::move(action));
}

Group& ListPopup::addEmptyRow() {
    // Counts up after use: the first row lies at 0, the third at 140.
    return rows_.addAt<Group>({0, kRowPitch * rowCount_++});
}

void ListPopup::scrollIfTooTall() {
    // With controls 49 high, seven rows of single-line labels span 6 * 70 + 49 = 469 and stay;
    // eight span 539 and scroll.
    if (rows_.localBounds().height() < kScrollingHeight) return;
    // The group itself changes parents, so rows_ stays valid.
    addScrollingPage(content(), -220, 24, 15).adopt(content().remove(rows_)).moveTo({220, 0});
}

}  // namespace zuvelo::ui
