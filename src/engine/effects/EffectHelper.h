#pragma once

#include "engine/effects/NBU3dEffect.h"
#include "framework/oper/Oper.h"

namespace Nimbus {

class SceneCharacter;

/// Carries its object along a straight line or a low arc, and destroys it at the end.
class NcEffectFlying final : public Component {
public:
    static void Describe(Fields& fields);

    Vector3 FromPos{0};
    Vector3 ToPos{0};
    /// Units a second along the straight line.
    float Speed = 30;
    /// The height of the arc over the length of the flight.
    float HWRate = 0;

    Vector3 m_RelaCoor{0, 1, 0};
    float m_fStartRockon = 0;
    float m_fDistance = 0;
    Vector3 tgtPos{0};

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
};

/// Makes effects, puts them on characters and lets them fly.
namespace EffectHelper {

/// `isFollowBone`: 1 hangs the effect on the bone `TargetBindID`, 2 puts it on the character facing that bone, any
/// other value puts it on the character facing the character's way. Without a character it stays where it is made.
EffectPtr CreateEffect(std::uint32_t effectID, SceneCharacter* tarPoint, int isFollowBone, int TargetBindID);
void FlyFromTo(NBU3dEffect* obj, Transform* fromTran, Transform* toTran, float speed, float HWRate);
void FlyFromTo(NBU3dEffect* obj, Vector3 fromPos, Vector3 toPos, float speed, float HWRate);

} // namespace EffectHelper

/// Makes an effect, and ends once its instance is handed over, or faults if it gets none.
class EffectOper final : public Oper {
public:
    explicit EffectOper(std::uint32_t effectId) : m_effectId(effectId) {}

    void Execute() override;
    std::string ToString() const override;

    std::uint32_t m_effectId;
    Vector3 pos{0};
    /// Euler angles.
    Vector3 dir{0};
    Delegate<void(Entity*)> onEffectInstance;
    /// For the caller; the operation does not call it.
    Action playOver;
    bool isDontDestroyOnLoad = false;

private:
    void HandOver(const EffectPtr& effect);
    void End() override { m_effect = nullptr; }

    /// Held until the end, so that an effect whose holder goes in mid-load still reports.
    EffectPtr m_effect;
};

} // namespace Nimbus
