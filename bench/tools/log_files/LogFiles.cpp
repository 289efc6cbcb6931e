#include "tools/LogFiles.h"
#include "base/Files.h"
#include "bench/support/Compare.h"

#include <cstdio>
#include <filesystem>

using namespace Nimbus;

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
}
