#pragma once

#include "framework/oper/BasicOpers.h"
#include "ui/framework/windows/DisplayObjectContainer.h"

namespace Nimbus {

class Camera;
class Texture;

/// Marks the root object of the UI.
class AppRoot final : public Component {};

/// The UI root: the six layers that windows live in, the UI camera and the scale rate of UI-embedded content.
/// The scene set-up of the root fills the fields; it publishes itself through `NBUIGlobals::app` once it awakes.
class NBApplication final : public Component {
public:
    static void Describe(Fields& fields);

    float ScaleRate() const { return m_ScaleRate; }
    void Init();
    /// Smaller than the inverse root scale on screens narrower than the reference aspect.
    void CalculateScale();

    Ref<Entity> root;
    Ref<DisplayObjectContainer> popuplayer;
    Ref<DisplayObjectContainer> alertlayer;
    Ref<DisplayObjectContainer> baselayer;
    Ref<DisplayObjectContainer> headlayer;
    /// Where new panels wait, hidden.
    Ref<DisplayObjectContainer> removelayer;
    /// Closing everything leaves its windows alone.
    Ref<DisplayObjectContainer> alwayslayer;
    Ref<Camera> uiCamera;
    std::shared_ptr<Texture> defaultGraphicTexture;

private:
    void OnCreated() override { Init(); }
    void OnStarted() override { CalculateScale(); }
    void OnDestroyed() override;

    float m_ScaleRate = 1;
};

/// Small helpers for building UI trees in code.
namespace UITools {

/// A new object in the parent's render layer, at local position zero and scale one.
Entity& addChild(Entity& parent, std::string name);
/// Parents `child` at local position zero, and with `reset` at scale one.
void addChild(Entity* parent, Entity* child, bool reset);

/// The T of the direct child at that path, or with `autoCreate` one made there.
template <class T>
T* findChild(Entity* parent, std::string_view name, bool autoCreate) {
    if (!parent || name.empty()) {
        return nullptr;
    }
    Entity* child = parent->FindChild(name);
    if (!child) {
        return autoCreate ? &addChild(*parent, std::string(name)).AddComponent<T>() : nullptr;
    }
    T* found = child->GetComponent<T>();
    return found || !autoCreate ? found : &child->AddComponent<T>();
}

} // namespace UITools

/// Skins for scripts.
struct UIStyle {
    static inline Ref<Entity> alertSkin;
};

/// The effects of a window, for scripts: creating and showing run theirs, closing and hiding do nothing.
class WindowEffectGroup final : public SignalSet {
public:
    WindowEffectGroup(DisplayObject* /*target*/, OperPtr createEffect, OperPtr closeEffect, OperPtr showEffect,
                      OperPtr hideEffect);

    void create();
    void show();
    void close() {}
    void closeHandler() {}
    void hide() {}

    OperPtr createEffect;
    OperPtr closeEffect;
    OperPtr showEffect;
    OperPtr hideEffect;
    Ref<DisplayObject> target;
};

/// A kind of operation for window flows.
class WindowOper : public Oper {};

/// Scales a display object to `scale` when executed; made paused.
class ZoomPopup final : public TweenOper {
public:
    ZoomPopup(DisplayObject* target, Vector3 zoomCentre, float zoomScale, float duration);

    Vector3 center;
    float scale;
};

} // namespace Nimbus
