/*
 * Times workloads and prints their figures against targets. A `Timing` finds how many runs fill a
 * round long enough to measure and keeps the lowest time per run. `Ratio` alternates the rounds of
 * two of them, while `Seconds` and `ProcessorSeconds` run one alone on different clocks. `AtMost`
 * and `AtLeast` just print the verdict: a missed target neither throws nor changes the exit code.
 */
#include "bench/support/Compare.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace Nimbus::Bench {

namespace {

constexpr int Rounds = 9;
constexpr double ShortestRound = 0.02;
constexpr int Alternations = 5;

using Clock = double (*)();

double WallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorNow() {
    timespec now{};
    // Sums the processor time of all the process's threads, so time spent asleep or waiting does
    // not count.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Lengthens its rounds until the clock's grain does not matter, and keeps the best.
class Timing {
public:
    Timing(const Workload& work, Untimed afterwards, Clock clock = WallNow)
        : m_work(work), m_afterwards(std::move(afterwards)), m_clock(clock) {}

    void RunRound() {
        double seconds = Measure();
        // Work of 3 ms a run is tried 1, 2, 4 and then 8 times: 24 ms passes the 20 ms floor and
        // gives 0.024 / 8 = 3 ms. The count stays at 8, so later rounds seldom need to double
        // again.
        for (; seconds < ShortestRound; seconds = Measure()) {
            m_times *= 2;
        }
        m_best = std::min(m_best, seconds / static_cast<double>(m_times));
    }

    double Best() const { return m_best; }

private:
    double Measure() const {
        const double start = m_clock();
        m_work(m_times);
        const double seconds = m_clock() - start;
        // The clock has already been read, so the cleanup stays out of the figure. It also runs
        // after the rounds that prove too short. An empty function must be skipped, since calling
        // one throws.
        if (m_afterwards) {
            m_afterwards();
        }
        return seconds;
    }

    // A reference, so the workload must outlive the timing. The callers keep it as a parameter for
    // their whole run.
    const Workload& m_work;
    Untimed m_afterwards;
    Clock m_clock;
    long m_times = 1;
    // Starts at infinity so that the first round's time replaces it.
    double m_best = INFINITY;
};

void Report(std::string_view name, double figure, std::string_view relation, double target, bool met) {
    fmt::print("{} {:.2f} {}{} {}\n", name, figure, relation, target, met ? "ok" : "SHORT");
}

double BestRound(const Workload& work, Clock clock) {
    Timing timing(work, {}, clock);
    for (int round = 0; round < Rounds; ++round) {
        timing.RunRound();
    }
    return timing.Best();
}

} // namespace

double Seconds(const Workload& work) {
    return BestRound(work, WallNow);
}

double ProcessorSeconds(const Workload& work) {
    return BestRound(work, ProcessorNow);
}

double Ratio(const Workload& ours, const Workload& baseline, const Untimed& afterwards) {
    Timing first(ours, afterwards);
    Timing second(baseline, afterwards);
    for (int round = 0; round < Rounds; ++round) {
        first.RunRound();
        second.RunRound();
    }
    return first.Best() / second.Best();
}

double AlternatingRatio(const Standalone& ours, const Standalone& baseline) {
    double oursBest = INFINITY;
    double baselineBest = INFINITY;
    for (int turn = 0; turn < Alternations; ++turn) {
        oursBest = std::min(oursBest, ours());
        baselineBest = std::min(baselineBest, baseline());
    }
    return oursBest / baselineBest;
}

void AtMost(std::string_view name, double figure, double target) {
    // A figure that is not a number fails the comparison and is printed as SHORT.
    Report(name, figure, "<=", target, figure <= target);
}

void AtLeast(std::string_view name, double figure, double target) {
    Report(name, figure, ">=", target, figure >= target);
}

void Inform(std::string_view name, double figure) {
    fmt::print("{} {:.2f} information\n", name, figure);
}

} // namespace Nimbus::Bench
