/*
 * Starts and moves the reactions that a hit forces on its target. `SetSkillHitStatus` looks up the
 * row, and its `HitStatus` selects an entry that pairs a setup function with a motion. The setup
 * stores speed, destination or end time in the target's `ImpactInfo`, and the motion, installed as
 * `WalkFun`, reads them on later calls, writes its step to `addPos` and returns true once it is
 * over. `SetWoundStatus` shows a mere flinch and gives way to a running reaction.
 */
#include "battle/fixed/SyncTimeUtils.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/ISkillController.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/model/WalkStep.h"
#include "battle/skills/GfxSkillSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

constexpr std::int32_t EveryHitStatus = -1;
/// In units a millisecond.
constexpr Fix64 DefaultKnockBackSpeed = Fix64::One / Fix64::Hundred;
// A tick of 50 ms covers half a unit at this speed.
constexpr Fix64 CatchSpeed = Fix64::Ten / Fix64::Thousand;
/// Flying and lying together.
constexpr Fix64 ThrowTime(2000);

// End times are set and tested on the clock of the same fighter, the target.
std::uint32_t Now(const CharacterInfo& fighter) {
    return fighter.SyncTimeUtils()->CurTime();
}

// The order of the arguments decides between pushing and pulling: sender to target drives the
// target away, target to sender draws it in.
Fix64Vector3 Direction(const CharacterInfo& from, const CharacterInfo& to) {
    return (to.Position() - from.Position()).Normalized();
}

void CountControl(CharacterInfo& sender, CharacterInfo& target, std::uint32_t time) {
    sender.CombatStatisticInfo().AddControlTime(time);
    target.CombatStatisticInfo().AddBeControlTime(time);
}

// The conversion to whole milliseconds drops a fraction, so a caller that needs the full time
// rounds up first.
void HoldFor(CharacterInfo& sender, CharacterInfo& target, Fix64 time) {
    target.ImpactInfo().SetEndTime(Now(target) + time.ToUInt());
    CountControl(sender, target, time.ToUInt());
}

void SetDestination(CharacterInfo& target, const Fix64Vector3& destination) {
    target.ImpactInfo().SetTargetPos(destination);
    target.MovementStateInfo().SetTarget(destination);
}

/// The destination stays inside the arena; the speed is that of the whole distance.
void Push(CharacterInfo& target, const Fix64Vector3& direction, Fix64 speed) {
    // `Dir` already contains the speed, so a motion only multiplies it by the time. Clamping below
    // shortens the offset but not this speed; the last step then settles the fighter on the
    // clamped destination.
    target.ImpactInfo().SetDir(direction * speed);
    Fix64Vector3 offset = direction * target.ImpactInfo().Param();
    WalkStep::ClampInBound(target, target.BelongContextInfo()->IsNormalBossFight(), offset);
    SetDestination(target, target.Position() + offset);
}

void Throw(CharacterInfo& sender, CharacterInfo& target, const Fix64Vector3& direction) {
    const ImpactInfo& impact = target.ImpactInfo();
    // `Param2` is the flight time if it lies between 0 and 2000, both excluded; otherwise the
    // flight fills the whole throw. A distance of 3 with a flight time of 500 gives 0.006 units a
    // millisecond, and the target then lies for the other 1500 ms.
    const Fix64 flight = impact.Param2() > Fix64::Zero && impact.Param2() < ThrowTime ? impact.Param2() : ThrowTime;
    Push(target, direction, impact.Param() / flight);
    HoldFor(sender, target, ThrowTime);
}

bool IsTimeUp(const CharacterInfo& fighter) {
    return Now(fighter) >= fighter.ImpactInfo().EndTime();
}

// Measured from where the fighter stands now, so rounding in earlier steps does not shift the
// place where he ends.
Fix64Vector3 LastStep(const CharacterInfo& fighter) {
    return (fighter.ImpactInfo().TargetPos() - fighter.Position()).OnGround();
}

struct GfxImpactLogic_HitBack {
    static constexpr EAnimName AnimName = EAnimName::Wound;

    static void InitImpactData(CharacterInfo& sender, CharacterInfo& target) {
        const ImpactInfo& impact = target.ImpactInfo();
        // `Param2` is in units a second here, unlike in a throw. With 8 and a distance of 4 the
        // speed is 0.008 and the push lasts about 500 ms.
        const Fix64 speed = impact.Param2() > Fix64::Zero ? impact.Param2() / Fix64::Thousand : DefaultKnockBackSpeed;
        Push(target, Direction(sender, target), speed);
        // Rounded up, so that the end time does not come before the distance is covered.
        HoldFor(sender, target, Fix64::Ceiling(impact.Param() / speed));
    }

    static bool MoveFun(CharacterInfo& character, Fix64 time, Fix64Vector3& addPos, bool tick) {
        if (!IsTimeUp(character)) {
            addPos = character.ImpactInfo().Dir() * time;
            return false;
        }
        addPos = LastStep(character);
        // Without `tick` the call only computes the step and must leave the fighter's animation
        // alone.
        if (tick) {
            MoveHelper::PlayAnimation(character, EAnimName::Fight);
        }
        return true;
    }
};

struct GfxImpactLogic_HitFly {
    static constexpr EAnimName AnimName = EAnimName::HitUp;

    static void InitImpactData(CharacterInfo& sender, CharacterInfo& target) {
        Throw(sender, target, Direction(sender, target));
    }

    static bool MoveFun(CharacterInfo& character, Fix64 time, Fix64Vector3& addPos, bool) {
        if (IsTimeUp(character)) {
            addPos = LastStep(character);
            return true;
        }
        // Unsigned, so a flight time of 0 or beyond the throw's stands still and then jumps.
        const ImpactInfo& impact = character.ImpactInfo();
        // With a flight time of 500 the limit is 1500: at 1800 ms left the fighter still flies, at
        // 1400 he lies. The check above ensures that the end time is later than now, so the
        // subtraction cannot wrap.
        const bool isInTheAir = impact.EndTime() - Now(character) >= (ThrowTime - impact.Param2()).ToUInt();
        addPos = isInTheAir ? impact.Dir() * time : Fix64Vector3::Zero;
        return false;
    }
};

// Inherits the motion and the animation; only the setup is hidden by one with the direction turned
// round, so the target flies towards the sender.
struct GfxImpactLogic_ReverseHitFly : GfxImpactLogic_HitFly {
    static void InitImpactData(CharacterInfo& sender, CharacterInfo& target) {
        Throw(sender, target, Direction(target, sender));
    }
};

struct GfxImpactLogic_HitCatch {
    static constexpr EAnimName AnimName = EAnimName::HitCatch;

    static void InitImpactData(CharacterInfo& sender, CharacterInfo& target) {
        const Fix64Vector3 direction = Direction(target, sender);
        target.ImpactInfo().SetDir(direction * CatchSpeed);
        // A target that is already this close stays put: its destination is its own position, so
        // the first call of the motion finds no distance left and ends. Otherwise the stopping
        // point below would lie behind it.
        if (Fix64Vector3::DistanceSquare(sender.Position(), target.Position()) <= Square(ArenaBounds::Interval)) {
            target.ImpactInfo().SetTargetPos(target.Position());
        } else {
            // Stops one interval short of the sender. If the sender were 5 units away and the
            // interval 1, the target would travel 4.
            SetDestination(target, sender.Position() - direction * ArenaBounds::Interval);
        }
    }

    static bool MoveFun(CharacterInfo& character, Fix64 time, Fix64Vector3& addPos, bool tick) {
        const ImpactInfo& impact = character.ImpactInfo();
        addPos = impact.Dir() * time;
        // The catch has no end time and ends by distance instead. With half a unit to step and 0.3
        // left it is over, and the step is replaced by the exact remainder, so the target does not
        // overshoot.
        if (addPos.LengthSquare() < Fix64Vector3::DistanceSquare(character.Position(), impact.TargetPos())) {
            return false;
        }
        addPos = LastStep(character);
        if (tick) {
            CountControl(*impact.Sender(), character, time.ToUInt());
        }
        return true;
    }
};

struct GfxImpactLogic_HitDown {
    static constexpr EAnimName AnimName = EAnimName::HitDown;

    static void InitImpactData(CharacterInfo& sender, CharacterInfo& target) {
        // `Param` is a time in milliseconds here, whereas the pushes and throws take it as a
        // distance.
        HoldFor(sender, target, target.ImpactInfo().Param());
    }

    // The step is not written, so `addPos` keeps what the caller put there.
    static bool MoveFun(CharacterInfo& character, Fix64, Fix64Vector3&, bool) { return IsTimeUp(character); }
};

/// One kind of reaction. Without a motion it only interrupts and gives its buff.
struct GfxImpactLogic {
    // Null together with `InitImpactData`; callers test this one before using either.
    MovementStateInfo::MoveAction MoveFun = nullptr;
    void (*InitImpactData)(CharacterInfo& sender, CharacterInfo& target) = nullptr;
    EAnimName AnimName{};
};

template <class Motion>
bool MoveWithoutTurning(CharacterInfo& character, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate, bool tick) {
    // The motions know nothing of rotation, so the current one is handed back and a pushed fighter
    // keeps facing the same way.
    rotate = character.MovementStateInfo().Rotate();
    return Motion::MoveFun(character, time, addPos, tick);
}

template <class Motion>
constexpr GfxImpactLogic Moving{MoveWithoutTurning<Motion>, Motion::InitImpactData, Motion::AnimName};

// Has the same content as the entry below. Whether a skill is interrupted depends on the row's
// `Interrupt` column, not on the entry.
constexpr GfxImpactLogic GfxImpactLogic_Interrupt;
constexpr GfxImpactLogic GfxImpactLogic_Buff;

/// By `HitStatus`.
constexpr GfxImpactLogic GfxImpactLogics[] = {
    GfxImpactLogic_Interrupt,
    GfxImpactLogic_Interrupt,
    Moving<GfxImpactLogic_HitBack>,
    Moving<GfxImpactLogic_HitFly>,
    Moving<GfxImpactLogic_ReverseHitFly>,
    Moving<GfxImpactLogic_HitCatch>,
    Moving<GfxImpactLogic_HitDown>,
    GfxImpactLogic_Buff,
};

// A running reaction refuses the next, so two motions never compete for `WalkFun`. A target
// without a controller is not refused for its interrupt state.
bool Refuses(const CharacterInfo& target, const CfgSkillHitStatus& row) {
    const ISkillController* controller = target.SkillController();
    return target.MovementStateInfo().InImpact() || (controller && !controller->GetInterruptState()) ||
           target.IsHaveStateFlag(CST_ImmuneControl) || target.HaveImmuneSignHitstate(EveryHitStatus) ||
           target.HaveImmuneSignHitstate(static_cast<std::int32_t>(row.HitStatus));
}

} // namespace

void GfxSkillSystem::SetSkillHitStatus(std::uint32_t hitStatusId, CharacterInfo& sender, CharacterInfo& target,
                                       std::uint32_t skillPos, std::uint32_t skillTimes) {
    const CfgSkillHitStatus* row =
        hitStatusId == 0 ? nullptr : DBConfigManager::Instance().cfgSkillHitStatusMgr().GetConfig(hitStatusId);
    if (!row) {
        return;
    }
    const auto rewardSender = [&] {
        // The buff is given to the sender, yet through the target's buff system, so a target
        // without one yields no buff.
        if (row->BuffID != 0 && target.BuffSystem()) {
            target.BuffSystem()->AddBuffGroup(&sender, &sender, row->BuffID, Fix64::Zero, {}, skillPos, skillTimes);
        }
    };
    if (Refuses(target, *row)) {
        rewardSender();
        return;
    }
    // The table has 8 entries, so only statuses 0 to 7 go on. Any other does nothing here, not
    // even the buff.
    if (row->HitStatus >= std::size(GfxImpactLogics)) {
        return;
    }

    const GfxImpactLogic& logic = GfxImpactLogics[row->HitStatus];
    MovementStateInfo& movement = target.MovementStateInfo();
    movement.SetInImpactShow(false);
    MoveHelper::PlayAnimation(target, EAnimName::Fight);
    // This has to precede `logic.InitImpactData`, which reads the parameters from `ImpactInfo`.
    target.ImpactInfo().Init(hitStatusId, &sender);
    // The motion comes first, so that the interruption neither stops it nor shows a flinch.
    if (logic.MoveFun) {
        MoveHelper::StopMove(target);
        movement.SetInImpact(true);
        movement.WalkFun = logic.MoveFun;
    }
    if (row->Interrupt == 1 && target.SkillController()) {
        target.SkillController()->InterruptSkill();
    }
    rewardSender();
    if (logic.MoveFun) {
        MoveHelper::PlayAnimation(target, logic.AnimName);
        // Runs last, so direction and destination follow from the positions left after the stop
        // and the interruption.
        logic.InitImpactData(sender, target);
    }
}

void GfxSkillSystem::SetWoundStatus(CharacterInfo& target, Fix64 damage, bool force) {
    MovementStateInfo& movement = target.MovementStateInfo();
    const UserInfo* fighter = target.AsUser();
    // A flinch that is still marked as shown blocks another, and an object that is not a user
    // never flinches.
    if (damage == Fix64::Zero || movement.InImpact() || movement.InImpactShow() || !fighter) {
        return;
    }
    const bool isCasting = target.SkillController() && target.SkillController()->GetCurSkill();
    // `force` overrides only the casting test; a nonzero stop count still suppresses the flinch.
    if ((force || !isCasting) && fighter->StopStateNum() == 0) {
        movement.SetInImpactShow(true);
        MoveHelper::PlayAnimation(target, EAnimName::Wound);
    }
}

} // namespace Vantor
