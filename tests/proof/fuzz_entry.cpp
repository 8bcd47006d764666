// The libFuzzer target of `make fuzz`. What it finds belongs in damaged_files/, where the tests replay it.

#include <cstddef>

#include "proof/damaged_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    zuvelo::test::playWithFiles({data, size});
    return 0;
}
