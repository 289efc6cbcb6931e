#pragma once

#include "sandbox/tour/Stages.h"

#include <string>
#include <string_view>

namespace Nimbus::Tour {

/// One road through the sample, with the platform settings that it needs.
struct Route {
    std::string name;
    /// The lines of the section "PlatformCfg" of the platform configuration.
    std::string platformCfg;
    /// Whether the log host is the stand-in's.
    bool logHost = false;
    /// 1 logs in through the account platform.
    int sdkType = 0;
    /// Whether a second run on the same data follows.
    bool playsAgain = false;
    /// Whether starts on the same data follow that are killed in the login or the switch into the town.
    bool killRounds = false;
    std::function<std::vector<Stage>(const TourSettings&)> stages;
    /// Texts of the error lines that the route provokes: each must be in exactly one line, and no other error may
    /// be logged.
    std::vector<std::string> provokedErrors;
};

/// Null for an unknown name.
const Route* FindRoute(std::string_view name);
/// Joined by ", ".
std::string RouteNames();

} // namespace Nimbus::Tour
