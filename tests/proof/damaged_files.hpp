#pragma once

#include <string_view>

namespace zuvelo::test {

// Starts the app on files of any content, and plays the first puzzle of a type with every tool.
// The input's lines are: the type's code, the settings, its best times, the puzzle's save file, and its
// snapshots from step 0 on. An empty line is a missing file. Throws if the app fails or stops answering.
void playWithFiles(std::string_view input);

}  // namespace zuvelo::test
