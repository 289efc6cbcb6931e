#pragma once

#include "base/Shared.h"
#include "ui/framework/windows/BaseWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nimbus {

class Image;
class Text;

/// What the wait window is opened with.
class WaitWinData final : public Shared {
public:
    WaitWinData() = default;
    WaitWinData(std::string text, std::uint32_t closeDelay, bool showAtOnce)
        : des(std::move(text)), delay(closeDelay), imediate(showAtOnce) {}

    std::string des;
    /// Seconds in all until the window closes itself.
    std::uint32_t delay = 5;
    bool imediate = false;
};

/// The wait window: a mask with an animated logo that shows after a second, and that closes itself after the delay
/// of its data. The UI manager holds it as `waitWin`.
class WaitWin final : public BaseWindow {
public:
    /// Degrees a second about the ring's own forward axis.
    static constexpr float RotateSpeed = -100;
    static constexpr float colorSpeed = 0.05f;
    static constexpr float scaleSpeed = 0.025f;
    /// The alphas at which the logo passes on to its next picture.
    static constexpr float ShownAlpha = 1;
    static constexpr float HiddenAlpha = 0.3f;

    static void Describe(Fields& fields);

    void Show(const std::string& des, std::uint32_t delay);
    void ImediateShow() { Reset(true); }
    void Reset(bool enable);
    void PlayImgList();

    Ref<Entity> m_logo;
    Ref<Entity> m_logoout;
    Ref<Entity> m_mask;
    Ref<Text> m_des;
    std::vector<Ref<Image>> imgList;
    bool isEnable = false;
    std::uint32_t m_DelayShow = 1;
    std::uint32_t m_DelayClose = 5;
    int curIndex = -1;
    bool playHide = true;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    /// Shows the logo after a second and closes the window when the delay has passed.
    Routine Delay();

    RoutineHandle m_closing;
};

} // namespace Nimbus
