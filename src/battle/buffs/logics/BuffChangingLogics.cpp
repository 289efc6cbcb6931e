/*
 * Lets one buff alter others on the same owner: their pulses, duration, interval, level or very
 * existence. Most steps find their targets through ForEachNamed and then narrow them by camp or by
 * sender. Changes to duration and interval have no stop step and so outlast the buff, whereas
 * pulses are taken back through the list of groups kept on the buff. ClearByFlagLogic picks its
 * targets by clear flag instead, and removes them through the buff system.
 */
#include "battle/buffs/logics/Amounts.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/UserInfo.h"

namespace Vantor {

namespace {

/// The owner's groups with the id in the row's `Param`.
void ForEachNamed(CharacterInfo& owner, const BuffInfo& buff, auto&& visit) {
    owner.BuffStateInfo().ForEachGroup([&](BuffGroupInfo& group) {
        // Compared by value, so a negative Param is not turned into a large unsigned id.
        if (std::cmp_equal(group.Data().ID, buff.Data().Param)) {
            visit(group);
        }
    });
}

void AddPulses(CharacterInfo& owner, BuffInfo& buff) {
    ForEachNamed(owner, buff, [&](BuffGroupInfo& group) {
        // Groups from the same camp count, whoever in it sent them; the time and interval steps
        // below ask for the same sender.
        if (group.CampId() == buff.CampId()) {
            buff.AddPulsesTo(group);
        }
    });
}

// Works from the list kept on the buff and does not search by id again, so only groups noted there
// are changed. With 8 pulses and a Param2 of 3, 5 remain.
void TakePulsesBack(CharacterInfo&, BuffInfo& buff) {
    for (const std::weak_ptr<BuffGroupInfo>& listed : buff.ChangeBuffGroupList()) {
        const std::shared_ptr<BuffGroupInfo> group = listed.lock();
        // The list holds weak pointers, so a group that ended earlier is simply passed over.
        if (!group) {
            continue;
        }
        for (const std::shared_ptr<BuffInfo>& changed : group->BuffDatas()) {
            changed->SetTotalTimes(changed->TotalTimes() - buff.Param2());
            // Comes after the new count is set, so that the remaining pulses are spread over the
            // group's whole time by that count.
            changed->SpreadPulses(group->TotalTime());
        }
    }
}

void AddTime(CharacterInfo& owner, BuffInfo& buff) {
    ForEachNamed(owner, buff, [&](BuffGroupInfo& group) {
        if (group.Sender() == buff.Sender()) {
            // A negative Param2 shortens the group: 10 and -3 give 7. Nothing here stops the sum
            // from falling below zero.
            group.SetTotalTime(group.TotalTime() + buff.Param2());
        }
    });
}

void SetIntervals(CharacterInfo& owner, BuffInfo& buff) {
    ForEachNamed(owner, buff, [&](const BuffGroupInfo& group) {
        if (group.Sender() != buff.Sender()) {
            return;
        }
        for (const std::shared_ptr<BuffInfo>& changed : group.BuffDatas()) {
            // Replaces the interval and does not add to it, so repeating the step changes nothing
            // more.
            changed->SetCheckedInterval(buff.Param2(), group.TotalTime());
        }
    });
}

void TakeLevels(CharacterInfo& owner, BuffInfo& buff) {
    owner.BuffSystem()->RemoveBuffGroupLevel(owner, buff);
}

/// Removes groups by their clear flag: at once, or at the first tick if the owner had taken enough damage before.
class ClearByFlagLogic final : public AbstractBuffLogic {
public:
    void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const override {
        AbstractBuffLogic::StartLogic(charInfo, buffInfo, time);
        // A positive Param2 is the damage that must have been taken. HurtFix is noted once, here:
        // against a threshold of 500, a noted 620 clears at the first tick, while a noted 300 does
        // not, and damage taken later is not added by these methods.
        if (buffInfo.Param2() > Fix64::Zero) {
            buffInfo.SetOverParam(charInfo.CombatStatisticInfo().HurtFix);
        } else {
            DoClear(charInfo, buffInfo);
        }
    }

    void TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64) const override {
        if (buffInfo.Param2() > Fix64::Zero && buffInfo.OverParam() >= buffInfo.Param2()) {
            // Zero lies below any positive threshold, so later ticks do not clear again.
            buffInfo.SetOverParam(Fix64::Zero);
            DoClear(charInfo, buffInfo);
        }
    }

private:
    static bool HasFlag(const BuffGroupInfo& group, const BuffInfo& buff) {
        return std::cmp_equal(group.Data().ClearFlag, buff.Data().Param);
    }

    static void DoClear(CharacterInfo& owner, const BuffInfo& buff) {
        buff.Data().HpAttrOddrs < 1 ? ClearAll(owner, buff) : ClearSurplus(owner, buff);
    }

    static void ClearAll(CharacterInfo& owner, const BuffInfo& buff) {
        const std::vector<BuffGroupList>& types = owner.BuffStateInfo().GetAllBuffs().GetTempList();
        int removed = 0;
        for (std::size_t type = 0; type < types.size(); ++type) {
            // Uses indices and reads the sizes anew on each pass, because a removal can change
            // these lists during the walk. After a removal the index stays, so that the same place
            // is looked at again.
            for (std::size_t i = 0; i < types[type].size();) {
                if (!HasFlag(*types[type][i], buff)) {
                    ++i;
                } else if (++removed <= BuffRules::MaxRounds) {
                    owner.BuffSystem()->RemoveBuffGroup(owner, *types[type][i]);
                } else {
                    LogSystem::Error("what buff {0} clears keeps coming back", buff.Data().ID);
                    return;
                }
            }
        }
    }

    /// One flagged group, if there are more of them than copies in the battle of the group that the buff came with.
    static void ClearSurplus(CharacterInfo& owner, const BuffInfo& buff) {
        // Kept in a local because get_if returns a pointer into it.
        const CorrectValue value = buff.OutValue();
        const CfgSkillBuffGroup* const* reference = std::get_if<const CfgSkillBuffGroup*>(&value);
        if (!reference) {
            return;
        }
        std::uint32_t copies = 0;
        for (const std::int32_t camp : FightCamp::Both) {
            for (UserInfo* fighter : BuffRules::CampOf(owner, camp)) {
                copies += fighter->BuffStateInfo().GetSameIdBuffNum(**reference);
            }
        }
        BuffGroupInfo* first = nullptr;
        std::uint32_t flagged = 0;
        owner.BuffStateInfo().ForEachGroup([&](BuffGroupInfo& group) {
            // The flag is tested first, so only flagged groups are counted, and the first of them
            // is remembered.
            if (HasFlag(group, buff) && flagged++ == 0) {
                first = &group;
            }
        });
        // With 3 flagged and 2 copies one group goes; with equal numbers none does. Since copies
        // is at least zero, passing this test also means that first is set. The removal waits
        // until the walk over the groups is over.
        if (flagged > copies) {
            owner.BuffSystem()->RemoveBuffGroup(owner, *first);
        }
    }
};

} // namespace

void BuffLogicManager::AddBuffChangingLogics() {
    using enum BuffLogicType;
    Add<SteppedBuffLogic>(BuffLogic_ChangeBuffTimes, &AddPulses, &TakePulsesBack);
    // There is no start step, so this kind only takes back pulses from groups that were put on its
    // list elsewhere.
    Add<SteppedBuffLogic>(BuffLogic_ChangeAfterBuffTimes, nullptr, &TakePulsesBack);
    Add<SteppedBuffLogic>(BuffLogic_ChangeBuffTime, &AddTime);
    Add<SteppedBuffLogic>(BuffLogic_ChangeBuffInterval, &SetIntervals);
    Add<SteppedBuffLogic>(BuffLogic_RemoveBuffGroupLevel, &TakeLevels);
    Add<ClearByFlagLogic>(BuffLogic_ClearBuffByFlag);
}

} // namespace Vantor
