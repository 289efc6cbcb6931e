#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "tools/LogControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace Nimbus;

namespace {

/// Room for a reply nested 200,000 deep, which is 400,000 brackets.
constexpr std::string_view LongestReply = "-max_len=1048576";

} // namespace

/// Lets inputs grow to `LongestReply`, unless the command line sets a length of its own.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    static std::vector<char*> extended(*arguments, *arguments + *count);
    static std::string longest(LongestReply);
    const bool given = std::any_of(extended.begin(), extended.end(), [](const char* argument) {
        return std::string_view(argument).starts_with("-max_len=");
    });
    if (!given) {
        extended.push_back(longest.data());
    }
    *count = static_cast<int>(extended.size());
    extended.push_back(nullptr);
    *arguments = extended.data();
    return 0;
}

/// A whitelist reply from the service: whatever it holds, the control only ever ends with a sane level and period.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Engine engine;
    EngineLog::SetPrinting(false);
    LogControl::SetServices({.whiteInfoKey = "k", .bodyKey = "b0dyk3y!", .deviceId = "dev-a1b2c3", .deviceModel = "m"});
    LogControl& control = Entity::Create("Log").AddComponent<LogControl>();
    const std::string_view reply(data, size);
    const bool matched = control.ApplyWhitelistReply(reply);
    if (matched && (!std::isfinite(control.SendLogPeriodSecond()) || control.SendLogPeriodSecond() < 1)) {
        std::abort();
    }
    if (!matched && !control.IsAutoSendLog()) {
        std::abort();
    }
    control.ParseAccountInfo(std::string(reply));
    return 0;
}
