/*
 * Turns a window's place in its layer into what is drawn: the container sets the window's depth,
 * then calls RenderDeep, which derives a depth coordinate and a canvas sorting order from it.
 * OnCreated looks up the mask and close button that were not assigned beforehand, and ends with
 * the onAwake hook. mActive holds the logical shown state, which can differ from the entity's own
 * switch when Optimize hides a window by layer.
 */
#include "ui/framework/windows/BaseWindow.h"

#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Selectable.h"
#include "resources/loading/NBResourceBase.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace Nimbus {

namespace {

// Anchor corners as fractions of the parent, (0, 0) being bottom left and (1, 1) top right. The
// table below is indexed by the numeric value of AnchorPresets, so its rows must keep the order of
// that enum.
struct AnchorPair {
    Vector2 min;
    Vector2 max;
};

// By preset; `BottomStretch` has none and keeps the anchors it has.
constexpr std::array<std::optional<AnchorPair>, 17> PresetAnchors{{
    AnchorPair{{0, 1}, {0, 1}},
    AnchorPair{{0.5f, 1}, {0.5f, 1}},
    AnchorPair{{1, 1}, {1, 1}},
    AnchorPair{{0, 0.5f}, {0, 0.5f}},
    AnchorPair{{0.5f, 0.5f}, {0.5f, 0.5f}},
    AnchorPair{{1, 0.5f}, {1, 0.5f}},
    AnchorPair{{0, 0}, {0, 0}},
    AnchorPair{{0.5f, 0}, {0.5f, 0}},
    AnchorPair{{1, 0}, {1, 0}},
    std::nullopt,
    AnchorPair{{0, 0}, {0, 1}},
    AnchorPair{{1, 0}, {1, 1}},
    AnchorPair{{0.5f, 0}, {0.5f, 1}},
    AnchorPair{{0, 1}, {1, 1}},
    AnchorPair{{0, 0.5f}, {1, 0.5f}},
    AnchorPair{{0, 0}, {1, 0}},
    AnchorPair{{0, 0}, {1, 1}},
}};

constexpr std::string_view IsCloseField = "IsClose";

} // namespace

void BaseWindow::Describe(Fields& fields) {
    DisplayObjectContainer::Describe(fields);
    fields.Add("CloseButton", &BaseWindow::CloseButton);
    fields.Add("WindowMask", &BaseWindow::WindowMask);
    fields.Add("windowBg", &BaseWindow::windowBg);
    fields.Add("isAdaptMask", &BaseWindow::isAdaptMask);
    fields.Add("ShowMask", &BaseWindow::ShowMask, &BaseWindow::SetShowMask);
    fields.Add("isFullScreen", &BaseWindow::isFullScreen);
    fields.Add("isDestory", &BaseWindow::isDestory);
    fields.Add("UIFlag", &BaseWindow::UIFlag, &BaseWindow::SetUIFlag);
    fields.Add("Optimize", &BaseWindow::Optimize);
}

void BaseWindow::SetAnchor(LayoutRect& rect, AnchorPresets preset, int offsetX, int offsetY) {
    rect.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    const auto index = static_cast<std::size_t>(preset);
    if (index < PresetAnchors.size() && PresetAnchors[index]) {
        rect.SetAnchors(PresetAnchors[index]->min, PresetAnchors[index]->max);
    }
}

// The flag is kept even while there is no mask; OnCreated applies it once the mask has been found.
void BaseWindow::SetShowMask(bool show) {
    _showMask = show;
    if (WindowMask) {
        WindowMask->SetActive(show);
    }
}

// Without Optimize the entity itself is switched. With it, hiding only changes the layer and the
// entity stays on, so Active() must be asked for the shown state, not the entity.
void BaseWindow::SetActive(bool active) {
    mActive = active;
    if (!Optimize) {
        GetEntity().SetActive(active);
        return;
    }
    // HideOnCreate switches the entity off even for an optimized window, so the first show has to
    // switch it on; changing the layer alone would leave it invisible.
    if (active) {
        GetEntity().SetActive(true);
    }
    SetLayer(active);
}

void BaseWindow::HideOnCreate() {
    mActive = false;
    GetEntity().SetActive(false);
}

void BaseWindow::OnShow() {
    if (mCanvas) {
        mCanvas->SetOverridesSorting(true);
    }
}

// Needs the depth to be set already. At depth 3 the coordinate is 100000 - 3 * 1000 = 97000, and
// in a layer whose base is 100 the sorting order is 100 + 3 * 5 = 115.
void BaseWindow::RenderDeep() {
    if (!myRectTransform) {
        myRectTransform = LayoutRect::Of(*this);
    }
    const Vector3 position = myRectTransform->AnchoredPosition3D();
    myRectTransform->SetAnchoredPosition3D(
        {position.x, position.y, BaseDepth - static_cast<float>(deep()) * DepthStep});
    // The canvas is found or added on the first call and then reused. One that was there already
    // keeps its sorting override as it is until OnShow turns it on.
    if (!mCanvas) {
        Canvas* canvas = GetEntity().GetComponent<Canvas>();
        if (!canvas) {
            canvas = &GetEntity().AddComponent<Canvas>();
            canvas->SetOverridesSorting(true);
        }
        mCanvas = canvas;
    }
    // The sorting base comes from the direct parent. Without a container there, the coordinate has
    // been updated but the sorting order stays as it was and OnRenderDeep is not called.
    auto* layer = dynamic_cast<DisplayObjectContainer*>(parent.Get());
    if (!layer) {
        return;
    }
    // Scripts may set any base and depth; the order saturates rather than overflows.
    const std::int64_t wide = std::int64_t{layer->startRenderDeep} + std::int64_t{deep()} * SortingStep;
    const int sortingOrder = static_cast<int>(std::clamp<std::int64_t>(wide, INT_MIN, INT_MAX));
    mCanvas->sortingOrder = sortingOrder;
    OnRenderDeep(sortingOrder);
}

void BaseWindow::SetAdaptMask(const NBResourceBase* resource, float r, float g, float b, float a) {
    if (!resource) {
        return;
    }
    // A resource that holds something other than a material makes no mask, so a later call can
    // still make one.
    if (auto material = std::dynamic_pointer_cast<Material>(resource->Res())) {
        SetAdaptMask(std::move(material), r, g, b, a);
    }
}

// While a mask exists, further calls change neither its material nor its colour.
void BaseWindow::SetAdaptMask(std::shared_ptr<Material> material, float r, float g, float b, float a) {
    if (adaptMask) {
        return;
    }
    Entity& mask = Entity::Create("adaptMask", &GetEntity());
    mask.SetLayer(GetEntity().Layer());
    mask.GetTransform().SetLocalPosition(Vector3(0));
    // First among the siblings, so the image is drawn beneath the window's other content.
    mask.SetSiblingIndex(0);
    adaptMask = mask;
    LayoutRect& rect = mask.AddComponent<LayoutRect>();
    rect.SetSizeDelta(Vector2(0));
    mask.GetTransform().SetLocalScale(Vector3(1));
    SetAnchor(rect, AnchorPresets::StretchAll, 0, 0);
    Image& image = mask.AddComponent<Image>();
    // The image covers the whole window, so it must not take touches meant for what lies around
    // it.
    image.takesHits = false;
    image.material = std::move(material);
    image.SetColor(Color{r, g, b, a});
}

void BaseWindow::OnCreated() {
    if (!WindowMask) {
        WindowMask = GetEntity().FindChild("WindowMask");
    }
    if (WindowMask) {
        WindowMask->SetActive(_showMask);
    }
    if (!CloseButton) {
        if (Entity* child = GetEntity().FindChild("CloseButton")) {
            CloseButton = child->GetComponent<Button>();
            // The window's own button class knows the field; the engine's plain button does not.
            if (CloseButton && CloseButton->Type().GetFields().Find(IsCloseField)) {
                CloseButton->SetField(IsCloseField, FieldValue{true});
            }
        }
    }
    onAwake();
}

} // namespace Nimbus
