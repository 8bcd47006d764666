#pragma once

#include "mod/best_times.hpp"
#include "ui/popup.hpp"

namespace zuvelo::scene {

// Asks a player who has solved many puzzles of a type to rate the app: never again after a yes, and not
// for twelve weeks after a no.
class RatingPrompt : public ui::QuestionPopup {
public:
    explicit RatingPrompt(Services& services);

    void openIfDue(const mod::PuzzleDatabase& database, const mod::BestTimes& bestTimes);

private:
    void answer(bool willRate);
};

}  // namespace zuvelo::scene
