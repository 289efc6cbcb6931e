/*
 * Plays a series of battles and records it, so that two runs can be compared frame by frame. After
 * each frame the state is hashed into the trace, and each battle's end signal appends its
 * statistics and end message to the reports. FirstDifference then finds where two traces part, and
 * the text form carries a trace to another process.
 */
#include "tests/battle/flow/support/BattleTrace.h"

#include "base/Format.h"
#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightStatisticHelper.h"

#include <atomic>
#include <cstring>
#include <thread>

namespace Vantor {

namespace {

// Indexed by FrameState::Field, so the order must match the enum. A field added without a name
// here would leave a null pointer at the end.
constexpr const char* FieldNames[FrameState::Count] = {"random",  "clock",   "movement",    "attributes", "flags",
                                                       "skills",  "buffs",   "corrections", "ai",         "statistics",
                                                       "summons", "bullets", "ultimates"};

constexpr std::uint32_t ImitateFrames = 400;

} // namespace

// The frames that both traces have are compared before the lengths, so the earliest cause is named
// and not its consequence. Frames are named from 1: a difference at index 4 reads "frame 5".
std::string BattleTrace::FirstDifference(const BattleTrace& other) const {
    for (std::size_t frame = 0; frame < std::min(frames.size(), other.frames.size()); ++frame) {
        for (std::size_t field = 0; field < FrameState::Count; ++field) {
            if (frames[frame].hashes[field] != other.frames[frame].hashes[field]) {
                return Format("frame {0}: {1}", frame + 1, FieldNames[field]);
            }
        }
    }
    if (frames.size() != other.frames.size()) {
        return Format("{0} frames against {1}", frames.size(), other.frames.size());
    }
    return reports == other.reports ? "" : "the reports";
}

// Both CPUs are little-endian.
std::string BattleTrace::ToText() const {
    return ToHex({reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(FrameState)}) + " " +
           ToHex(reports);
}

BattleTrace BattleTrace::FromText(std::string_view line) {
    const std::vector<std::string_view> parts = Split(line, ' ');
    const std::string bytes = FromHex(parts.at(0));
    // The division drops an incomplete last frame, and the copy below takes its size from the
    // frames, so it never reads past the bytes. A line without a second part throws at at(1).
    BattleTrace trace{std::vector<FrameState>(bytes.size() / sizeof(FrameState)), FromHex(parts.at(1))};
    std::memcpy(trace.frames.data(), bytes.data(), trace.frames.size() * sizeof(FrameState));
    return trace;
}

BattleTrace TraceSeries(FightManage& fight, const Series& series, const std::function<void()>& afterFrame) {
    BattleTrace trace;
    trace.battles = series.size();
    const Signal<FightManage*, std::uint32_t, std::uint32_t>::Listener report =
        [&](FightManage* /*ended*/, std::uint32_t winCamp, std::uint32_t seconds) {
            for (const auto& record : FightStatisticHelper::GetStatisticData(fight, winCamp, seconds)) {
                trace.reports += record.json;
            }
            trace.reports += FightEndDataHelper::GetBattleEndData(fight, winCamp, seconds).SerializeAsString();
        };
    // Added before the first start so that no end is missed, and removed before returning because
    // it refers to the local trace.
    fight.FightSignal().fightEnd().AddListener(report);
    SetUpSeries(fight, series);
    const bool isImitate = FightModes::IsImitate(fight.BattleMode());
    // A reference to the model's own battle number, so counting up also moves the fight on to its
    // next battle.
    for (std::uint32_t& index = fight.FightModel().CurBattleTimes; index <= series.size(); ++index) {
        fight.StartGame();
        while (!fight.IsEnd() && !(isImitate && fight.SyncTimeUtils().Frame() == ImitateFrames)) {
            fight.Tick();
            // Taps come after the frame and before its hash, so their immediate effects belong to
            // this frame.
            if (!fight.IsAutoPlay()) {
                TapUltimates(fight);
            }
            if (afterFrame) {
                afterFrame();
            }
            trace.frames.push_back(FrameState::Of(fight));
        }
        // Only the last battle resets everything; the others must keep the set-up, since the next
        // round starts without a new one.
        fight.Reset(index == series.size());
    }
    fight.FightSignal().fightEnd().RemoveListener(report);
    return trace;
}

BattleTrace TraceSeries(const Series& series) {
    FightManage fight(false);
    fight.ShowActionManager().SetEnable(false);
    return TraceSeries(fight, series);
}

std::vector<BattleTrace> TraceSeededSeries(unsigned threads, std::uint32_t count) {
    std::vector<BattleTrace> traces(count);
    std::atomic<std::uint32_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < threads) {
        workers.emplace_back([&] {
            // Each index is handed out once and the vector never grows, so the threads write to
            // separate elements without a lock. Seed 1 lands in element 0 whichever thread
            // finishes first.
            for (std::uint32_t i = next++; i < traces.size(); i = next++) {
                traces[i] = TraceSeries(SeededSeries(i + 1));
            }
        });
    }
    // Destroying the threads joins them. This must come before the return, or they could still
    // write while the traces are handed over.
    workers.clear();
    return traces;
}

} // namespace Vantor
