#include "tools/CrashReport.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>

using namespace Nimbus;

/// Four values cut from the input by NUL bytes: the report must parse as JSON and give them back.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    std::array<std::string, 4> values;
    std::size_t field = 0;
    for (std::size_t index = 0; index < size; ++index) {
        if (data[index] == '\0' && field < 3) {
            ++field;
        } else {
            values[field] += data[index];
        }
    }
    const std::string report = CatchCrash::ReportText(values[0], values[1], values[2], values[3]);
    const nlohmann::json parsed = nlohmann::json::parse(report, nullptr, false);
    if (parsed.is_discarded() || parsed.size() != 4 || !report.starts_with("{\n\"message\":") ||
        !report.ends_with("\n}")) {
        std::abort();
    }
    const char* names[] = {"message", "stacktrace", "time", "device"};
    for (std::size_t index = 0; index < 4; ++index) {
        bool utf8 = true;
        try {
            (void)nlohmann::json(values[index]).dump();
        } catch (const nlohmann::json::type_error&) {
            utf8 = false;
        }
        // Valid text comes back byte for byte; other bytes only may be replaced.
        if (utf8 && parsed.at(names[index]).get<std::string>() != values[index]) {
            std::abort();
        }
    }
    return 0;
}
