#pragma once

#include "ui/control.hpp"
#include "ui/screen.hpp"

namespace zuvelo::scene {

// Asks whether the ads may be personalised, and leads on to the start screen. The ad SDKs get the answer
// from the next launch on. No other screen opens this one.
class ConsentScreen : public ui::Screen {
public:
    explicit ConsentScreen(Services& services);

private:
    struct Layout;

    ui::Control& addAnswer(const char* labelKey, double labelSize, bool isConsent);
    void onResize() override;
    Layout portraitLayout() const;
    Layout landscapeLayout() const;
    void buildPanel(const Layout& layout);
    // Gives the height of the text alone.
    double addConsentText(Group& parent, const Layout& layout);

    ui::Backdrop& bg_;
    Image& logo_;
    ui::Control& btn_no_;
    ui::Control& btn_yes_;
    Group& texts_;  // Made anew by every layout pass, since their sizes and widths change.
};

}  // namespace zuvelo::scene
