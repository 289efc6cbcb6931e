#include "sandbox/tour/Routes.h"

#include "sandbox/tour/AccountStages.h"
#include "sandbox/tour/DebugStages.h"
#include "sandbox/tour/FaultStages.h"

#include <algorithm>
#include <array>

namespace Nimbus::Tour {

namespace {

// Every client log system on the console from its errors up, so that the tour sees them.
constexpr char ErrorsOnTheConsole[] = "LogLevel=4\nLogOption=111111\n";

const std::array<Route, 5>& Routes() {
    static const std::array<Route, 5> routes{{
        {.name = "main", .platformCfg = ErrorsOnTheConsole, .playsAgain = true, .stages = &MakeStages},
        // The developer switch and debug mode, with the battle log's errors in a file too.
        {.name = "debug",
         .platformCfg = "LogLevel=4\nLogOption=111211\nIsShowButton=True\nIsDebugModel=True\n",
         .logHost = true,
         .stages = &DebugStages},
        {.name = "account", .platformCfg = ErrorsOnTheConsole, .sdkType = 1, .stages = &AccountStages},
        {.name = "kills", .platformCfg = ErrorsOnTheConsole, .killRounds = true, .stages = &ToTheTown},
        {.name = "faults",
         .platformCfg = ErrorsOnTheConsole,
         .stages = &FaultRouteStages,
         .provokedErrors = FaultErrors()},
    }};
    return routes;
}

} // namespace

const Route* FindRoute(std::string_view name) {
    const auto& routes = Routes();
    const auto found = std::ranges::find(routes, name, &Route::name);
    return found == routes.end() ? nullptr : &*found;
}

std::string RouteNames() {
    std::string names;
    for (const Route& route : Routes()) {
        names += (names.empty() ? "" : ", ") + route.name;
    }
    return names;
}

} // namespace Nimbus::Tour
