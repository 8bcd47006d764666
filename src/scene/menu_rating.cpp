/*
 * Counts the solved puzzles of one type and, from 20 up, opens a question whose answer is kept in
 * memory and in the settings. openIfDue() reads that record, and answer() writes it.
 */
#include "scene/menu_rating.hpp"

namespace zuvelo::scene {
namespace {

constexpr int kSolvedBeforeAsking = 20;
constexpr std::chrono::seconds kPauseAfterNo = std::chrono::days(84);

}  // namespace

RatingPrompt::RatingPrompt(Services& services)
    : QuestionPopup(services, "HD_RATING_POPUP",
                    services.str("TXT_RATING_POPUP", {services.config.displayName, "\n"}),
                    {"BTN_RATEYES", [this] { answer(true); }}, {"BTN_RATENO", [this] { answer(false); }}) {}

void RatingPrompt::openIfDue(const mod::PuzzleDatabase& database, const mod::BestTimes& bestTimes) {
    const mod::MyData& myData = services_.myData;
    // The last answer has to be more than 84 days, or 7,257,600 seconds, back; exactly 84 days is
    // still too soon.
    if (myData.isRateMessage || myData.isRateMessageShown >= services_.now() - kPauseAfterNo.count()) return;
    // A key counts whatever its value, which the list only keeps from being shown.
    int solved = 0;
    // Relies on the ids running from 1 to the size of the database.
    for (int id = 1; id <= database.size(); ++id) {
        if (bestTimes.holds(id)) ++solved;
    }
    if (solved >= kSolvedBeforeAsking) open();
}

void RatingPrompt::answer(bool willRate) {
    const std::int64_t now = services_.now();
    services_.myData.isRateMessage = willRate;
    services_.myData.isRateMessageShown = now;
    services_.settings.save({{"isRateMessage", willRate}, {"isRateMessageShown", now}});
    if (willRate) services_.openUrl(services_.myData.store.appstore_url);
}

}  // namespace zuvelo::scene
