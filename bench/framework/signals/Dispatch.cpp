/*
 * Checks that a signal with four listeners dispatches in at most three times the time of a plain
 * loop over four std::functions that do the same additions, and that a thousand dispatches
 * allocate nothing.
 */
#include "bench/support/Compare.h"
#include "framework/signals/Signal.h"
#include "tests/support/allocations/Allocations.h"

using namespace Nimbus;

namespace {

struct Counter : Trackable {
    void Add(int amount) { total += amount; }

    long total = 0;
};

} // namespace

int main() {
    std::array<Counter, 4> counters;
    Signal<int> signal;
    std::vector<std::function<void(int)>> functions;
    for (Counter& counter : counters) {
        signal.AddListener({&counter, &Counter::Add});
        functions.emplace_back([&counter](int amount) { counter.Add(amount); });
    }
    // Keeps the compiler from assuming what the functions hold.
    benchmark::DoNotOptimize(functions);

    const auto dispatch = Bench::Repeat([&] { signal.Dispatch(1); });
    const auto loop = Bench::Repeat([&] {
        for (const auto& function : functions) {
            function(1);
        }
    });
    Bench::AtMost("framework/signal_dispatch", Bench::Ratio(dispatch, loop), 3);

    // Read after the listeners were added, so only the dispatches count.
    const std::size_t before = AllocationCount();
    dispatch(1000);
    Bench::AtMost("framework/signal_allocations", static_cast<double>(AllocationCount() - before), 0);
}
