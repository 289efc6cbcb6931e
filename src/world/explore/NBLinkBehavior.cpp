/*
 * Holds a road's measures and makes its two joins as children of the road when they are first
 * asked for. The joins begin one step apart; CalcJoinPoint then moves the end join to fit the
 * length in the row, so it has to run again whenever that length changes.
 */
#include "world/explore/NBLinkBehavior.h"

#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"

namespace Nimbus::TreeMap {

void NBLinkBehavior::Describe(Fields& fields) {
    fields.Add("LineCount", &NBLinkBehavior::LineCount);
    fields.Add("NormalLength", &NBLinkBehavior::NormalLength);
    fields.Add("AppearRange", &NBLinkBehavior::AppearRange);
    fields.Add("ShowAnimation", &NBLinkBehavior::ShowAnimation);
    fields.Add("HideAnimation", &NBLinkBehavior::HideAnimation);
}

NBJoinBehaviour& NBLinkBehavior::MakeJoin(const char* name, Vector3 position, Vector3 angles) {
    Entity& entity = Entity::Create(name, &GetEntity());
    Transform& transform = entity.GetTransform();
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(angles);
    NBJoinBehaviour& join = entity.AddComponent<NBJoinBehaviour>();
    // Hands the join its angles explicitly, so its original facing does not depend on when it
    // becomes active.
    join.KeepRotation(angles);
    return join;
}

NBJoinBehaviour& NBLinkBehavior::StartJoin() {
    if (!m_starJoin) {
        m_starJoin = MakeJoin("StarJoin", Vector3(0), Vector3(0));
    }
    return *m_starJoin;
}

NBJoinBehaviour& NBLinkBehavior::EndJoin() {
    if (!m_endJoin) {
        m_endJoin = MakeJoin("EndJoin", Vector3(0, 0, NormalLength), Vector3(0, 180, 0));
    }
    return *m_endJoin;
}

Vector3 NBLinkBehavior::NormalDis() {
    // A zero vector means not yet worked out; after that, a new NormalLength no longer changes the
    // result.
    if (m_normalDis == Vector3(0)) {
        m_normalDis = Vector3(0, 0, NormalLength);
    }
    return m_normalDis;
}

void NBLinkBehavior::CalcJoinPoint() {
    const float steps = Data ? static_cast<float>(Data->road_length) : 0;
    const Vector3 start = StartJoin().GetTransform().LocalPosition();
    // Four steps of 3.5 put the end join 14 from the start; without a row it lands on the start
    // join.
    EndJoin().GetTransform().SetLocalPosition(start + Vector3(0, 0, NormalLength) * steps);
}

} // namespace Nimbus::TreeMap
