#pragma once

#include "tests/battle/flow/support/SampleBattles.h"

#include <functional>

namespace Vantor {

/// All that a battle holds after a frame, as one hash for each kind of state.
struct FrameState {
    enum Field {
        Random,
        Clock,
        Movement,
        Attributes,
        Flags,
        Skills,
        Buffs,
        Corrections,
        Ai,
        Statistics,
        Summons,
        Bullets,
        Ultimates,
        Count
    };

    std::array<std::uint64_t, Count> hashes{};

    static FrameState Of(FightManage& fight);
};

/// A whole series. Its frames are counted through all its battles.
struct BattleTrace {
    std::vector<FrameState> frames;
    /// The end messages and statistics, as they would be sent.
    std::string reports;
    /// Those of the series; the text leaves it out.
    std::size_t battles = 0;

    /// Empty when the two are alike; else it names the first frame and field that differ.
    std::string FirstDifference(const BattleTrace& other) const;
    /// One line, for another process to compare with.
    std::string ToText() const;
    static BattleTrace FromText(std::string_view line);
};

/// The seeds, from 1, that the tests run.
inline constexpr std::uint32_t SeededSeriesCount = 200;
/// Those that the comparison of two CPUs runs: ten thousand battles, as every tenth series holds three.
inline constexpr std::uint32_t ComparedSeriesCount = 8334;

/// Runs a series with tapped ultimates, and resets the manager. An imitate battle gets a fixed number of frames.
BattleTrace TraceSeries(FightManage& fight, const Series& series, const std::function<void()>& afterFrame = {});
/// The same on a new manager.
BattleTrace TraceSeries(const Series& series);
/// The first so many seeded series, each on a new manager, shared among that many threads.
std::vector<BattleTrace> TraceSeededSeries(unsigned threads, std::uint32_t count = SeededSeriesCount);

} // namespace Vantor
