/*
 * Runs each command over the job's puzzle types in turn, with one database file per type. generate
 * loads what exists, lets fillLists add to it and saves the result; verify and report only read.
 * Verify turns a file it cannot parse into a failed status, while in the other two a FormError
 * passes to the caller.
 */
#include "commands.hpp"

#include <cstdlib>

#include "database/generate.hpp"
#include "database/survey.hpp"
#include "database/verify.hpp"

namespace zuvelo::puzzles {
namespace {

// Counts in tens of percent along one line, which reads as well in a log as on a terminal.
Progress progressOn(std::ostream& out) {
    return [&out](std::size_t made, std::size_t wanted) {
        const std::size_t tenths = 10 * made / wanted;
        // Prints only when this puzzle crosses into a new tenth: of 20 wanted, the 2nd prints 10%
        // and the 3rd nothing, while of 3 wanted the steps are 30%, 60% and 100%. Needs made to be
        // at least 1, as made - 1 is unsigned, and wanted not to be 0.
        if (tenths > 10 * (made - 1) / wanted) out << ' ' << 10 * tenths << '%' << std::flush;
    };
}

bool verifyDatabase(const Job& job, const PuzzleType& type, std::ostream& out) {
    try {
        const Records records = loadRecords(databasePath(job.directory, type));
        const std::vector<std::string> problems = findProblems(type, records, job.options);
        for (const std::string& problem : problems) out << problem << '\n';
        out << type.code << ": " << records.size() << " puzzles, " << problems.size() << " problems\n";
        return problems.empty();
    } catch (const FormError& error) {
        // A malformed file fails its own type only, so verify still goes on to the rest.
        out << type.code << ": " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int generate(const Job& job, std::ostream& out) {
    std::filesystem::create_directories(job.directory);
    for (const PuzzleType& type : job.types) {
        const std::filesystem::path file = databasePath(job.directory, type);
        Records records = std::filesystem::exists(file) ? loadRecords(file) : Records();
        const std::size_t kept = records.size();
        out << type.code << ':' << std::flush;
        fillLists(type, records, job.options, progressOn(out));
        // When nothing was added, the file on disk is left untouched.
        if (records.size() > kept) saveRecords(file, records);
        out << " kept " << kept << ", added " << records.size() - kept << '\n';
    }
    return EXIT_SUCCESS;
}

int verify(const Job& job, std::ostream& out) {
    int status = EXIT_SUCCESS;
    for (const PuzzleType& type : job.types) {
        if (!verifyDatabase(job, type, out)) status = EXIT_FAILURE;
    }
    return status;
}

int report(const Job& job, std::ostream& out) {
    for (const PuzzleType& type : job.types) {
        const std::vector<Entry> entries = fromRecords(type, loadRecords(databasePath(job.directory, type)));
        out << "### " << type.name << "\n\n" << markdownTable(survey(type, entries)) << '\n';
    }
    return EXIT_SUCCESS;
}

}  // namespace zuvelo::puzzles
