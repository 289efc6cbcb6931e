/*
 * Counts instructions by running a program under callgrind and reading the totals from the files
 * it writes. The parent calls `CountProgram` or `CountStretches`; the child marks its stretches
 * with `CountStretch`, and each dump becomes a numbered file that the parent collects. The two
 * sides share nothing but those files.
 */
#include "bench/support/Instructions.h"

#include "base/Files.h"
#include "base/Format.h"
#include "tests/support/Paths.h"

#include <valgrind/callgrind.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Nimbus::Bench {

namespace {

// The leading newline ties the label to the start of a line, so the same word inside another line
// does not match.
constexpr std::string_view SummaryLabel = "\nsummary: ";

double Summary(const std::string& file) {
    const std::string counts = ReadFile(file);
    const std::size_t label = counts.find(SummaryLabel);
    if (label == std::string::npos) {
        throw std::runtime_error("no instruction count in " + file);
    }
    // Twenty characters are more than a count needs; `stod` stops at the first one that is not
    // part of the number.
    return std::stod(counts.substr(label + SummaryLabel.size(), 20));
}

void RunCounted(const std::string& options, const std::string& counts, const std::string& program,
                const std::string& argument) {
    const std::string command = Format("valgrind -q --tool=callgrind {0} --callgrind-out-file='{1}' '{2}' '{3}'",
                                       options, counts, program, argument);
    // Valgrind passes on the program's own exit status, so a program that fails by itself ends up
    // here too.
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("failed: " + command);
    }
}

} // namespace

double CountProgram(const std::string& program, const std::string& argument) {
    const TempFolder folder;
    const std::string counts = folder / "counts";
    RunCounted("", counts, program, argument);
    return Summary(counts);
}

std::vector<double> CountStretches(const std::string& program, const std::string& argument) {
    const TempFolder folder;
    const std::string counts = folder / "counts";
    RunCounted("--instr-atstart=no", counts, program, argument);
    // Callgrind numbers the file of each stretch, in order.
    std::vector<double> stretches;
    // After three stretches the files 1 to 3 exist and the missing 4 ends the loop. A program that
    // counts no stretch gives an empty list.
    for (int stretch = 1; std::filesystem::exists(Format("{0}.{1}", counts, stretch)); ++stretch) {
        stretches.push_back(Summary(Format("{0}.{1}", counts, stretch)));
    }
    return stretches;
}

void CountStretch(const std::function<void()>& work) {
    // Zeroing comes after the start and dumping before the stop, so a dump holds this stretch
    // alone. Outside valgrind these requests do nothing and `work` simply runs.
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    work();
    CALLGRIND_DUMP_STATS;
    CALLGRIND_STOP_INSTRUMENTATION;
}

} // namespace Nimbus::Bench
