#include "bench/support/Compare.h"
#include "bench/support/Instructions.h"
#include "tests/battle/flow/support/SampleBattles.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

using namespace Vantor;

namespace {

constexpr std::uint32_t CountedBattles = 10;
constexpr double FrameSeconds = 0.066;
constexpr int Threads = 8;
constexpr double MostInstructionsPerFrame = 50'000;
/// About one instruction a cycle on a 2 GHz core: a frame within its budget that runs slower waits on something.
constexpr double ModestInstructionsPerSecond = 2e9;
/// Enough that starting the threads does not count.
constexpr std::uint32_t BattlesPerThread = 60;

/// Hidden battles of six against six, one after another on one manager.
class Arena {
public:
    Arena() { m_fight.ShowActionManager().SetEnable(false); }

    /// Gives the number of frames. Each battle has a seed of its own, and all its set-up counts.
    long Run(std::uint32_t battles) {
        long frames = 0;
        for (std::uint32_t id = 1; id <= battles; ++id) {
            m_series[0].parameters.set_idbattle(id * 7919);
            SetUpSeries(m_fight, m_series);
            m_fight.StartGame();
            for (; !m_fight.IsEnd(); ++frames) {
                m_fight.Tick();
            }
            m_fight.Reset(true);
        }
        return frames;
    }

private:
    FightManage m_fight{false};
    Series m_series = SampleCatalog().Build(SampleCatalog().Plan(1), 1);
};

/// The heap's bytes in use, in all arenas. Read when no other thread runs, so that no counting hook slows the battles
/// that callgrind counts.
double HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Runs this program again under callgrind, for that many battles.
double CountInstructions(const std::string& program, std::uint32_t battles) {
    return Bench::CountProgram(program, std::to_string(battles));
}

Bench::Workload OnThreads(int count) {
    return [count](long times) {
        std::vector<std::jthread> workers;
        for (int i = 0; i < count; ++i) {
            workers.emplace_back([times] { Arena().Run(BattlesPerThread * times); });
        }
    };
}

/// The same battles in processes forked from this one, which share nothing that could make them wait for each other.
Bench::Workload InProcesses(int count) {
    return [count](long times) {
        std::vector<pid_t> children;
        for (int i = 0; i < count; ++i) {
            const pid_t child = fork();
            if (child < 0) {
                throw std::runtime_error("cannot fork");
            }
            if (child == 0) {
                try {
                    Arena().Run(BattlesPerThread * times);
                } catch (...) {
                    std::_Exit(EXIT_FAILURE);
                }
                std::_Exit(EXIT_SUCCESS);
            }
            children.push_back(child);
        }
        bool failed = false;
        for (const pid_t child : children) {
            int status = 0;
            failed |= waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        }
        if (failed) {
            throw std::runtime_error("a battle process failed");
        }
    };
}

} // namespace

int main(int count, char** arguments) {
    LoadSampleData();
    Arena arena;
    if (count == 2) {
        arena.Run(std::stoul(arguments[1]));
        return 0;
    }

    // The first battle pays for the loading and the lookup tables.
    const long frames = arena.Run(CountedBattles + 1) - arena.Run(1);
    const double instructions =
        CountInstructions(arguments[0], CountedBattles + 1) - CountInstructions(arguments[0], 1);
    Bench::AtMost("battle/instructions_per_frame", instructions / frames, MostInstructionsPerFrame);
    // Threads that keep up with processes add no contention of their own; what eight of them gain over one is the
    // machine's free cores.
    Bench::AtLeast("battle/eight_threads_over_eight_processes", Bench::Ratio(InProcesses(Threads), OnThreads(Threads)),
                   0.9);
    Bench::Inform("battle/eight_threads_over_one", Threads / Bench::Ratio(OnThreads(Threads), OnThreads(1)));

    arena.Run(100);
    const double bytesBefore = HeapBytes();
    arena.Run(1000);
    Bench::AtMost("battle/heap_after_1000_battles_over_before", HeapBytes() / bytesBefore, 1.02);

    const double seconds = Bench::Seconds(Bench::Repeat([&] { arena.Run(CountedBattles); }));
    Bench::AtLeast("battle/battle_time_over_wall_time", arena.Run(CountedBattles) * FrameSeconds / seconds,
                   FrameSeconds * ModestInstructionsPerSecond / MostInstructionsPerFrame);
}
