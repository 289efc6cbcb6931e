/*
 * Checks that parsing time grows in step with a script's length: 1000 sections may take at most 12
 * times as long as 100, where strictly linear work would take about 10.
 */
#include "bench/support/Compare.h"
#include "framework/script/ScriptableDataFile.h"

#include <stdexcept>

using namespace Nimbus;

namespace {

constexpr std::string_view Section = R"(
    section(1000) { // The blow.
        animation("attack", -1, 0.5);
        if (@hp * 2 < target.hp && !done) { damage(Rate, 100, true); } else { sendmessage("miss"); };
    };)";

/// All in one statement, where work repeated for each enclosing level would show.
Bench::Workload Parsing(int sections) {
    std::string script = "skill(1) {";
    for (int i = 0; i < sections; ++i) {
        script += Section;
    }
    script += "};";
    // The script is captured by copy, since the workload outlives this function.
    return Bench::Repeat([script] {
        ScriptableDataFile file;
        if (!file.LoadFromString(script, "bench.dsl")) {
            throw std::logic_error("The benchmark's script does not parse");
        }
    });
}

} // namespace

int main() {
    Bench::AtMost("framework/script_ten_times_as_long", Bench::Ratio(Parsing(1000), Parsing(100)), 12);
}
