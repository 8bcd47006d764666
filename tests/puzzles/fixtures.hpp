// Small puzzles and small databases for the tests of the puzzle maker.
#pragma once

#include <string>

#include "database/generate.hpp"
#include "types/catalogue.hpp"

namespace zuvelo::puzzles {

// "ab/cd" as the grid text "a,b,c,d".
inline std::string codes(const std::string& rows) {
    std::string text;
    for (const char code : rows) {
        if (code != '/') text += {code, ','};
    }
    text.pop_back();
    return text;
}

// The type with nothing but its smallest side at difficulties 1 and 2.
inline PuzzleType withSmallLists(PuzzleType type) {
    type.lists = listPerSide(2, {type.lists.front().sides.front()});
    return type;
}

inline Records makeRecords(const PuzzleType& type, int puzzlesPerList) {
    Records records;
    fillLists(type, records, {.puzzlesPerList = puzzlesPerList}, [](std::size_t, std::size_t) {});
    return records;
}

}  // namespace zuvelo::puzzles
