#pragma once

#include "base/Delegate.h"

#include <cstdint>
#include <vector>

namespace Nimbus {

/// Fires actions at wall-clock seconds, at most one a frame. The first entry reads the clock once and then counts game
/// time down. It lasts as long as the engine.
class ExecuteActionManager : public Trackable {
public:
    struct TimeFunc {
        static constexpr float NotCounting = -1;

        float subTime = NotCounting;
        /// Unix time.
        std::int64_t time = 0;
        Action action;
    };

    static ExecuteActionManager& instance();

    /// Of entries with equal times, the newest goes first.
    void AddTargetTime(std::int64_t time, Action action);
    void AddSubTime(std::int64_t time, Action action);
    /// Unix time, to the nearest second.
    static std::int64_t GetCurTime();
    void Update();

    /// Ascending by time.
    std::vector<TimeFunc> actionList;
};

} // namespace Nimbus
