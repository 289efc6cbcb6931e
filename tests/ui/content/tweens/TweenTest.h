#pragma once

#include "platform/widgets/Widget.h"
#include "tests/support/engine/Near.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/content/tweens/Registration.h"

namespace Nimbus {

/// A canvas on which the components run, stepped in frames of a tenth of a second unless a test says otherwise.
class TweenTest : public WidgetTest {
protected:
    static constexpr float Tenth = 0.1f;

    TweenTest() { RegisterTweenComponents(); }

    /// On a new, inactive widget, so that its fields can be set before it wakes.
    template <class T>
    T& AddInactive(Rect area = {0, 0, 50, 50}) {
        Graphic& box = AddBox(area, Colors::White);
        box.GetEntity().SetActive(false);
        return box.GetEntity().template AddComponent<T>();
    }

    void Tick(int frames = 1, float seconds = Tenth) { Step(frames, seconds); }

    std::vector<std::string> heard;
};

} // namespace Nimbus
