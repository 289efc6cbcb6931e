#pragma once

#include "base/Vector.h"
#include "ui/framework/windows/BaseWindow.h"

#include <string>

namespace Nimbus {

class LayoutRect;
class NBRawImage;
class Slider;
class Text;
struct CfgSceneInfo;

/// The generic loading window: it opens on the popup layer and shows nothing of the progress.
class LoadingBase : public BaseWindow {
public:
    static void Describe(Fields& fields);

    /// Whatever layer is given.
    virtual void Show(const CfgSceneInfo* row, const std::string& tip, float value, DisplayObjectContainer* layer);
    virtual void UpdateLoading(const std::string& /*tip*/, float /*value*/) {}
    virtual void Hide();

    float OldValue = 0;
    Vector3 ProgressBoxPos{0};
};

/// The loading window in use: the picture of the target scene, a rolling tip, a bar with its percent text and a
/// glowing box that grows with the bar. The UI manager holds it as `loadingUI`; the enter-game command and the scene
/// switch open, feed and hide it.
class LoadingUI final : public LoadingBase {
public:
    static constexpr float BoxGrowth = 30;
    static constexpr float BoxWidestWidth = 90;
    static constexpr std::uint32_t AdaptMaskResource = 4010;
    static constexpr std::uint32_t CommunityTextId = 100040028;
    static constexpr std::uint32_t OfficialCommunityTextId = 5163;

    static void Describe(Fields& fields);

    /// Without a layer, on the popup layer.
    void Show(const CfgSceneInfo* row, const std::string& tip, float value, DisplayObjectContainer* layer) override;
    void UpdateLoading(const std::string& tip, float value) override;
    /// Also takes the picture away, and drops one still on its way.
    void Hide() override;
    void RotateBox() {}

    Ref<Slider> Process;
    Ref<Text> PercentText;
    Ref<Text> InfoText;
    Ref<LayoutRect> ProgressBox;
    Ref<NBRawImage> Bg;
    bool FirstLoad = true;
    float m_processWidth = 0;

private:
    void onAwake() override;
    void onStart() override;
    void onDisable() override;
    void LoadPicture(std::uint32_t textureId);
    void UseAdaptMask();

    /// Each picture asked for takes the next number; one that arrives after a later request, or after a hide, is
    /// dropped.
    unsigned m_pictureRequest = 0;
};

} // namespace Nimbus
