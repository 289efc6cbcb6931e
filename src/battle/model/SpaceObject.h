#pragma once

#include "base/Shared.h"
#include "battle/model/BattleTypes.h"

namespace Vantor {

/// Where a battle object stands and faces, and what movement it is in. `MoveHelper` sets it; `WalkStep` advances it.
class MovementStateInfo {
public:
    /// Computes one step of `time` milliseconds into `addPos` and `rotate`, which start as zero; true when the path
    /// is finished. With `tick` false it is the presentation's preview and must not change the battle.
    using MoveAction = bool (*)(CharacterInfo& character, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                bool tick);

    MoveAction WalkFun = nullptr;

    const Fix64Vector3& Position() const { return m_position; }
    void SetPosition(const Fix64Vector3& value) { m_position = value; }
    /// In degrees: X the pitch, Y the yaw.
    const Fix64Vector3& Rotate() const { return m_rotate; }
    /// A reverse walk negates the yaw.
    void SetRotate(const Fix64Vector3& value) { m_rotate = {value.X, m_isReverseMove ? -value.Y : value.Y, value.Z}; }

    bool IsMoving() const { return m_haveTarget || WalkFun; }
    /// Walking straight to `Target`.
    bool HaveTarget() const { return m_haveTarget; }
    void SetHaveTarget(bool value) { m_haveTarget = value; }
    const Fix64Vector3& Target() const { return m_target; }
    void SetTarget(const Fix64Vector3& value) { m_target = value; }
    /// The walk is a skill's, at `SkillMoveSpeed` units a millisecond.
    bool IsSkillMove() const { return m_isSkillMove; }
    void SetIsSkillMove(bool value) { m_isSkillMove = value; }
    Fix64 SkillMoveSpeed() const { return m_skillMoveSpeed; }
    void SetSkillMoveSpeed(Fix64 value) { m_skillMoveSpeed = value; }
    bool IsReverseMove() const { return m_isReverseMove; }
    void SetIsReverseMove(bool value) { m_isReverseMove = value; }
    /// Calls of `GotoVacancyPosition` left until it searches again.
    std::int32_t LockTargetTimes() const { return m_lockTargetTimes; }
    void SetLockTargetTimes(std::int32_t value) { m_lockTargetTimes = value; }
    /// Where a chain bullet starts.
    CharacterInfo* SortLinkTarget() const { return m_sortLinkTarget; }
    void SetSortLinkTarget(CharacterInfo* value) { m_sortLinkTarget = value; }
    /// A hit reaction moves the object.
    bool InImpact() const { return m_inImpact; }
    void SetInImpact(bool value) { m_inImpact = value; }
    /// The wound of a hit is showing.
    bool InImpactShow() const { return m_inImpactShow; }
    void SetInImpactShow(bool value) { m_inImpactShow = value; }

    /// The position, the walk's target, speed and direction, and the search countdown stay.
    void Reset() {
        m_isSkillMove = m_haveTarget = m_inImpact = m_inImpactShow = false;
        m_sortLinkTarget = nullptr;
        WalkFun = nullptr;
        m_rotate = {};
    }

private:
    Fix64Vector3 m_position;
    Fix64Vector3 m_rotate;
    bool m_haveTarget = false;
    Fix64Vector3 m_target;
    bool m_isSkillMove = false;
    Fix64 m_skillMoveSpeed;
    bool m_isReverseMove = false;
    std::int32_t m_lockTargetTimes = 0;
    CharacterInfo* m_sortLinkTarget = nullptr;
    bool m_inImpact = false;
    bool m_inImpactShow = false;
};

enum class SpatialObjType { kTypeBegin, kUser, kBullet, kTypeEnd };

/// Anything that exists in a battle. Fighters, summons and bullets share one space of ids.
class SpaceObject : public Shared {
public:
    SpaceObject(std::uint32_t id, SpatialObjType objType) : m_id(id), m_objType(objType) {}
    SpaceObject(const SpaceObject&) = delete;

    std::uint32_t GetId() const { return m_id; }
    void SetId(std::uint32_t id) { m_id = id; }
    SpatialObjType ObjType() const { return m_objType; }
    Vantor::MovementStateInfo& MovementStateInfo() { return m_movementStateInfo; }
    const Vantor::MovementStateInfo& MovementStateInfo() const { return m_movementStateInfo; }
    const Fix64Vector3& Position() const { return m_movementStateInfo.Position(); }
    /// The point at an offset that turns with the object.
    Fix64Vector3 PointAt(const Fix64Vector3& offset) const {
        return Position() + Fix64Vector3::RotateY(offset, m_movementStateInfo.Rotate().Y);
    }

    virtual bool IsDead() const { return false; }
    /// Readies the object for another use in the same battle.
    virtual void Reset() {
        m_id = 0;
        m_movementStateInfo.Reset();
    }

private:
    std::uint32_t m_id = 0;
    SpatialObjType m_objType;
    Vantor::MovementStateInfo m_movementStateInfo;
};

} // namespace Vantor
