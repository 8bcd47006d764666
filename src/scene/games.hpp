#pragma once

#include <memory>

#include "puzzle/rules.hpp"

// The rules of each puzzle type, one class in one file.
namespace zuvelo::scene {

std::unique_ptr<puzzle::Rules> makeZvbRules(puzzle::RulesContext context);
std::unique_ptr<puzzle::Rules> makeZvhRules(puzzle::RulesContext context);
std::unique_ptr<puzzle::Rules> makeZvkakRules(puzzle::RulesContext context);
std::unique_ptr<puzzle::Rules> makeZvnetRules(puzzle::RulesContext context);
std::unique_ptr<puzzle::Rules> makeZv3irRules(puzzle::RulesContext context);
std::unique_ptr<puzzle::Rules> makeZvtatRules(puzzle::RulesContext context);

}  // namespace zuvelo::scene
