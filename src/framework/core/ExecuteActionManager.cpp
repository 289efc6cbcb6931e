/*
 * Keeps one-shot actions in `actionList`, sorted by due time, and lets `Update` fire the head.
 * Entries behind the head do not count; one reads the clock once it gets there. `Update` must run
 * every frame, since it subtracts one frame's `Time::Delta()`.
 */
#include "framework/core/ExecuteActionManager.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Nimbus {

namespace {

struct Holder final : System {
    ExecuteActionManager manager;
};

} // namespace

ExecuteActionManager& ExecuteActionManager::instance() {
    return Engine::Get<Holder>().manager;
}

void ExecuteActionManager::AddTargetTime(std::int64_t time, Action action) {
    const auto place = std::ranges::lower_bound(actionList, time, {}, &TimeFunc::time);
    // A displaced head has to read the clock again later, as its old countdown would miss the time
    // spent waiting behind the new entry.
    if (place == actionList.begin() && !actionList.empty()) {
        place->subTime = TimeFunc::NotCounting;
    }
    actionList.insert(place, {.time = time, .action = std::move(action)});
}

void ExecuteActionManager::AddSubTime(std::int64_t time, Action action) {
    const double due = static_cast<double>(time) + static_cast<double>(GetCurTime());
    AddTargetTime(Truncate<std::int64_t>(due), std::move(action));
}

std::int64_t ExecuteActionManager::GetCurTime() {
    return std::chrono::round<std::chrono::seconds>(Clock::UtcNow().time_since_epoch()).count();
}

void ExecuteActionManager::Update() {
    if (actionList.empty()) {
        return;
    }
    TimeFunc& first = actionList.front();
    if (first.subTime == TimeFunc::NotCounting) {
        first.subTime = static_cast<float>(static_cast<double>(first.time) - static_cast<double>(GetCurTime()));
    } else {
        first.subTime -= Time::Delta();
    }
    if (first.subTime <= 0) {
        // Moved out and erased before the call, because the action may add entries and so
        // reallocate the list.
        const Action action = std::move(first.action);
        actionList.erase(actionList.begin());
        action();
    }
}

} // namespace Nimbus
