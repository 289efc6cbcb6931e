#pragma once

#include "engine/objects/IAudioManager.h"
#include "platform/animation/Animator.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

/// Remembers the ids that it was asked to play.
class HeardAudio final : public IAudioManager {
public:
    void PlayAudio(std::uint32_t id, bool, bool, bool) override { played.push_back(static_cast<int>(id)); }
    void StopAudio(std::uint32_t, bool) override {}
    void PlayAudioE(int id, bool loop, bool music, bool language) override {
        played.push_back(loop || music || language ? -id : id);
    }
    void StopAudioE(int, bool) override {}
    bool IsAudioPlayingE(int) const override { return false; }

    std::vector<int> played;
};

/// A widget window with the control library registered and an audio manager in the UI globals.
class ControlTest : public WidgetTest {
protected:
    ControlTest() {
        RegisterControlComponents();
        NBUIGlobals::RegiestAudioManager(&audio);
    }
    ~ControlTest() override { NBUIGlobals::RegiestAudioManager(nullptr); }

    template <class T>
    T& AddControl(Rect area, Color color = Colors::White, const Component* parent = nullptr) {
        return AddBox(area, color, parent).GetEntity().template AddComponent<T>();
    }

    /// On an image of that colour, which is its background.
    template <class T>
    T& AddOnImage(Rect area, Color color = Colors::White, const Component* parent = nullptr) {
        NBImage& image = Add<NBImage>(area, parent);
        image.SetColor(color);
        return image.GetEntity().template AddComponent<T>();
    }

    /// Fires "Up" into a state whose clip lasts `upSeconds`, and plays "UpEffect" for `effectSeconds`.
    static std::shared_ptr<AnimatorController> PressController(float upSeconds, float effectSeconds) {
        auto controller = std::make_shared<AnimatorController>();
        const auto clip = [](std::string name, float seconds) {
            auto made = std::make_shared<AnimationClip>(std::vector<AnimationTrack>{}, WrapMode::Once, seconds);
            made->SetName(std::move(name));
            return made;
        };
        // An overlay starts in its first state.
        controller->states = {{"UpEffect", clip("UpEffect", effectSeconds)}, {"Up", clip("Up", upSeconds)}};
        controller->transitions = {{.to = "Up", .trigger = "Up"}, {.to = "UpEffect", .trigger = "UpEffect"}};
        return controller;
    }

    HeardAudio audio;
    std::vector<std::string> heard;
};

} // namespace Nimbus
