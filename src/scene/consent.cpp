/*
 * Asks the consent question with a backdrop, a logo, two answer buttons and one group of texts,
 * and records the answer. The constructor makes these parts and then runs the first layout pass;
 * later passes move the lasting parts and build the texts again. Each pass turns the screen
 * metrics into a Layout for portrait or landscape, from which the panel, the text and the note
 * take their places and sizes. Either answer saves the settings, reports an event and goes to the
 * start scene.
 */
#include "scene/consent.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/press_cycle.hpp"

namespace zuvelo::scene {
namespace {

constexpr const char* kConsentClick = "gdpr_click.mp3";

// Placeholders are filled from a list built by position: the display name, 4 line breaks, 3 times
// the partner's name, then 18 line breaks, 26 entries in all. Changing one count shifts whatever
// follows it, so this list and GDPR_TEXT have to change together.
std::string consentText(const Services& services) {
    std::vector<std::string> arguments{services.config.displayName};
    arguments.insert(arguments.end(), 4, "\n");
    arguments.insert(arguments.end(), 3, services.myData.store.advertisement_partner_name);
    arguments.insert(arguments.end(), 18, "\n");
    return services.str("GDPR_TEXT", arguments);
}

}  // namespace

// Carries what differs between the orientations, so the building code needs no branch for them.
struct ConsentScreen::Layout {
    Point logo;
    Point panel;  // The middle of its top edge.
    Size box;
    double textSize;
    double textWidth;
    double scrollingHeight;  // A text this tall goes into a scroll view.
    // Measured from the panel's middle, hence negative: a safe width of 390 without insets gives
    // -175 in portrait.
    double unscrolledX;
    double noteSize;
    double noteWidth;
    Point noteBottom;
    Point no;
    Point yes;
};

ConsentScreen::ConsentScreen(Services& services)
    : Screen(services),
      bg_(add<ui::Backdrop>("gdpr_bg.jpg")),
      logo_(add<Image>(ui::imagePath("gdpr_logo.png"), Size{196, 56})),
      btn_no_(addAnswer("GDPR_BTN_NO", 18, false)),
      btn_yes_(addAnswer("GDPR_BTN_YES", 17, true)),
      texts_(add<Group>()) {
    // Runs last because it needs all five members bound. The qualified name shows that no derived
    // override can be called from a constructor.
    ConsentScreen::onResize();
}

ui::Control& ConsentScreen::addAnswer(const char* labelKey, double labelSize, bool isConsent) {
    auto& button = add<ui::Control>(
        services_, ui::ControlLook{"gdpr_button.png", {211, 52}, kConsentClick}, [this, isConsent] {
            // isGDPR is true with either answer; isConsent carries the choice. Both are stored
            // before the scene changes.
            services_.settings.save({{"isGDPR", true}, {"isConsent", isConsent}});
            services_.analytics.sendEvent("logline", isConsent ? "GDPR: true" : "GDPR: false");
            services_.runtime.scenes.gotoScene("scene.start");
        });
    button.face().addAt<Text>({0, -1}, services_.str(labelKey),
                              TextStyle{services_.fonts.sansBold, labelSize, engine::kWhite});
    return button;
}

ConsentScreen::Layout ConsentScreen::portraitLayout() const {
    // The names bind by position, so they must follow the member order of the metrics types.
    const auto [W, H] = metrics().screen;
    const auto [top, left, bottom, right] = metrics().insetOverwrite;
    // With H = 844, top = 47 and bottom = 34 the box is 523 high and reaches from 137 to 660,
    // which keeps it above the buttons at 710.
    const double boxHeight = H - 240 - top - bottom;
    return {.logo = {W / 2, 50 + top},
            .panel = {(W + left - right) / 2, 90 + top},
            .box = {W - 40, boxHeight},
            .textSize = 15,
            .textWidth = W - 80,
            .scrollingHeight = boxHeight - 80,
            .unscrolledX = -(metrics().safeArea.width - 40) / 2 - left,
            .noteSize = 14,
            .noteWidth = W - 40,
            .noteBottom = {W / 2, H - 20 - bottom},
            .no = {W / 4 + 5, H - 100 - bottom},
            .yes = {3 * W / 4 - 5, H - 100 - bottom}};
}

ConsentScreen::Layout ConsentScreen::landscapeLayout() const {
    const auto [W, H] = metrics().screen;
    const auto [safeW, safeH] = metrics().safeArea;
    const double bottom = metrics().insetOverwrite.bottom;
    // Half of this centres a part between the side insets: with W = 800, left = 40 and right = 0
    // the middle is 420.
    const double shift = metrics().insetOverwrite.left - metrics().insetOverwrite.right;
    return {.logo = {W / 2 + shift, 50},
            .panel = {(W + shift) / 2, 90},
            .box = {safeW - 40, safeH - 200},
            .textSize = 12,
            .textWidth = safeW - 80,
            .scrollingHeight = safeH - 220 - bottom,
            .unscrolledX = -(safeW - 40) / 2,
            .noteSize = 12,
            .noteWidth = W - 20,
            .noteBottom = {(W + shift) / 2, H - 10 - bottom},
            .no = {W / 3 + shift, H - 70 - bottom},
            .yes = {2 * W / 3, H - 70 - bottom}};
}

void ConsentScreen::onResize() {
    const Layout layout = metrics().isLandscape() ? landscapeLayout() : portraitLayout();
    bg_.layOut(metrics());
    logo_.moveTo(layout.logo);
    btn_no_.moveTo(layout.no);
    btn_yes_.moveTo(layout.yes);

    // Each pass adds to the same group, so without this the old panel would stay beside the new
    // one. No member points into the group.
    texts_.clear();
    buildPanel(layout);
    texts_
        .addAt<Text>(layout.noteBottom, services_.str("GDPR_TEXT_SUB"),
                     TextStyle{services_.fonts.sans, layout.noteSize, engine::kBlack, layout.noteWidth})
        .setAnchor(anchor::kBottom);
}

void ConsentScreen::buildPanel(const Layout& layout) {
    auto& gdpr_content = texts_.addAt<Group>(layout.panel);
    auto& gdpr_bg = gdpr_content.add<Rect>(layout.box, engine::kWhite, 10);
    gdpr_bg.setAnchor(anchor::kTop);
    gdpr_bg.setAlpha(0.4);
    gdpr_bg.setStroke(1, engine::kBlack);

    // The height decides where the text belongs but is known only once the text is built. So the
    // group starts without a parent and is then adopted by the panel or by the scroll view. A
    // height equal to the limit scrolls.
    auto text = std::make_unique<Group>();
    if (addConsentText(*text, layout) < layout.scrollingHeight) {
        gdpr_content.adopt(std::move(text)).moveTo({layout.unscrolledX, 0});
        return;
    }
    auto& scroll_gdpr = gdpr_content.addAt<ScrollView>(
        {0, 2}, services_.runtime.transitions,
        ScrollView::Options{.size = layout.box,
                            .bottomPadding = 25,
                            .scrollBar = ui::imagePath("widget_scrollbar_gdpr.png")});
    scroll_gdpr.content().adopt(std::move(text));
    // Counted from the middle of the top edge: a box of 350 by 523 puts the arrow at (155, 505).
    ui::addMoreArrow(gdpr_content, {layout.box.width / 2 - 20, layout.box.height - 18});
}

double ConsentScreen::addConsentText(Group& parent, const Layout& layout) {
    const auto addParagraph = [&](double y, const std::string& content, const engine::Font& font) -> Text& {
        auto& paragraph = parent.addAt<Text>(
            {15, y}, content,
            TextStyle{font, layout.textSize, engine::kBlack, layout.textWidth, engine::Align::left});
        paragraph.setAnchor(anchor::kTopLeft);
        return paragraph;
    };
    const StoreConfig& store = services_.myData.store;
    const double height = addParagraph(10, consentText(services_), services_.fonts.sans).size().height;
    // The text above starts at 10, so this leaves a gap of 15 below it.
    Text& gdpr_partner1 =
        addParagraph(25 + height, store.advertisement_partner_name, services_.fonts.sansBold);
    // The reference reaches the StoreConfig inside services_, not the local name, so it still
    // holds after this function returns. The click sounds on press, while the page opens on
    // release.
    ui::addPressCycle(gdpr_partner1, {.onPress = [this] { services_.playSound(kConsentClick); },
                                      .onRelease =
                                          [this, &store](const engine::TouchEvent&) {
                                              services_.openUrl(store.advertisement_partner_url);
                                          }});
    return height;
}

}  // namespace zuvelo::scene
