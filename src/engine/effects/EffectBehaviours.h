#pragma once

#include "platform/core/Component.h"
#include "platform/core/Entity.h"

namespace Nimbus {

class Renderer;

/// Keeps its object at one orientation in the world, whatever its parent does.
class FixedWorldRotation final : public Component {
public:
    static void Describe(Fields& fields);

    Vector3 m_eulerAngles{0};

private:
    void OnFixedStep() override;
};

/// A soul that the body on its object carries to a target; it lives at most four seconds.
class FlyEffect final : public Component {
public:
    static constexpr float LifeSeconds = 4;
    /// Nearer than this, it has arrived.
    static constexpr float ArriveDistance = 30;

    static void Describe(Fields& fields);

    void fireEffect(Vector3 targetPos, std::uint32_t soulValue);

    float m_fInterference = 1;
    Vector3 m_v3TargetPos{0};
    Vector3 m_v3SourcePos{0};
    float m_fSpeed = 1;
    Vector3 m_v3RandomDir{0};
    /// No pull beyond this distance.
    float m_fAddSpeedDistance = 700;
    bool m_bInitForce = false;
    float m_fTimeForceSpeed = 1;
    float m_fTimeForce = 0.001f;
    std::uint32_t m_uiSoulValue = 0;

private:
    void OnStarted() override;
    void OnFixedStep() override;

    bool m_arrived = false;
};

/// Moves its object once, along `dir` by `mDis`, after a delay.
class NBEffectAutoMove final : public Component {
public:
    static void Describe(Fields& fields);

    float totalTime = 0;
    float delayTime = 0;
    Vector3 dir{0, 0, 1};
    float mDis = 0;

private:
    void OnStarted() override;
    void Move();
    static Routine MoveLater(Ref<NBEffectAutoMove> self, float delay);
};

/// One property that grows with a distance.
struct NBEffectDiyScaleData {
    enum class ComponentType { None, ParticleSystem, ParticleSystemRenderer, Transform };
    enum class valueType { eFloat, eVector3, eVector2 };
    enum class PropertyType { None, localScale, startSize, startSpeed, lengthScale };

    Ref<Entity> Obj;
    /// Empty means the name of `mComponentType`; `propertyVar` likewise.
    std::string comp;
    std::string propertyVar;
    ComponentType mComponentType = ComponentType::None;
    valueType mValueType = valueType::eFloat;
    PropertyType mPropertyType = PropertyType::None;
    float initValueFloat = 0;
    float companyValueFloat = 0;
    Vector3 initValueVec3{0};
    Vector3 companyValueVec3{0};
    Vector2 initValueVec2{0};
    Vector2 companyValueVec2{0};

    static void Describe(auto& fields) {
        fields.Add("Obj", &NBEffectDiyScaleData::Obj);
        fields.Add("comp", &NBEffectDiyScaleData::comp);
        fields.Add("propertyVar", &NBEffectDiyScaleData::propertyVar);
        fields.Add("mComponentType", &NBEffectDiyScaleData::mComponentType);
        fields.Add("mValueType", &NBEffectDiyScaleData::mValueType);
        fields.Add("mPropertyType", &NBEffectDiyScaleData::mPropertyType);
        fields.Add("initValueFloat", &NBEffectDiyScaleData::initValueFloat);
        fields.Add("companyValueFloat", &NBEffectDiyScaleData::companyValueFloat);
        fields.Add("initValueVec3", &NBEffectDiyScaleData::initValueVec3);
        fields.Add("companyValueVec3", &NBEffectDiyScaleData::companyValueVec3);
        fields.Add("initValueVec2", &NBEffectDiyScaleData::initValueVec2);
        fields.Add("companyValueVec2", &NBEffectDiyScaleData::companyValueVec2);
    }
};

/// Sets properties of its effect's parts from one distance, once, at start.
class NBEffectDiyScale final : public Component {
public:
    static void Describe(Fields& fields);

    std::vector<NBEffectDiyScaleData> diyDatas;
    float mDis = 0;

private:
    void OnStarted() override;
    void Apply(NBEffectDiyScaleData& data, float company) const;
};

/// Flips through a grid of frames in the main texture of its own material.
class UVdh final : public Component {
public:
    static void Describe(Fields& fields);

    /// Frames a second.
    float scrollSpeed = 5;
    int countX = 4;
    int countY = 4;
    float offsetX = 0;
    float offsetY = 0;
    Vector2 singleTexSize{0};

private:
    void OnStarted() override;
    void OnFrame() override;
    bool HasGrid() const { return countX > 0 && countY > 0; }
};

/// Scrolls the main texture of one material of its renderer.
class SMUVScroller final : public Component {
public:
    static void Describe(Fields& fields);

    int targetMaterialSlot = 0;
    float speedX = 0;
    float speedY = 0.5f;
    float timeWentX = 0;
    float timeWentY = 0;
    Ref<Renderer> m_renderer;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// Marks an effect part; it does nothing itself.
class NcDisableDelayActive final : public Component {};

/// Plays another effect after a delay, even if this component is gone by then.
class NcPlayEffect final : public Component {
public:
    /// Engine layer numbers.
    enum class Layers {
        Default = 0,
        IgnoreRaycast = 2,
        UI = 5,
        UI_2D = 8,
        GameObject = 9,
        Decal = 10,
        ModelRTT = 12,
        BattleObject = 13,
        TerrainObject = 14,
        PreGameObject = 15,
        PreEffect = 16,
    };

    static void Describe(Fields& fields);

    float mDelayTime = 0;
    std::uint32_t mAniID = 0;
    Layers mLayer = Layers::Default;

private:
    void OnStarted() override;
    static Routine PlayLater(float delay, std::uint32_t id, int layer);
};

/// Lets an effect drawn on the pre-effect layer pass every depth test.
class NcPreEffect final : public Component {
private:
    void OnCreated() override;
};

} // namespace Nimbus
