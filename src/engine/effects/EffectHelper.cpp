/*
 * Makes effects, places them by a character, and flies them along a line or an arc. FlyFromTo puts
 * a flying component on the effect's holder; that component fixes its course at its start, moves
 * the holder each frame and destroys it when the flight time is up. EffectOper wraps the making of
 * one effect as an operation, which ends at once if the outcome is already known and otherwise
 * waits for the effect's callbacks.
 */
#include "engine/effects/EffectHelper.h"

#include "engine/scene/SceneCharacter.h"
#include "platform/animation/EffectAddOns.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Nimbus {

void NcEffectFlying::Describe(Fields& fields) {
    fields.Add("FromPos", &NcEffectFlying::FromPos);
    fields.Add("ToPos", &NcEffectFlying::ToPos);
    fields.Add("Speed", &NcEffectFlying::Speed);
    fields.Add("HWRate", &NcEffectFlying::HWRate);
}

void NcEffectFlying::OnCreated() {
    // The end of the flight takes its place.
    if (auto* autoDestruct = GetEntity().GetComponent<AutoDestruct>()) {
        autoDestruct->SetEnabled(false);
    }
}

// Fixes direction and length once, so both ends must be set before the start. A later change of
// `ToPos` does not bend the flight.
void NcEffectFlying::OnStarted() {
    m_RelaCoor = Normalized(ToPos - FromPos);
    m_fStartRockon = static_cast<float>(Time::Now());
    m_fDistance = glm::distance(FromPos, ToPos);
}

void NcEffectFlying::OnFrame() {
    const float t = static_cast<float>(Time::Now()) - m_fStartRockon;
    // The flight lasts length over speed: 60 units at 30 a second take 2 seconds. The test for
    // zero comes first, because such a speed has no flight time.
    if (Speed != 0 && t > m_fDistance / Speed) {
        GetEntity().Destroy();
        return;
    }
    Transform& transform = GetTransform();
    if (Speed == 0) {
        transform.LookAt(m_RelaCoor * t);
        return;
    }
    // The height is zero at both ends and greatest halfway. For a length of 60 and a rate of 0.5,
    // at d = 30 it is 4 * 0.5 * 30 * 0.5 = 30, which is the rate times the length.
    const float d = Speed * t;
    // A flight of no length has no arc.
    const float h = m_fDistance > 0 ? 4 * HWRate * d * (1 - d / m_fDistance) : 0;
    tgtPos = FromPos + m_RelaCoor * d + Vector3(0, h, 0);
    // Turned before it is moved: once at `tgtPos`, the object would have no direction left to look
    // in.
    transform.LookAt(tgtPos);
    transform.SetPosition(tgtPos);
}

namespace EffectHelper {

EffectPtr CreateEffect(std::uint32_t effectID, SceneCharacter* tarPoint, int isFollowBone, int TargetBindID) {
    EffectPtr effect = NBU3dEffect::Create(effectID);
    if (!tarPoint) {
        return effect;
    }
    const auto bone = static_cast<ESkeleton>(TargetBindID);
    constexpr int FollowBone = 1;
    constexpr int FaceBone = 2;
    if (isFollowBone == FaceBone) {
        effect->SetPosition(tarPoint->Position());
        // Follows SetPosition, since the facing depends on where the effect stands. Without the
        // bone the effect keeps its place on the character and is not turned.
        if (const Transform* point = tarPoint->GetSkeleton(bone); point && effect->TransForm()) {
            effect->TransForm()->LookAt(point->Position());
        }
    } else if (isFollowBone == FollowBone) {
        effect->SetParent(tarPoint->GetSkeleton(bone));
        effect->SetLocalPosition(Vector3(0));
        effect->SetLocalDirection(Vector3(0));
    } else {
        effect->SetPosition(tarPoint->Position());
        effect->SetDirection(ToEuler(FromEuler(tarPoint->Direction())));
    }
    return effect;
}

void FlyFromTo(NBU3dEffect* obj, Transform* fromTran, Transform* toTran, float speed, float HWRate) {
    // Takes both positions once, so a moving target is not tracked. If either end is missing, the
    // effect stays where it is.
    if (fromTran && toTran) {
        FlyFromTo(obj, fromTran->Position(), toTran->Position(), speed, HWRate);
    }
}

void FlyFromTo(NBU3dEffect* obj, Vector3 fromPos, Vector3 toPos, float speed, float HWRate) {
    Entity* holder = obj ? obj->GameObject() : nullptr;
    if (!holder) {
        return;
    }
    auto& flying = holder->GetOrAddComponent<NcEffectFlying>();
    flying.FromPos = fromPos;
    flying.ToPos = toPos;
    flying.Speed = speed;
    flying.HWRate = HWRate;
}

} // namespace EffectHelper

void EffectOper::Execute() {
    Oper::Execute();
    // Keeps the operation alive while its callbacks run, as they may drop the last other owner.
    const auto self = SharedFrom(this);
    const EffectPtr effect = NBU3dEffect::Create(m_effectId, nullptr, isDontDestroyOnLoad);
    m_effect = effect;
    effect->SetLocalPosition(pos);
    effect->SetLocalDirection(dir);
    // The load may already have answered inside `Create`, before the handlers below could be
    // added, so a ready instance and a failure are both tested first.
    if (effect->EffectGo()) {
        HandOver(effect);
        return;
    }
    if (effect->BFailed() || effect->BDone()) {
        Fault();
        return;
    }
    // Weak, because the operation owns the effect and the effect owns these handlers; a strong
    // pointer would close a ring. The test of `Step` drops an answer that comes after the
    // operation has ended.
    const std::weak_ptr<EffectOper> weak = std::static_pointer_cast<EffectOper>(self);
    effect->AddLoadHandle([weak](const EffectPtr& loaded) {
        if (const auto oper = weak.lock(); oper && oper->Step == RUN) {
            oper->HandOver(loaded);
        }
    });
    effect->OnEffectFailed = [weak] {
        if (const auto oper = weak.lock(); oper && oper->Step == RUN) {
            oper->Fault();
        }
    };
}

void EffectOper::HandOver(const EffectPtr& effect) {
    // The instance is passed on before Result, so the caller has it by the time the operation
    // ends.
    if (onEffectInstance) {
        onEffectInstance(effect->EffectGo());
    }
    Result();
}

std::string EffectOper::ToString() const {
    return "EffectOper m_time = " + std::to_string(m_effectId);
}

} // namespace Nimbus
