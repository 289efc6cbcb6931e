/*
 * Gives the objects of an effect small behaviours that run from engine callbacks: one-time work at
 * the start, forces and fixed angles in the fixed step, texture offsets in each frame. The
 * components share no state and do not call each other; each works from its own fields, which the
 * engine can reach by name where a Describe lists them. Delayed work runs in routines that either
 * test a reference to their component after the wait or carry copies of its settings.
 */
#include "engine/effects/EffectBehaviours.h"

#include "engine/effects/NBU3dEffect.h"
#include "framework/core/EventManager.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/RandomHelper.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Wait.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Nimbus {

namespace {

/// What a material's depth comparison reads when it always passes.
constexpr int DepthAlwaysPasses = static_cast<int>(DepthTest::Always);

} // namespace

void FixedWorldRotation::Describe(Fields& fields) {
    fields.Add("m_eulerAngles", &FixedWorldRotation::m_eulerAngles);
}

void FixedWorldRotation::OnFixedStep() {
    // Written anew at every fixed step, because a turn of the parent carries the child along.
    // Between two steps the object can still turn with its parent.
    GetTransform().SetEulerAngles(m_eulerAngles);
}

void FlyEffect::Describe(Fields& fields) {
    fields.Add("m_fInterference", &FlyEffect::m_fInterference);
    fields.Add("m_fSpeed", &FlyEffect::m_fSpeed);
    fields.Add("m_fAddSpeedDistance", &FlyEffect::m_fAddSpeedDistance);
    fields.Add("m_fTimeForceSpeed", &FlyEffect::m_fTimeForceSpeed);
    fields.Add("m_fTimeForce", &FlyEffect::m_fTimeForce);
}

void FlyEffect::OnStarted() {
    // Runs apart from arrival, so a soul that has no body or misses its target still goes. Ending
    // this way sends no event, as only OnFixedStep does that.
    GetEntity().DestroyAfter(LifeSeconds);
}

// Stores the target and works out a sideways kick; the moving is left to OnFixedStep. Call it
// before the first fixed step, because the kick is applied only once.
void FlyEffect::fireEffect(Vector3 targetPos, std::uint32_t soulValue) {
    m_v3TargetPos = targetPos;
    m_v3SourcePos = GetTransform().Position();
    // Levels the source with the target in z, so that the direction between them has no z part.
    m_v3SourcePos.z = targetPos.z;
    const Vector3 toTarget = Normalized(m_v3TargetPos - m_v3SourcePos);
    // Odd and even frames kick to opposite sides, so souls fired in one frame share a side. With a
    // random number from 0 to 1, the strength is 0.5 to 1.5 times `m_fInterference`.
    const Vector3 side = Time::FrameCount() % 2 != 0 ? Axis::Forward : -Axis::Forward;
    const float strength = static_cast<float>(0.5 + RandomHelper::NextDouble()) * m_fInterference;
    m_v3RandomDir = glm::cross(toTarget, side) * strength;
    m_uiSoulValue = soulValue;
}

void FlyEffect::OnFixedStep() {
    if (m_arrived) {
        return;
    }
    // Growth feeds on itself: each step multiplies `m_fTimeForce + 1` by `1 + delta *
    // m_fTimeForceSpeed`. With steps of 0.02 s and a speed of 1, the factor climbs from 0.001 to
    // about 1.69 in fifty steps.
    m_fTimeForce += Time::FixedDelta() * m_fTimeForceSpeed * (m_fTimeForce + 1);
    const Vector3 position = GetTransform().Position();
    const Vector3 toTarget = m_v3TargetPos - position;
    if (auto* body = GetEntity().GetComponent<RigidBody>()) {
        if (!m_bInitForce) {
            body->AddForce(m_v3RandomDir);
            m_bInitForce = true;
        } else if (m_fAddSpeedDistance > 0) {
            // The pull is 0 at `m_fAddSpeedDistance` and nears 1 at the target: with 700, a
            // distance of 350 gives 0.5. Without the clamp, a distance of 1400 would give -1 and
            // push the soul away.
            const float near = std::min(glm::length(toTarget), m_fAddSpeedDistance);
            const float pull = (m_fAddSpeedDistance - near) / m_fAddSpeedDistance;
            body->AddForce(Normalized(toTarget) * pull * m_fSpeed * m_fTimeForce);
        }
    }
    if (glm::length(toTarget) < ArriveDistance) {
        // Set so that a further step before the object is really gone cannot send the event twice.
        m_arrived = true;
        GetEntity().Destroy();
        const std::array<Value, 2> arguments{Value::From(position), Value(m_uiSoulValue)};
        EventManager::instance().SendEvent(EEvent::FightHead_Show_Soul_Explosion, arguments);
    }
}

void NBEffectAutoMove::Describe(Fields& fields) {
    fields.Add("totalTime", &NBEffectAutoMove::totalTime);
    fields.Add("delayTime", &NBEffectAutoMove::delayTime);
    fields.Add("dir", &NBEffectAutoMove::dir);
    fields.Add("mDis", &NBEffectAutoMove::mDis);
}

void NBEffectAutoMove::OnStarted() {
    if (delayTime != 0) {
        StartRoutine(MoveLater(this, delayTime));
    } else {
        Move();
    }
}

// Static, with a Ref as its own parameter: the component may go during the wait, and the test
// afterwards then skips the move.
Routine NBEffectAutoMove::MoveLater(Ref<NBEffectAutoMove> self, float delay) {
    co_await Seconds(delay);
    if (self) {
        self->Move();
    }
}

void NBEffectAutoMove::Move() {
    Transform& transform = GetTransform();
    // Starts from where the object is when the delay ends. `dir` gives only the direction: (0, 0,
    // 2) with `mDis` 5 moves it 5 units, not 10.
    Tweens::Move(transform, transform.LocalPosition() + Normalized(dir) * mDis, totalTime, Space::Local);
}

void NBEffectDiyScale::Describe(Fields& fields) {
    fields.Add("diyDatas", &NBEffectDiyScale::diyDatas);
    fields.Add("mDis", &NBEffectDiyScale::mDis);
}

void NBEffectDiyScale::OnStarted() {
    for (NBEffectDiyScaleData& data : diyDatas) {
        Apply(data, mDis);
    }
}

// Finds the component and the property by name, then writes the initial value plus the growth
// times `company`: 1 + 0.5 * 4 sets 3. An entry whose object, component or property is missing is
// skipped and the others still run.
void NBEffectDiyScale::Apply(NBEffectDiyScaleData& data, float company) const {
    using Data = NBEffectDiyScaleData;
    static constexpr std::array ComponentNames{"None", "ParticleSystem", "ParticleSystemRenderer", "Transform"};
    static constexpr std::array PropertyNames{"None", "localScale", "startSize", "startSpeed", "lengthScale"};
    if (!data.Obj) {
        return;
    }
    const auto componentIndex = static_cast<std::size_t>(data.mComponentType);
    // A name already given wins over the enum. The enum value is the index into the table, so both
    // must keep the same order; the found name is stored in the entry.
    if (data.comp.empty() && data.mComponentType != Data::ComponentType::None &&
        componentIndex < ComponentNames.size()) {
        data.comp = ComponentNames[componentIndex];
    }
    Component* target = data.Obj->GetComponent(data.comp);
    if (!target) {
        return;
    }
    const auto propertyIndex = static_cast<std::size_t>(data.mPropertyType);
    if (data.propertyVar.empty() && data.mPropertyType != Data::PropertyType::None &&
        propertyIndex < PropertyNames.size()) {
        data.propertyVar = PropertyNames[propertyIndex];
    }
    if (!target->Type().GetFields().Find(data.propertyVar)) {
        return;
    }
    FieldValue value;
    switch (data.mValueType) {
    case Data::valueType::eVector3:
        value.data = data.initValueVec3 + data.companyValueVec3 * company;
        break;
    case Data::valueType::eVector2:
        value.data = data.initValueVec2 + data.companyValueVec2 * company;
        break;
    default:
        value.data = static_cast<double>(data.initValueFloat + data.companyValueFloat * company);
        break;
    }
    // A value that the property rejects is logged here, so that it does not stop the entries after
    // it.
    try {
        target->SetField(data.propertyVar, value);
    } catch (const std::invalid_argument& error) {
        EngineLog::Error("{0} of {1}: {2}", data.comp, data.Obj->Path(), error.what());
    }
}

void UVdh::Describe(Fields& fields) {
    fields.Add("scrollSpeed", &UVdh::scrollSpeed);
    fields.Add("countX", &UVdh::countX);
    fields.Add("countY", &UVdh::countY);
}

void UVdh::OnStarted() {
    auto* renderer = GetEntity().GetComponent<Renderer>();
    const auto material = renderer && HasGrid() ? renderer->OwnMaterial() : nullptr;
    if (material) {
        // Shrinks the visible part of the texture to one cell: a 4 by 4 grid gives a scale of 0.25
        // each way. HasGrid has ruled out a division by zero.
        material->SetTextureScale(Properties::MainTexture,
                                  {1.0f / static_cast<float>(countX), 1.0f / static_cast<float>(countY)});
    }
}

void UVdh::OnFrame() {
    auto* renderer = GetEntity().GetComponent<Renderer>();
    const auto material = renderer && HasGrid() ? renderer->OwnMaterial() : nullptr;
    if (!material) {
        return;
    }
    // The frame comes from the clock, not from the component's start, so equal settings show equal
    // frames. At 1.3 s and speed 5 it is 6; in a 4 by 4 grid x becomes 1.5, which a repeating
    // texture shows as 0.5, the third column, and y becomes -(6 - 2) / 4 / 4 = -0.25, one row on.
    const auto frame = std::floor(Time::Now() * scrollSpeed);
    const auto columns = static_cast<double>(countX);
    offsetX = static_cast<float>(frame / columns);
    offsetY = static_cast<float>(-(frame - std::fmod(frame, columns)) / countY / columns);
    material->SetTextureOffset(Properties::MainTexture, {offsetX, offsetY});
}

void SMUVScroller::Describe(Fields& fields) {
    fields.Add("targetMaterialSlot", &SMUVScroller::targetMaterialSlot);
    fields.Add("speedX", &SMUVScroller::speedX);
    fields.Add("speedY", &SMUVScroller::speedY);
}

void SMUVScroller::OnStarted() {
    m_renderer = GetEntity().GetComponent<Renderer>();
}

void SMUVScroller::OnFrame() {
    // These sums are offsets, not times: a speed of 0.5 reaches 1 after two seconds. They grow
    // even while there is no material to write to.
    timeWentX += Time::Delta() * speedX;
    timeWentY += Time::Delta() * speedY;
    const auto slot = static_cast<std::size_t>(targetMaterialSlot);
    if (!m_renderer || targetMaterialSlot < 0 || slot >= m_renderer->SharedMaterials().size()) {
        return;
    }
    if (const auto material = m_renderer->OwnMaterial(slot)) {
        material->SetTextureOffset(Properties::MainTexture, {timeWentX, timeWentY});
    }
}

void NcPlayEffect::Describe(Fields& fields) {
    fields.Add("mDelayTime", &NcPlayEffect::mDelayTime);
    fields.Add("mAniID", &NcPlayEffect::mAniID);
    fields.Add("mLayer", &NcPlayEffect::mLayer);
}

void NcPlayEffect::OnStarted() {
    // Runs on the manager with copies of the settings, so nothing in the routine refers back to
    // this component.
    CoroutineManager::StartCoroutine(PlayLater(mDelayTime, mAniID, static_cast<int>(mLayer)));
}

Routine NcPlayEffect::PlayLater(float delay, std::uint32_t id, int layer) {
    co_await Seconds(delay);
    // The pointer is dropped at the end of this statement; the effect then lives on through the
    // keeper on its holder.
    NBU3dEffect::Create(id)->SetLayer(layer);
}

void NcPreEffect::OnCreated() {
    // Looks at the layer only once, at creation; a later change of layer does not bring the
    // materials here again.
    if (GetEntity().Layer() != ELayer::Layer_PreEffect) {
        return;
    }
    static const PropertyId depthTest("_ZTestPreEffect");
    for (Renderer* renderer : GetEntity().GetComponentsInChildren<Renderer>()) {
        for (const auto& material : renderer->OwnMaterials()) {
            if (material) {
                material->SetInt(depthTest, DepthAlwaysPasses);
            }
        }
    }
}

} // namespace Nimbus
