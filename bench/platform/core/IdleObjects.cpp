#include "bench/support/Compare.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"

using namespace Nimbus;

namespace {

class Idle final : public Component {};

double FrameSeconds(int objects) {
    Engine engine;
    for (int i = 0; i < objects; ++i) {
        Entity::Create("idle").AddComponent<Idle>();
    }
    return Bench::ProcessorSeconds(Bench::Repeat([&] { engine.Step(0.033f); }));
}

} // namespace

int main() {
    // With no window there is no graphics context: the step is the engine's share of a frame, without the drawing.
    Bench::AtMost("platform/idle_objects_engine_share",
                  Bench::AlternatingRatio([] { return FrameSeconds(100'000); }, [] { return FrameSeconds(100); }), 1.2);
}
