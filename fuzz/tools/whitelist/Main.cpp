#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "tools/LogControl.h"

#include <cmath>
#include <cstdlib>

using namespace Nimbus;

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
