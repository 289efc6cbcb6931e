#pragma once

#include "world/explore/Joins.h"
#include "world/explore/tables/ExplorationTables.h"

#include <memory>

namespace Nimbus {
class AnimationClip;
}

namespace Nimbus::TreeMap {

/// A road of the board, on the road's object: its row, the size of its steps and its two joins.
class NBLinkBehavior final : public Component {
public:
    static void Describe(Fields& fields);

    /// Each is made on first use. The start join lies at the road's origin; the end join one step along, turned back.
    NBJoinBehaviour& StartJoin();
    NBJoinBehaviour& EndJoin();
    /// One step along the road.
    Vector3 NormalDis();
    /// Puts the end join `road_length` steps from the start join.
    void CalcJoinPoint();

    /// Belongs to the map's road table, and is shared on purpose: the board lays the road's length into it.
    CfgExplorationRoad* Data = nullptr;
    int LineCount = 2;
    /// The length and lane width of one step.
    float NormalLength = 3.5f;
    float AppearRange = 3;
    std::shared_ptr<AnimationClip> ShowAnimation;
    std::shared_ptr<AnimationClip> HideAnimation;

private:
    NBJoinBehaviour& MakeJoin(const char* name, Vector3 position, Vector3 angles);

    Ref<NBJoinBehaviour> m_starJoin;
    Ref<NBJoinBehaviour> m_endJoin;
    Vector3 m_normalDis{0};
};

} // namespace Nimbus::TreeMap
