#pragma once

#include "mod/services.hpp"

// Small questions and steps that several screens share.
namespace zuvelo::mod {

bool checkConnection(const Services& services);
// Whether a rewarded video could be shown now.
bool checkButtonAvailable(Services& services);

// Notes that the player has seen the type's help pages, where its flag holds false. True if it did.
bool markHelpRead(Settings& settings, const PuzzleType& type);

// Forgets the type's best times, remembered choices and puzzles in progress. Its play orders stay.
void resetProgress(Services& services, const PuzzleType& type);

}  // namespace zuvelo::mod
