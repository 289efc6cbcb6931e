/*
 * Traces the seeded series and compares them with the traces kept in a file, or replays received
 * battles from their records. The sample data has to be loaded before either. A write ends with
 * the same comparison as a check, and the exit status gives the outcome: 0 when everything agrees,
 * 1 on a difference or an exception, 2 for a wrong command line.
 */
#include "base/Files.h"
#include "sandbox/battles/BattleReplay.h"
#include "tests/battle/flow/support/BattleTrace.h"

#include <cstdio>
#include <thread>

using namespace Vantor;

namespace {

void Write(const std::vector<BattleTrace>& traces, const std::string& path) {
    std::string text;
    for (const BattleTrace& trace : traces) {
        text += trace.ToText() + "\n";
    }
    WriteFile(path, text);
}

// Line i of the file is compared with series i, so both runs must trace the same series in the
// same order. With too few lines, at() throws and main ends with status 1.
bool Check(const std::vector<BattleTrace>& traces, const std::string& path) {
    const std::string text = ReadFile(path);
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::size_t alike = 0;
    std::size_t battles = 0;
    std::size_t frames = 0;
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const std::string difference = traces[i].FirstDifference(BattleTrace::FromText(lines.at(i)));
        // Two empty traces would be equal too, so a series without frames counts as failed.
        if (difference.empty() && !traces[i].frames.empty()) {
            ++alike;
            battles += traces[i].battles;
            frames += traces[i].frames.size();
        } else {
            std::printf("series %zu: %s\n", i + 1, difference.empty() ? "it did not start" : difference.c_str());
        }
    }
    std::printf("%zu of %zu series are alike, with %zu battles in %zu frames\n", alike, traces.size(), battles, frames);
    return alike == traces.size();
}

/// The battles that a game server received, each replayed from its set-up.
bool Replay(const std::string& path) {
    const Sandbox::RecordsChecked checked = Sandbox::CheckRecords(ReadFile(path));
    for (const std::string& failure : checked.failures) {
        std::printf("%s: %s\n", path.c_str(), failure.c_str());
    }
    const std::size_t all = checked.alike + checked.failures.size();
    std::printf("%zu of %zu received battles are alike\n", checked.alike, all);
    // A file that yields no battle at all fails as well, since nothing was compared.
    return all > 0 && checked.failures.empty();
}

} // namespace

/// Runs the seeded battles, so that one CPU can write their traces and another can compare with them; or replays the
/// battles that a game server received, and compares their end messages.
int main(int count, char** arguments) {
    const std::string_view verb = count == 3 ? arguments[1] : "";
    if (verb != "write" && verb != "check" && verb != "replay") {
        std::fputs("usage: nimbus-battle-trace write|check|replay FILE\n", stderr);
        return 2;
    }
    try {
        LoadSampleData();
        if (verb == "replay") {
            return Replay(arguments[2]) ? 0 : 1;
        }
        // hardware_concurrency may return 0, hence the lower bound of 1.
        const auto traces = TraceSeededSeries(std::max(1u, std::thread::hardware_concurrency()), ComparedSeriesCount);
        if (verb == "write") {
            Write(traces, arguments[2]);
        }
        // After a write this reads the new file back, so a trace that does not survive ToText and
        // FromText is noticed at once.
        return Check(traces, arguments[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
