#pragma once

#include "ui/framework/windows/NBComponent.h"

namespace Nimbus {

class Button;
class LayoutRect;
class Material;
class NBResourceBase;

/// The base of every window: it sits in a layer of the display list, sorts by its own canvas, and is shown and
/// hidden by the window manager. Its position in the layer gives its depth coordinate and its sorting order.
class BaseWindow : public NBComponent {
public:
    enum class AnchorPresets {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottonCenter,
        BottomRight,
        BottomStretch,
        VertStretchLeft,
        VertStretchRight,
        VertStretchCenter,
        HorStretchTop,
        HorStretchMiddle,
        HorStretchBottom,
        StretchAll,
    };

    /// The depth coordinate of the bottom window, and how much closer each one above it comes.
    static constexpr float BaseDepth = 100000;
    static constexpr float DepthStep = 1000;
    /// Sorting orders left free between two windows of a layer.
    static constexpr int SortingStep = 5;

    static void Describe(Fields& fields);
    /// Moves the rectangle to the offsets, then sets its anchors by the preset.
    static void SetAnchor(LayoutRect& rect, AnchorPresets preset, int offsetX, int offsetY);

    bool ShowMask() const { return _showMask; }
    void SetShowMask(bool show);
    int UIFlag() const { return _uiFlag; }
    void SetUIFlag(int flag) { _uiFlag = flag; }
    int id() const { return InstanceId(); }

    /// The logical shown state, which the window manager sets.
    bool Active() const override { return mActive; }
    void SetActive(bool active) override;
    /// Every new panel starts hidden and inactive.
    void HideOnCreate();
    virtual void OnShow();
    virtual void OnHide() {}

    void RenderDeep() override;

    /// Made once: a full-screen image below all content.
    void SetAdaptMask(const NBResourceBase* resource, float r, float g, float b, float a);
    void SetAdaptMask(std::shared_ptr<Material> material, float r, float g, float b, float a);

    Ref<Button> CloseButton;
    Ref<Entity> WindowMask;
    Ref<LayoutRect> windowBg;
    Ref<Entity> adaptMask;
    Ref<LayoutRect> myRectTransform;
    Ref<Canvas> mCanvas;
    bool isAdaptMask = false;
    bool isFullScreen = true;
    /// Destroyed whenever it is closed.
    bool isDestory = false;
    /// Hidden by moving to the hidden layer, not by switching off.
    bool Optimize = false;

protected:
    void OnCreated() override;

    bool _showMask = true;
    int _uiFlag = 0;
    bool mActive = false;
};

} // namespace Nimbus
