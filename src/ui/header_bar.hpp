#pragma once

#include <string>

#include "ui/control.hpp"

namespace zuvelo::ui {

// The bar along the top of the start screen and of the list, with a control at either end. In landscape
// it is lower and everything on it smaller.
class HeaderBar : public Group {
public:
    HeaderBar(Services& services, const std::string& image);

    void addLeftControl(const std::string& image, Action action);
    void addRightControl(const std::string& image, Action action);
    void layOut();

    // Of whatever else a screen puts on the bar.
    double itemY() const;
    double itemScale() const;

private:
    Services& services_;
    Image& bar_;
    Control* left_ = nullptr;
    Control* right_ = nullptr;
};

}  // namespace zuvelo::ui
