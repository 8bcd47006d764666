#pragma once

#include <string>

#include "ui/popup.hpp"

namespace zuvelo::ui {

// A tall popup of rows, most of them a label with a control at its right end.
class ListPopup : public Popup {
public:
    ListPopup(Services& services, const std::string& headingKey, double labelSize);

    Control& addRow(std::string label, Action action, const std::string& image = "btn_open.png");
    // A row for the caller to fill. Its origin is its centre.
    Group& addEmptyRow();
    // Call after the last row.
    void scrollIfTooTall();

private:
    double labelSize_;
    Group& rows_;
    int rowCount_ = 0;
};

}  // namespace zuvelo::ui
