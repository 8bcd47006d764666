// zuvelo-puzzles: makes, verifies and measures the puzzle databases. See docs/puzzles.md.
#include <exception>
#include <iostream>
#include <set>
#include <string>

#include <CLI/CLI.hpp>

#include "commands.hpp"
#include "types/catalogue.hpp"

namespace zuvelo::puzzles {
namespace {

// The exit code for a bad command line and for an exception that ends the program.
constexpr int kExitTrouble = 2;

int run(int argc, char** argv) {
    Job job{{}, allTypes()};
    std::set<std::string> codes;
    for (const PuzzleType& type : job.types) codes.emplace(type.code);
    // Starts out with every code, so leaving out --type means all types; codes given on the
    // command line replace the set.
    std::set<std::string> chosen = codes;

    CLI::App app("Makes, verifies and measures the puzzle databases of Zuvelo Collection.");
    app.require_subcommand(1);
    // Has to come before the subcommands, which copy these defaults when they are added. It makes
    // the help show the default values.
    app.option_defaults()->always_capture_default();
    CLI::App* generating = app.add_subcommand("generate", "Make the databases, or fill up their lists");
    CLI::App* verifying = app.add_subcommand("verify", "Check every record, and name the bad ones");
    CLI::App* reporting = app.add_subcommand("report", "Print the clues and the effort of every list");
    // The subcommands write to the same variables, which works because exactly one of them can be
    // given.
    for (CLI::App* command : {generating, verifying, reporting}) {
        command->add_option("DIR", job.directory, "The directory of the databases")->required();
        command->add_option("--type", chosen, "Only these puzzle types")->check(CLI::IsMember(codes));
    }
    for (CLI::App* command : {generating, verifying}) {
        command->add_option("--count", job.options.puzzlesPerList, "Puzzles in a full list")
            ->check(CLI::PositiveNumber);
        command->add_option("--threads", job.options.threads, "Threads to use")->check(CLI::PositiveNumber);
    }
    generating->add_option("--seed", job.options.seed, "The same seed gives the same puzzles");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the message or the help. Asking for help counts as success; any other code from
        // the parser becomes kExitTrouble.
        return app.exit(error) == 0 ? 0 : kExitTrouble;
    }

    // Erasing keeps the order of allTypes, whatever order the codes were given in.
    std::erase_if(job.types,
                  [&](const PuzzleType& type) { return !chosen.contains(std::string(type.code)); });
    if (generating->parsed()) return generate(job, std::cout);
    // One subcommand is certain to be parsed, so what is neither of the others is the report.
    return verifying->parsed() ? verify(job, std::cout) : report(job, std::cout);
}

}  // namespace
}  // namespace zuvelo::puzzles

int main(int argc, char** argv) {
    try {
        return zuvelo::puzzles::run(argc, argv);
    } catch (const std::exception& error) {
        // Goes to the error stream, apart from what the commands print to standard output.
        std::cerr << "zuvelo-puzzles: " << error.what() << '\n';
        return zuvelo::puzzles::kExitTrouble;
    }
}
