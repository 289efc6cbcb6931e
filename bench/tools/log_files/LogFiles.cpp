#include "tools/LogFiles.h"
#include "base/Files.h"
#include "bench/support/Compare.h"
#include "framework/log/Log.h"
#include "platform/core/Engine.h"

#include <cstdio>
#include <filesystem>

using namespace Nimbus;

namespace {

/// What a call that does nothing costs: it is made, and kept, with the same arguments as the log call.
[[gnu::noinline]] void EmptyCall(LogLevel level, LogChannel system, std::string_view format, int fighter, int skill) {
    benchmark::DoNotOptimize(level);
    benchmark::DoNotOptimize(system);
    benchmark::DoNotOptimize(format);
    benchmark::DoNotOptimize(fighter);
    benchmark::DoNotOptimize(skill);
}

/// A battle line while the log control's level lets nothing through, which is how it starts.
void SwitchedOffCall() {
    const Engine engine;
    Log::Init("", "", "Battle", 1, 1, LogLevel::END, eConsole | eLocal);
    int fighter = 12;
    int skill = 30041;
    const auto logged = Bench::Repeat([&] {
        benchmark::DoNotOptimize(fighter);
        Log::Write(LogLevel::INFO, LogChannel("Battle"), "fighter {0} casts skill {1}", fighter, skill);
    });
    const auto empty = Bench::Repeat([&] {
        benchmark::DoNotOptimize(fighter);
        EmptyCall(LogLevel::INFO, LogChannel("Battle"), "fighter {0} casts skill {1}", fighter, skill);
    });
    Bench::AtMost("tools/switched_off_log_call", Bench::Ratio(logged, empty), 1.2);
}

} // namespace

int main() {
    const std::string folder = MakeTemporaryFolder("nimbus-log-bench");
    LogFiles files;
    files.SetRoot(folder);
    files.SetEnabled(true);
    files.SetTargets({{"Battle", LogTarget::ConsoleAndFile}});
    const std::string text = "[INFO] 2024-03-05 07:04:09(12.5) Device:bench, fighter 12 casts skill 30041 on 7";
    const std::string line = "[2024-03-05 07:04:09] " + text + "\n";
    std::FILE* plain = std::fopen((folder + "/plain.log").c_str(), "ab");

    // Both flush each line, as the log files do, so that a line is on disk when the call returns.
    const auto logged = Bench::Repeat([&] { files.OnFileLog("Battle", text, {}); });
    const auto written = Bench::Repeat([&] {
        std::fwrite(line.data(), 1, line.size(), plain);
        std::fflush(plain);
    });
    Bench::AtMost("tools/log_line_to_file", Bench::Ratio(logged, written), 2);

    std::fclose(plain);
    files.CloseLogFiles();
    std::filesystem::remove_all(folder);
    SwitchedOffCall();
}
