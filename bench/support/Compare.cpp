#include "bench/support/Compare.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace Nimbus::Bench {

namespace {

constexpr int Rounds = 9;
constexpr double ShortestRound = 0.02;
constexpr int Alternations = 5;

/// Lengthens its rounds until the clock's grain does not matter, and keeps the best.
class Timing {
public:
    Timing(const Workload& work, Untimed afterwards) : m_work(work), m_afterwards(std::move(afterwards)) {}

    void RunRound() {
        double seconds = Measure();
        for (; seconds < ShortestRound; seconds = Measure()) {
            m_times *= 2;
        }
        m_best = std::min(m_best, seconds / static_cast<double>(m_times));
    }

    double Best() const { return m_best; }

private:
    double Measure() const {
        const auto start = std::chrono::steady_clock::now();
        m_work(m_times);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (m_afterwards) {
            m_afterwards();
        }
        return seconds;
    }

    const Workload& m_work;
    Untimed m_afterwards;
    long m_times = 1;
    double m_best = INFINITY;
};

void Report(std::string_view name, double figure, std::string_view relation, double target, bool met) {
    fmt::print("{} {:.2f} {}{} {}\n", name, figure, relation, target, met ? "ok" : "SHORT");
}

} // namespace

double Seconds(const Workload& work) {
    Timing timing(work, {});
    for (int round = 0; round < Rounds; ++round) {
        timing.RunRound();
    }
    return timing.Best();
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
    Report(name, figure, "<=", target, figure <= target);
}

void AtLeast(std::string_view name, double figure, double target) {
    Report(name, figure, ">=", target, figure >= target);
}

void Inform(std::string_view name, double figure) {
    fmt::print("{} {:.2f} information\n", name, figure);
}

} // namespace Nimbus::Bench
