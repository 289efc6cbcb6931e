#include "bench/support/Compare.h"
#include "story/engine/StoryConfigManager.h"

#include <stdexcept>

using namespace Nimbus;
using namespace Nimbus::StorySystem;

namespace {

/// A story as a scene keeps many of: it waits most ticks, counts, branches and sends itself messages. It never ends,
/// so every tick costs the same.
constexpr std::string_view Script = R"(
story(1) {
    local { @n(0); @hp(100); @name("guard"); };
    onmessage("start") {
        while (@hp > 0) {
            inc(@n);
            if (@n > 3) { @n = 0; localmessage("turn", @n, @name); };
            wait(100);
        };
    };
    onmessage("turn") { @hp = @hp - 1 + $0; inc(@hp); @last = format("{0}:{1}", $1, @hp); };
};)";

class Stories {
public:
    Stories(const StoryConfigManager& store, int count) {
        for (int i = 0; i < count; ++i) {
            m_stories.push_back(store.NewStoryInstance(1, 0));
            m_stories.back()->SetGlobalVariables(&m_globals);
            m_stories.back()->Start();
        }
        // Past the first ticks, which differ from the steady ones.
        for (int i = 0; i < 10; ++i) {
            Tick();
        }
    }

    void Tick() {
        m_time += 33;
        for (const auto& story : m_stories) {
            story->Tick(m_time);
        }
    }

private:
    VariableMap m_globals;
    std::vector<std::unique_ptr<StoryInstance>> m_stories;
    std::int64_t m_time = 1000;
};

} // namespace

int main() {
    StoryConfigManager store;
    store.LoadStoryText(Script, "bench.dsl", 0);
    if (!store.ExistStory(1, 0)) {
        throw std::logic_error("The benchmark's story does not load");
    }
    Stories thousand(store, 1000);
    Stories hundred(store, 100);
    constexpr int TicksOfTheHundred = 10;
    const Bench::Workload many = Bench::Repeat([&] { thousand.Tick(); });
    const Bench::Workload few = Bench::Repeat([&] {
        for (int i = 0; i < TicksOfTheHundred; ++i) {
            hundred.Tick();
        }
    });
    // Both sides tick 1,000 stories a turn, so the ratio is the cost per story.
    Bench::AtMost("story/tick_per_story_1000_over_100", Bench::Ratio(many, few), 1.2);
}
