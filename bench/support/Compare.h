#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

namespace Nimbus::Bench {

/// Runs the work under test that many times.
using Workload = std::function<void(long times)>;

template <class Function>
Workload Repeat(Function function) {
    return [function](long times) mutable {
        for (long i = 0; i < times; ++i) {
            function();
        }
    };
}

/// Seconds for one run: the best of several rounds, since noise only ever adds.
double Seconds(const Workload& work);
/// The same in this process's processor time, to which the machine's other programs add nothing: for sides that are
/// timed one after the other.
double ProcessorSeconds(const Workload& work);
/// Runs after each timed run, outside the clock: for what the work leaves behind and a client never tears down.
using Untimed = std::function<void()>;
/// The time of `ours` over that of `baseline`, in alternating rounds so that both meet the same machine.
double Ratio(const Workload& ours, const Workload& baseline, const Untimed& afterwards = {});

/// Builds what a side needs, such as an engine of its own, times it with `ProcessorSeconds` and tears it down.
using Standalone = std::function<double()>;
/// The best time of `ours` over the best of `baseline` for sides that cannot stand side by side: each is built and
/// timed in turn, several times over, so that a change of the machine's load falls on both.
double AlternatingRatio(const Standalone& ours, const Standalone& baseline);

/// Each prints "area/name figure target ok|SHORT".
void AtMost(std::string_view name, double figure, double target);
void AtLeast(std::string_view name, double figure, double target);
/// Prints "area/name figure information": a figure of the machine as much as of the code, with no target.
void Inform(std::string_view name, double figure);

} // namespace Nimbus::Bench
