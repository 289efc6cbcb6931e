#pragma once

#include "engine/objects/Listeners.h"
#include "engine/objects/NBU3dObject.h"

namespace Nimbus {

class DisplayObject;
class NBScene;

/// The types of scene elements.
namespace ESceneObjectType {
inline constexpr int Begin = 0;
inline constexpr int GameObject = 0;
inline constexpr int Character = 1;
inline constexpr int Npc = 2;
inline constexpr int Monster = 3;
inline constexpr int Eudemon = 4;
inline constexpr int OtherPlayer = 5;
inline constexpr int MainPlayer = 6;
inline constexpr int Item = 7;
inline constexpr int TransPoint = 8;
inline constexpr int GatherObject = 9;
inline constexpr int Trainer = 10;
inline constexpr int Build = 11;
inline constexpr int RiskEvent = 12;
inline constexpr int MazeEvent = 13;
inline constexpr int Guide = 14;
inline constexpr int End = 15;
} // namespace ESceneObjectType

/// One thing in the scene that the game names by id. Made with `make_shared`; it starts inactive under the object root.
class BaseElement : public NBU3dObject {
public:
    BaseElement(int type, Nimbus::NBScene* scene, std::optional<std::string> name = {});

    std::uint32_t ID() const { return m_id; }
    void SetID(std::uint32_t id) { m_id = id; }
    int Type() const { return m_type; }
    Nimbus::NBScene* NBScene() const { return m_nbScene.Get(); }

    /// The game's object for this element, which is kept alive until `Destroy`.
    virtual Value Data() const { return m_data; }
    virtual void SetData(Value data) { m_data = std::move(data); }

    /// The name plate. It shows while both head switches are on.
    DisplayObject* HeadFace() const { return m_headFace.Get(); }
    void SetHeadFace(DisplayObject* headFace);

    /// It only tells the listeners; a plain element hides nothing.
    virtual bool VisibleBody() const { return m_visibleBody; }
    virtual void SetVisibleBody(bool visible);
    virtual bool VisibleHeadScene() const { return (m_visibleHeadFlag & HeadHiddenForScene) == 0; }
    virtual void SetVisibleHeadScene(bool visible);
    virtual bool VisibleHead() const { return (m_visibleHeadFlag & HeadHidden) == 0; }
    virtual void SetVisibleHead(bool visible);

    virtual Transform* GetCameraTarget() const { return TransForm(); }
    virtual void AddToStage();
    virtual void Breathe() {}
    virtual void SetPostion(Vector3 position) { SetPosition(position); }
    /// Parks it, hidden, until it is added again or destroyed.
    virtual void Remove();
    void SetActArea() {}
    void Destroy(bool bDestroyAll = false) override;

    /// Null when the name has another kind.
    template <class... Args>
    Signal<Args...>* getSignal(std::string_view name) {
        return m_signals.Get<Args...>(name);
    }

    Signal<std::shared_ptr<BaseElement>>& Appear() { return *getSignal<std::shared_ptr<BaseElement>>("Appear"); }
    Signal<std::shared_ptr<BaseElement>>& DisAppear() { return *getSignal<std::shared_ptr<BaseElement>>("DisAppear"); }
    Signal<bool>& visibleBodySignal() { return *getSignal<bool>("visibleBodySignal"); }
    Signal<bool>& visibleHeadSignal() { return *getSignal<bool>("visibleHeadSignal"); }
    Signal<bool>& visibleHeadSceneSignal() { return *getSignal<bool>("visibleHeadSceneSignal"); }

    /// Both are null after `Destroy`.
    std::shared_ptr<BehaviourListener> ClickListenerObj;
    std::shared_ptr<Nimbus::TriggerListener> TriggerListener;

private:
    enum HeadFlag { HeadHidden = 1, HeadHiddenForScene = 2 };

    void SwitchHead(HeadFlag flag, bool visible, Signal<bool>& signal);
    void RefreshHead();

    std::uint32_t m_id = 0;
    Ref<DisplayObject> m_headFace;
    Value m_data;
    int m_type;
    bool m_visibleBody = true;
    int m_visibleHeadFlag = 0;
    Ref<Nimbus::NBScene> m_nbScene;
    SignalTable m_signals;
};

using ElementPtr = std::shared_ptr<BaseElement>;

} // namespace Nimbus
