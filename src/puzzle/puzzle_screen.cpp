/*
 * Runs one puzzle from entry to exit, joining the board, the toolbar, the popups, the rules and
 * the saved progress. A tap or tool changes the board through Progress, and then funcCheck() asks
 * the rules for a verdict, refreshes the toolbar and finishes the game once it is solved. The
 * clock stands still while a question is open. `gameHadFinished_` decides throughout whether the
 * progress is saved or the finish is tried again.
 */
#include "puzzle/puzzle_screen.hpp"

#include <chrono>
#include <utility>

#include "mod/functions.hpp"

namespace zuvelo::puzzle {
namespace {

using engine::AdType;
using engine::SystemEvent;
using namespace std::chrono_literals;

// While this timer is pending a video is awaited, and requestSolution() ignores further presses.
constexpr const char* kVideoPoll = "timer_finished";

}  // namespace

PuzzleScreen::PuzzleScreen(Services& services, const PuzzleType& type, RulesFactory makeRules)
    : Screen(services),
      type_(type),
      puzzle_(services.myData.puzzle.value()),
      record_(services.database(type), puzzle_),
      timers_(services.runtime.timers),
      clock_(timers_),
      scenery_(add<Scenery>()),
      board_(add<Board>(record_.side())),
      toolbar_(add<Toolbar>(services, type, puzzle_, toolbarActions())),
      popup_explanation_(add<ui::HelpPopup>(services, [this] { clock_.resume(); })),
      popup_resume_(add<ui::QuestionPopup>(services, "POPUP_RESUME_HD", services.str("POPUP_RESUME_TXT"),
                                           keepPlaying("BTN_RESUME"), startAnew("BTN_STARTOVER"))),
      popup_reset_(add<ui::QuestionPopup>(services, "POPUP_RESET_HD", services.str("POPUP_RESET_TXT"),
                                          startAnew("POPUP_BTN1"), keepPlaying("POPUP_BTN2"))),
      popup_finished_(add<SolvedPopup>(
          services,
          [this] {
              stopListening();
              popup_finished_.slideOut([this] { leave(); });
          },
          [this] { viewSolvedBoard(); })),
      rules_(setUpRules(makeRules)),
      progress_(services, type, puzzle_.puzzle_id, *rules_, clock_) {
    // Building progress_ has already restored the saved position into the rules, so the cells are
    // built after it.
    rules_->buildCells();
    rules_->hideLayers();
    popup_explanation_.createExplanationScroller(type);
    openEntryPopups();
    updateToolbar();

    timers_.every("timer_rewardedavailable", 5s, [this] { checkRewardedAvailable(); });
    // The timer first fires after five seconds, so the button's state is also set at once.
    checkRewardedAvailable();
    onKeyMenuEvent([this] {
        services_.playSound(ui::kClickSound);
        leave();
    });
    onApplicationStatusEvent([this](SystemEvent event) { onSystemEvent(event); });
    PuzzleScreen::onResize();
}

std::unique_ptr<Rules> PuzzleScreen::setUpRules(RulesFactory makeRules) {
    // The callback uses progress_, which is built from these rules and so does not exist yet. It
    // must not run before the constructor has got that far.
    auto rules = makeRules({services_, board_, timers_, [this](int cell) {
                                progress_.move(cell);
                                funcCheck();
                            }});
    // The rules get the record before progress_ is built, as its constructor asks them for
    // contentTable() and start().
    rules->returnAllRows(record_);
    return rules;
}

Toolbar::Actions PuzzleScreen::toolbarActions() {
    // An erase can solve a puzzle whose last fault was a wrong cell, so these tools are followed
    // by the same check as a move.
    const auto change = [this](void (Progress::*tool)()) {
        return [this, tool] {
            (progress_.*tool)();
            funcCheck();
        };
    };
    const auto walk = [this](void (Progress::*direction)()) {
        return [this, direction] {
            (progress_.*direction)();
            funcCheck();
            rules_->hideLayers();
        };
    };
    const auto explain = [this] {
        openPausing(popup_explanation_);
        mod::markHelpRead(services_.settings, type_);
    };
    return {.menu = [this] { leave(); },
            .reset = [this] { openPausing(popup_reset_); },
            .redo = walk(&Progress::redo),
            .undo = walk(&Progress::undo),
            .hint = change(&Progress::hint),
            .check = [this] { progress_.check(); },
            .explanation = explain,
            .erase = change(&Progress::erase),
            .showSolution = [this] { requestSolution(); },
            .hideSolution = [this] { hideSolution(); }};
}

ui::Answer PuzzleScreen::keepPlaying(const char* labelKey) {
    return {labelKey, [this] { clock_.resume(); }};
}

ui::Answer PuzzleScreen::startAnew(const char* labelKey) {
    return {.labelKey = labelKey, .action = [this] { restart(); }, .isFinal = true};
}

void PuzzleScreen::openEntryPopups() {
    if (mod::markHelpRead(services_.settings, type_)) popup_explanation_.open();
    if (progress_.wasPlayedBefore()) openPausing(popup_resume_);
}

void PuzzleScreen::show() {
    Screen::show();
    // A restored board may be solved already, and no move would come to reveal it.
    runExtraCheck();
}

void PuzzleScreen::hide() {
    Screen::hide();
    timers_.cancelAll();
    // After a win this repeats the finish, which matters if the best time could not be stored
    // before. Saving instead would write a save file for a puzzle that is over.
    gameHadFinished_ ? progress_.finish() : progress_.saveUnfinished();
    services_.myData.puzzle.reset();
    services_.runtime.scenes.disableQuit = false;
    services_.ads.hide(AdType::banner);
}

void PuzzleScreen::onResize() {
    services_.ads.hide(AdType::banner);
    services_.ads.show(AdType::banner);

    const DeviceMetrics& device = metrics();
    scenery_.layOut(device);
    toolbar_.layOut(device);
    rules_->placeBoard(device);
    // On squarer screens the landscape rule would let the board spread under the bands.
    if (device.isLandscape()) board_.keepInside(scenery_.landscapeRoom(device));

    // In landscape the popups keep clear of the banner.
    const double popupCorrection =
        device.isLandscape() ? -30 - device.deviceHeightExtra / 8 - device.insetOverwrite.bottom / 2 : 0;
    // In landscape, an extra height of 80 and a bottom inset of 20 give a correction of -30 - 10 -
    // 10 = -50. Otherwise it is 0.
    popup_explanation_.layOut(ui::tallBlockScale(device, 60), popupCorrection);
    popup_resume_.layOut(ui::smallBlockScale(device), popupCorrection);
    popup_reset_.layOut(ui::smallBlockScale(device), popupCorrection);
    popup_finished_.layOut(device.isLandscape() ? 0.7 : 1, popupCorrection);
}

void PuzzleScreen::onSystemEvent(SystemEvent event) {
    if (event == SystemEvent::suspend) {
        // The app may be stopped while suspended without another event, so the time is written
        // now.
        if (!gameHadFinished_) progress_.savePlayTime();
        timers_.setSuspended(true);
    } else if (event == SystemEvent::resume) {
        gameHadFinished_ ? progress_.finish() : timers_.setSuspended(false);
    } else if (event == SystemEvent::exit) {
        gameHadFinished_ ? progress_.finish() : progress_.savePlayTime();
        timers_.cancelAll();
    }
}

// Whatever closes such a popup to go on playing has to resume the clock: the help popup's
// callback, keepPlaying() or restart().
void PuzzleScreen::openPausing(ui::Popup& popup) {
    clock_.pause();
    popup.open();
}

void PuzzleScreen::restart() {
    // A video can end, and bring the solution up, while the question is open.
    if (view_ == View::solution) hideSolution();
    progress_.restart();
    // The question paused the clock, and Progress::restart() only sets it to 0.
    clock_.resume();
    updateToolbar();
    runExtraCheck();
}

void PuzzleScreen::funcCheck() {
    const Verdict verdict = rules_->funcCheck();
    allowsHint_ = verdict.allowsHint;
    updateToolbar();
    // Later checks of a solved board must not open the popup and play the sound again.
    if (verdict.isSolved && !gameHadFinished_) finish();
}

void PuzzleScreen::runExtraCheck() {
    if (rules_->traits().hasExtraChecks) funcCheck();
}

void PuzzleScreen::setView(View view) {
    view_ = view;
    board_.setCovered(view != View::play);
    updateToolbar();
}

void PuzzleScreen::updateToolbar() {
    toolbar_.update({view_, progress_.canUndo(), progress_.canRedo(), allowsHint_});
}

void PuzzleScreen::checkRewardedAvailable() {
    toolbar_.setVideoAvailable(mod::checkButtonAvailable(services_));
}

void PuzzleScreen::requestSolution() {
    if (timers_.isPending(kVideoPoll)) return;
    if (mod::checkButtonAvailable(services_)) {
        services_.ads.show(AdType::rewardedVideo);
        timers_.every(kVideoPoll, mod::Ads::kPollPeriod, [this] { checkFinished(); });
    } else {
        // With no video to offer, the solution is shown without one.
        showSolution();
    }
}

void PuzzleScreen::checkFinished() {
    mod::MyData& myData = services_.myData;
    // Both flags are read and cleared on every poll, before either is acted on, so that neither is
    // left for a later video. A video that was closed but not watched to its end stops the polling
    // and shows nothing.
    const bool wasWatched = std::exchange(myData.adsPlaybackEnded, false);
    const bool wasClosed = std::exchange(myData.adsClosed, false);
    if (wasWatched || wasClosed) timers_.cancel(kVideoPoll);
    // The game can be finished while the poll is running, and then its board must not be covered
    // by the solution.
    if (wasWatched && !gameHadFinished_) showSolution();
}

void PuzzleScreen::showSolution() {
    // A board that is solved already is finished here instead of being given the solution.
    funcCheck();
    if (gameHadFinished_) return;
    setView(View::solution);
    rules_->drawSolution();
}

void PuzzleScreen::hideSolution() {
    // This is set before setView(), which passes it to the toolbar. Types with extra checks then
    // replace it with their own verdict, while the others keep it until the next check.
    allowsHint_ = true;
    setView(View::play);
    rules_->hideLayers();
    runExtraCheck();
}

void PuzzleScreen::finish() {
    // This is set before the files are touched, so that hide() and the system events retry a
    // finish that could not store the time.
    gameHadFinished_ = true;
    // With the clock stopped, the stored best time and the time in the popup are the same.
    clock_.pause();
    progress_.finish();

    // A board that is solved as it is restored finds the popups of the entry open.
    popup_explanation_.close();
    popup_resume_.close();
    popup_reset_.close();
    popup_finished_.setResult(clock_.levelTime(), progress_.counts());
    popup_finished_.open();
    services_.playSound("game_win.mp3");
}

void PuzzleScreen::viewSolvedBoard() {
    setView(View::solved);
    rules_->drawSolvedView();
    // Without a follow-up action the popup only slides away, and the player stays on the covered
    // board until leaving by the menu.
    popup_finished_.slideOut();
}

void PuzzleScreen::leave() {
    // Nothing is saved here, because hide() does that for every way out of the screen.
    services_.runtime.scenes.gotoScene("scene.menu");
}

}  // namespace zuvelo::puzzle
