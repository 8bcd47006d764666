/*
 * Shows the puzzles of one type under two rows of choices and opens the one that is tapped. A tap
 * on a choice saves it and calls startProcess(), which covers the screen and sets a short timer;
 * createScrollviews() then reads the saved choices back and builds a new list from them. So the
 * selector rows and the list meet through the settings. A tapped puzzle goes through launch(),
 * which may put an interstitial first, and openScene() then changes the scene.
 */
#include "scene/menu.hpp"

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "mod/functions.hpp"
#include "mod/play_order.hpp"

namespace zuvelo::scene {
namespace {

using engine::AdType;
using engine::SystemEvent;

constexpr engine::Millis kBuildDelay{200};
// Subtracted from services_.now() as a bare count, so it has to stay in seconds: 12 hours are
// 43,200.
constexpr std::chrono::seconds kInterstitialPause = std::chrono::hours(12);
constexpr const char* kInterstitialPoll = "timer_finished";

constexpr const char* kDifficulty = "isLastDifficulty";
constexpr const char* kGridSize = "isLastGridSize";
constexpr const char* kLastPuzzle = "isLastPuzzle";

const PuzzleType& chosenType(const Services& services) {
    if (!services.myData.puzzle_type) throw std::logic_error("The list was opened before a type was chosen");
    return *services.myData.puzzle_type;
}

std::vector<int> difficultiesOf(const PuzzleType& type) {
    std::vector<int> difficulties(type.difficulties);
    std::iota(difficulties.begin(), difficulties.end(), 1);
    return difficulties;
}

}  // namespace

// Covers the screen while a list is on its way.
class MenuScreen::LoadingOverlay : public Group {
public:
    // The shade has no size until layOut() has run. It swallows touches, so nothing under it can
    // be tapped during a build.
    explicit LoadingOverlay(Services& services) : shade_(add<Rect>(Size{}, engine::kBlack)) {
        shade_.setAlpha(mod::overlay_alpha);
        shade_.swallowTouches();
        const TextStyle style{services.fonts.bold, 26, engine::kWhite, services.myData.metrics.screen.width};
        add<Text>(services.str("TXT_LOADING"), style).setAnchor(anchor::kTop);
    }

    void layOut(const DeviceMetrics& metrics) {
        moveTo(metrics.center());
        shade_.setSize(metrics.screen);
    }

private:
    Rect& shade_;
};

// Members are set up in the order the class declares them. type_ comes early because the best
// times and both selector rows are built from it. listSlot_ keeps the list's place ahead of the
// overlay and the popups, however often the list inside it is replaced.
MenuScreen::MenuScreen(Services& services)
    : Screen(services),
      type_(chosenType(services)),
      bestTimes_(services.runtime.store, type_),
      menuTimers_(services.runtime.timers),
      bg_(add<ui::Backdrop>("background_green.jpg")),
      bg_top_sub_(add<Image>(ui::imagePath("bg_sizes.png"), Size{})),
      gp_top_stars_(addSelector(SelectorRow::Kind::difficulties, difficultiesOf(type_), kDifficulty)),
      gp_top_sizes_(addSelector(SelectorRow::Kind::sizes, type_.sizes, kGridSize)),
      bg_top_(add<ui::HeaderBar>(services, "bg_top.png")),
      gp_top_inlay_(add<Group>()),
      listSlot_(add<Group>()),
      popup_status_(add<LoadingOverlay>(services)),
      popup_explanation_(add<ui::HelpPopup>(services)),
      popup_rate_(add<RatingPrompt>(services)) {
    bg_top_sub_.setAnchor(anchor::kBottomLeft);
    gp_top_inlay_.add<Image>(ui::imagePath("bg_top_inlay_index.png"), Size{260, 55});
    gp_top_inlay_.add<Text>(services.str(type_.textKey("PUZZLENAME")),
                            TextStyle{services.fonts.bold, 25, engine::kWhite});
    bg_top_.addLeftControl(type_.image("btn_back"), [this] { goBack(); });
    bg_top_.addRightControl(type_.image("btn_explanation"), [this] {
        popup_explanation_.open();
        mod::markHelpRead(services_.settings, type_);
    });
    popup_explanation_.createExplanationScroller(type_);

    onKeyMenuEvent([this] {
        if (!isListBuilt_) return;
        services_.playSound(ui::kClickSound);
        goBack();
    });
    // Any status event other than a suspend lifts the suspension again. This governs the poll for
    // a closed ad but not buildTimer_, which comes from the runtime's own timers.
    onApplicationStatusEvent([this](SystemEvent event) {
        if (event == SystemEvent::exit) menuTimers_.cancelAll();
        menuTimers_.setSuspended(event == SystemEvent::suspend);
    });

    layOut();
    startProcess();
    popup_rate_.openIfDue(services.database(type_), bestTimes_);
}

SelectorRow& MenuScreen::addSelector(SelectorRow::Kind kind, const std::vector<int>& values,
                                     const char* settingsStem) {
    return add<SelectorRow>(services_, kind, values, [this, settingsStem](int value) {
        if (value != choice(settingsStem)) services_.settings.save({{type_.key(settingsStem), value}});
        startProcess();
    });
}

void MenuScreen::onResize() {
    // The list takes its size and top edge when it is built, so the band has to be moved first.
    layOut();
    createScrollviews();
}

void MenuScreen::layOut() {
    bg_.layOut(metrics());
    bg_top_.layOut();
    gp_top_inlay_.moveTo({metrics().center().x, bg_top_.itemY()});
    gp_top_inlay_.setScale(bg_top_.itemScale());
    placeSelectors();
    popup_status_.layOut(metrics());
    popup_explanation_.layOut(ui::tallBlockScale(metrics()));
    popup_rate_.layOut(ui::smallBlockScale(metrics()));
}

// In portrait the sizes lie above the difficulties, in landscape to their left.
void MenuScreen::placeSelectors() {
    const double W = metrics().screen.width;
    const engine::Insets& insets = metrics().insetOverwrite;
    const bool showSize = !type_.sizes.empty();
    // The band is anchored at its bottom left, so the y given below is its lower edge, which
    // createScrollviews() passes on as the top of the list.
    bg_top_sub_.setSize({W, 154});
    if (metrics().isLandscape()) {
        const double safeWidth = metrics().safeArea.width;
        bg_top_sub_.moveTo({0, 112});
        // With a left inset of 40 and a safe width of 800, the sizes are centred at 240 and the
        // stars at 640, or at 440 without sizes.
        gp_top_sizes_.moveTo({insets.left + safeWidth / 4, 84});
        gp_top_stars_.moveTo({insets.left + safeWidth * (showSize ? 0.75 : 0.5), 84});
    } else {
        bg_top_sub_.moveTo({0, insets.top + (showSize ? 184 : 134)});
        gp_top_sizes_.moveTo({W / 2, insets.top + 100});
        gp_top_stars_.moveTo({W / 2, insets.top + (showSize ? 150 : 100)});
    }
    for (SelectorRow* row : {&gp_top_sizes_, &gp_top_stars_})
        row->setScale(metrics().isLandscape() ? 0.8 : 1);
}

double MenuScreen::choice(const char* settingsStem) const {
    return services_.settings.number(type_.key(settingsStem));
}

// Walks the stored play order and keeps the puzzles that match both saved choices. A saved value
// that is not on offer becomes an empty optional: without a difficulty the result is empty at
// once, and without a size no puzzle of a type with sizes compares equal. Ids with no database
// entry are skipped.
std::vector<mod::PuzzleEntry> MenuScreen::chosenPuzzles() const {
    const auto offered = [this](const std::vector<int>& values, const char* settingsStem) {
        const auto value = std::find(values.begin(), values.end(), choice(settingsStem));
        return value == values.end() ? std::nullopt : std::optional(*value);
    };
    const std::optional<int> difficulty = offered(difficultiesOf(type_), kDifficulty);
    const std::optional<int> size = offered(type_.sizes, kGridSize);
    if (!difficulty) return {};

    std::vector<mod::PuzzleEntry> puzzles;
    for (const int id : mod::storedPlayOrder(services_.settings, type_, *difficulty)) {
        const auto puzzle = services_.database(type_).entry(id);
        if (puzzle && puzzle->pzl_difficulty == difficulty &&
            (type_.sizes.empty() || puzzle->pzl_boxes == size)) {
            puzzles.push_back(*puzzle);
        }
    }
    return puzzles;
}

// Building the list right here would show and hide the overlay within one call. The timer lets
// control return in between, so that the overlay can be drawn.
void MenuScreen::startProcess() {
    popup_status_.setVisible(true);
    buildTimer_ = services_.runtime.timers.after(kBuildDelay, [this] { createScrollviews(); });
}

void MenuScreen::createScrollviews() {
    gp_top_stars_.select(choice(kDifficulty));
    gp_top_sizes_.select(choice(kGridSize));
    listSlot_.clear();
    listSlot_.add<PuzzleList>(
        services_, PuzzleList::Content{type_, bestTimes_, chosenPuzzles(), choice(kLastPuzzle)},
        bg_top_sub_.position().y, [this](const mod::PuzzleEntry& puzzle) { launch(puzzle); });
    popup_status_.setVisible(false);
    isListBuilt_ = true;
}

void MenuScreen::launch(const mod::PuzzleEntry& puzzle) {
    // An interstitial is still up and its puzzle is already chosen, so further taps are ignored.
    if (menuTimers_.isPending(kInterstitialPoll)) return;
    mod::MyData& myData = services_.myData;
    myData.puzzle = puzzle;
    services_.settings.save({{type_.key(kLastPuzzle), puzzle.puzzle_id}});

    const std::int64_t now = services_.now();
    // The pause has to be exceeded, not just reached: after one shown at 100,000, a launch at
    // 143,201 sets the flag for the next, but one at 143,200 does not.
    if (myData.isInterstitialShow && services_.ads.canShow(AdType::interstitial)) {
        services_.ads.show(AdType::interstitial);
        // Stored before the flag is worked out below, so a launch that shows an interstitial also
        // turns the flag off.
        myData.isInterstitialShown = now;
        services_.settings.save({{"isInterstitialShown", now}});
        menuTimers_.every(kInterstitialPoll, mod::Ads::kPollPeriod, [this] { checkFinished(); });
    } else {
        openScene();
    }
    // This decides for the next launch, so the first of a run never has an interstitial.
    myData.isInterstitialShow = myData.isInterstitialShown < now - kInterstitialPause.count();
}

void MenuScreen::checkFinished() {
    // Reads and clears the flag in one step, so one closed ad opens the scene once. Cancelling the
    // poll first also lets launch() take taps again if opening the scene throws.
    if (!std::exchange(services_.myData.adsClosed, false)) return;
    menuTimers_.cancel(kInterstitialPoll);
    openScene();
}

void MenuScreen::openScene() {
    services_.ads.show(AdType::banner);
    try {
        services_.runtime.scenes.gotoScene(type_.sceneName());
    } catch (...) {
        services_.ads.hide(AdType::banner);  // The list stays, and it has none.
        throw;
    }
}

void MenuScreen::goBack() {
    services_.runtime.scenes.gotoScene("scene.start");
    services_.runtime.scenes.disableQuit = false;
}

}  // namespace zuvelo::scene
