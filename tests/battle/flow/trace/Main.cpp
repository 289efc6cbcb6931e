#include "base/Files.h"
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

bool Check(const std::vector<BattleTrace>& traces, const std::string& path) {
    const std::string text = ReadFile(path);
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::size_t alike = 0;
    std::size_t frames = 0;
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const std::string difference = traces[i].FirstDifference(BattleTrace::FromText(lines.at(i)));
        if (difference.empty() && !traces[i].frames.empty()) {
            ++alike;
            frames += traces[i].frames.size();
        } else {
            std::printf("series %zu: %s\n", i + 1, difference.empty() ? "it did not start" : difference.c_str());
        }
    }
    std::printf("%zu of %zu series are alike, in %zu frames\n", alike, traces.size(), frames);
    return alike == traces.size();
}

} // namespace

/// Runs the seeded battles, so that one CPU can write their traces and another can compare with them.
int main(int count, char** arguments) {
    const std::string_view verb = count == 3 ? arguments[1] : "";
    if (verb != "write" && verb != "check") {
        std::fputs("usage: nimbus-battle-trace write|check FILE\n", stderr);
        return 2;
    }
    try {
        LoadSampleData();
        const auto traces = TraceSeededSeries(std::max(1u, std::thread::hardware_concurrency()));
        if (verb == "write") {
            Write(traces, arguments[2]);
        }
        return Check(traces, arguments[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
