#pragma once

#include <array>
#include <exception>
#include <functional>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/geometry.hpp"

// What the command lines of the programs that run the app have in common.
namespace zuvelo::desktop {

// Into a size, or an optional one.
void addSizeOption(CLI::App& cli, auto& size) {
    const auto store = [&size](const std::array<int, 2>& sides) {
        size = engine::Size{1.0 * sides[0], 1.0 * sides[1]};
    };
    cli.add_option_function<std::array<int, 2>>("--size", store, "Of the screen, in pixels")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
}

inline CLI::Option* addInsetsOption(CLI::App& cli, engine::Insets& insets) {
    const auto store = [&insets](const std::array<double, 4>& edges) {
        insets = {edges[0], edges[1], edges[2], edges[3]};
    };
    return cli
        .add_option_function<std::array<double, 4>>("--insets", store, "Of the safe area, in content units")
        ->option_text("T,L,B,R")
        ->delimiter(',')
        ->check(CLI::Range(0.0, 200.0));
}

// Gives the exit code. A bad option or a failed start is one line on standard error, and 2.
inline int runProgram(CLI::App& cli, int argc, char** argv, const std::function<void()>& program) {
    try {
        cli.parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const std::exception& error) {
        std::cerr << cli.get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

}  // namespace zuvelo::desktop
