/*
 * Checks that frames full of running UI animations allocate nothing. `SteadyAllocations` opens an
 * offscreen window, fills a canvas with boxes that cycle through five kinds of component, lets the
 * first frames pass and then takes the difference of the allocation count over the steady ones. No
 * time is measured: `Bench::Repeat` serves here as a way to step the engine several frames.
 */
#include "bench/support/Compare.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widget.h"
#include "tests/support/allocations/Allocations.h"
#include "ui/content/tweens/AutoMotions.h"
#include "ui/content/tweens/BreathColor.h"
#include "ui/content/tweens/Registration.h"
#include "ui/content/tweens/UIMotions.h"

#include <SDL_video.h>

using namespace Nimbus;

namespace {

constexpr float FrameSeconds = 0.033f;
constexpr int Components = 200;
/// Longer than the frames measured, so that every tween is under way throughout.
constexpr float LongSeconds = 60;
constexpr int WarmFrames = 20;
// With the 20 warm frames and the 2 after the context is released, 122 frames of 0.033 s make
// about 4 s, far short of the 60 s tweens.
constexpr int SteadyFrames = 100;

/// One of the five kinds that animate, on a box of its own.
void AddAnimated(Entity& parent, int index) {
    Entity& entity = Entity::Create("animated", &parent);
    LayoutRect& rect = entity.AddComponent<LayoutRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    // Twenty boxes a row on a 16 by 24 grid. Index 47 lands at x 112, y 48, and the last, 199,
    // ends at 318 by 236, so all 200 fit the 320 by 240 window.
    const float x = static_cast<float>(index % 20) * 16;
    const float y = static_cast<float>(index / 20) * 24;
    rect.SetOffsets({x, y}, {x + 14, y + 20});
    entity.AddComponent<Graphic>();
    // With 200 components each kind gets 40. A new kind needs the divisor raised as well as a
    // case.
    switch (index % 5) {
    case 0:
        entity.AddComponent<AutoRotate>();
        break;
    case 1: {
        AutoScale& pulse = entity.AddComponent<AutoScale>();
        pulse.SetValue(1, 1.5f, 0.01f);
        break;
    }
    case 2: {
        BreathColor& breath = entity.AddComponent<BreathColor>();
        breath.isLoop = true;
        breath.SetValue(Colors::White, Colors::Clear, LongSeconds, true);
        break;
    }
    case 3: {
        NBUIMoveAnimation& slide = entity.AddComponent<NBUIMoveAnimation>();
        // The duration and offset are set before `MoveIn` starts the slide, as the duration below
        // is before `Show`.
        slide.moveSeconds = LongSeconds;
        slide.offsetPos = {0, -40, 0};
        slide.MoveIn(nullptr);
        break;
    }
    default: {
        NBUIRotateScale& pop = entity.AddComponent<NBUIRotateScale>();
        pop.canvas = entity.AddComponent<WidgetGroup>();
        pop.duration = LongSeconds;
        pop.Show(nullptr);
        break;
    }
    }
}

/// Allocations in the frames of a window whose every component is in the middle of its animation.
double SteadyAllocations() {
    Engine engine;
    Window::Open({.width = 320, .height = 240, .offScreen = true});
    RegisterTweenComponents();
    Entity::Create("eye").AddComponent<Camera>().orthographic = true;
    Canvas& canvas = Entity::Create("root").AddComponent<Canvas>();
    for (int i = 0; i < Components; ++i) {
        AddAnimated(canvas.GetEntity(), i);
    }
    const auto step = Bench::Repeat([&] { engine.Step(FrameSeconds); });
    // Allocations made once, in the first frames, fall before the count begins.
    step(WarmFrames);
    // Draws nothing for real, which leaves our share.
    SDL_GL_MakeCurrent(nullptr, nullptr);
    // Two frames without a context go by before the count, so that what the switch itself causes
    // is not charged to the steady frames.
    step(2);
    const std::size_t before = AllocationCount();
    step(SteadyFrames);
    return static_cast<double>(AllocationCount() - before);
}

} // namespace

int main() {
    // The figure is the total over the 100 frames, not an average, so a single allocation already
    // misses the target.
    Bench::AtMost("ui/tween_components_steady_allocations", SteadyAllocations(), 0);
}
