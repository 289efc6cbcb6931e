#pragma once

#include "engine/effects/NBU3dEffect.h"
#include "engine/scene/BaseElement.h"

namespace Nimbus {

class LuaTable;
class Material;
class Renderer;

/// Scenery that sways away from the main player while the player walks through it, and that tells its script.
class NBTriggerArtist final : public Component {
public:
    /// How long after the player has left the normal look comes back.
    static constexpr float LeaveSeconds = 0.1f;
    /// How long the first sway is left to itself.
    static constexpr float SettleSeconds = 0.5f;
    static constexpr std::uint32_t DisturbedMaterial = 4006;

    static void Describe(Fields& fields);

    void NBOnTriggerEnter(Collider& other);
    void NBOnTriggerStay(Collider& other);
    void NBOnTriggerExit(Collider& other);

    std::string luaTableName = "LuaTriggerArtist";
    std::string newLuaTable = "LuaTriggerArtist.New";
    std::shared_ptr<LuaTable> luaTable;
    Ref<NBTriggerBehaviour> behaviour;
    std::shared_ptr<Material> _curMaterial;
    std::shared_ptr<Material> _effectMaterial;
    float triggerTime = 0;
    float leaveTime = 0;
    bool ObjLeaving = false;
    std::vector<Ref<Renderer>> m_renderers;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void CallScript(std::string_view name, Entity* player) const;
    void SetTimeScale() const;

    std::shared_ptr<ITriggerListener> m_listener;
};

class TDynamicElement;
using DynamicElementPtr = std::shared_ptr<TDynamicElement>;

/// A scene element whose body is an effect, chosen by a display id. Subclasses hear the effect's triggers.
class TDynamicElement : public BaseElement {
public:
    static DynamicElementPtr Create(int type, std::uint32_t aniID);

    std::uint32_t displayid() const { return m_displayId; }
    /// 0 shows nothing.
    void SetDisplayid(std::uint32_t value);
    /// It may have been destroyed by a change of display.
    const EffectPtr& GetDisplayerAni() const { return ani; }
    virtual void AddLoadHandle(EffectPtr effect);
    /// Only once a display has loaded; it is not remembered before that.
    void SetClickListener(EBehaviourType type);

    virtual void NBOnTriggerEnter(Collider* /*other*/, Value /*target*/) {}
    virtual void NBOnTriggerStay(Collider* /*other*/, Value /*target*/) {}
    virtual void NBOnTriggerExit(Collider* /*other*/, Value /*target*/) {}
    void Destroy(bool bDestroyAll = false) override;

    EffectPtr ani;
    bool bLoadOver = false;

protected:
    explicit TDynamicElement(int type);

    /// The second half of construction, once a `shared_ptr` holds the element.
    template <class Element>
    static std::shared_ptr<Element> Start(std::shared_ptr<Element> element, std::uint32_t aniID) {
        element->SetDisplayid(aniID);
        return element;
    }

private:
    std::uint32_t m_displayId = 0;
};

} // namespace Nimbus
