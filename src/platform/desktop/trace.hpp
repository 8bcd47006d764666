#pragma once

#include <string>

namespace zuvelo::desktop {

// The functions that led to the throw of the exception being handled, one a line, the innermost first.
// Empty outside a catch block.
std::string exceptionTrace();

}  // namespace zuvelo::desktop
