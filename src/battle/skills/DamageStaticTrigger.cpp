/*
 * Decides who receives buffs around a strike and hands the buffs over. A caller fetches the rows
 * of a trigger group with `GetBuffRows` and passes them one by one to `DamageBuffTrigger`, which
 * draws the chance, picks receivers by the row's type and applies the group. Two lists carry the
 * state: `buffTriggers` collects receivers across the rows of one run, while the list kept by the
 * skill instance remembers those of earlier runs. `CalCritOdds` and `ActiveBuffTrigger` stand
 * apart and touch neither list.
 */
#include "battle/skills/DamageStaticTrigger.h"

#include "battle/fixed/BattleRandomHelper.h"
#include "battle/model/BulletInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"
#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/BuffTables.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor::DamageStaticTrigger {

namespace {

using enum DamageBuffTriggerType;

constexpr std::uint8_t OddsAgainstLowHp = 1;
constexpr std::int32_t ChanceBound = 1000;

bool Contains(const CharacterList& fighters, const CharacterInfo* fighter) {
    return std::ranges::find(fighters, fighter) != fighters.end();
}

/// Whether a type that chooses among the strike's targets takes this one.
bool Takes(DamageBuffTriggerType type, const Cast& cast, const CharacterInfo& target) {
    // The sender counts as a friend even when the skill's camp is not his own. With a sender of
    // camp 1 and a skill camp of 2, `FriendInRange` takes him and `EnemyInRange` does not, but
    // `FriendInRangeOnce` looks at the camp alone and passes him over.
    const bool isSender = &target == &cast.sender;
    const bool isOfSkillCamp = target.CampId() == cast.skillCampId;
    switch (type) {
    case Target:
    case TargetOnDamage:
        return true;
    case FriendInRange:
    case FriendInTarget:
        return isSender || isOfSkillCamp;
    case EnemyInRange:
    case EnemyInTarget:
    case EnemyInRangOnce:
        return !isSender && !isOfSkillCamp;
    case FriendInRangeNoSelf:
        return !isSender && isOfSkillCamp;
    case FriendInRangeOnce:
        return isOfSkillCamp;
    default:
        // Table values are cast to the type unchecked, so an unknown number ends up here and
        // selects nobody.
        return false;
    }
}

void ChooseReceivers(DamageBuffTriggerType type, const Cast& cast, const CharacterList& targets,
                     CharacterList& receivers) {
    const CharacterManager& characters = ContextOf(cast.sender).Characters();
    const auto add = [&](CharacterInfo* fighter) {
        // This looks at the instance's list, not at `receivers`, so two rows of the same run can
        // both reach one fighter.
        if (!Contains(cast.instance.IsBuffTriggered(), fighter)) {
            receivers.push_back(fighter);
        }
    };
    switch (type) {
    case Self:
        add(&cast.sender);
        break;
    case AllFriend:
        std::ranges::for_each(characters.UserMgr().CampUsers(cast.skillCampId), add);
        break;
    case AllEnemy:
        characters.UserMgr().ForEachUser([&](UserInfo& fighter) {
            if (Takes(EnemyInRange, cast, fighter)) {
                add(&fighter);
            }
        });
        break;
    case LockTarget:
        // A bullet without a target falls through to the targets of the skill in the slot. If that
        // is missing too, the row has no receivers.
        if (const BulletInfo* bullet = cast.owner.AsBullet(); bullet && bullet->Target()) {
            add(bullet->Target());
        } else if (const SkillInfo* skill = cast.sender.SkillStateInfo().GetSkillByPos(cast.instance.SkillPos())) {
            std::ranges::for_each(skill->GetTargets(), add);
        }
        break;
    case MaxAtkFriend:
        if (CharacterInfo* strongest = characters.GetMaxAtkFriend(cast.sender)) {
            // This bypasses `add`, so a fighter who was served in an earlier run can be chosen
            // again.
            receivers.push_back(strongest);
        }
        break;
    default:
        for (CharacterInfo* target : targets) {
            if (Takes(type, cast, *target)) {
                add(target);
            }
        }
    }
}

void ReleaseAllBut(const CharacterList& targets, CharacterList& triggered, std::uint32_t buffGroupId) {
    // Walking backwards keeps the indices still to be visited valid after an erase, and the test
    // before the decrement copes with an empty list. A fighter dropped here is no longer passed
    // over, so he gets the group anew when he returns to the targets.
    for (std::size_t i = triggered.size(); i-- > 0;) {
        CharacterInfo& fighter = *triggered[i];
        if (!Contains(targets, &fighter)) {
            triggered.erase(triggered.begin() + i);
            BuffSystemOf(fighter).RemoveBuffGroupById(fighter, buffGroupId, 0);
        }
    }
}

} // namespace

Fix64 CalCritOdds(const CharacterInfo& sender, const CharacterInfo& target, std::uint8_t critOddsType,
                  Fix64 critOddsParam, Fix64 critOdds) {
    const Fix64 ownOdds = sender.ActualProperty().CritOdds();
    const CharacterProperty& attributes = target.ActualProperty();
    // The share of HP is scaled to per mille: 250 of 1000 HP gives 250, which meets a parameter of
    // 250 but not one of 249.
    if (critOddsType == OddsAgainstLowHp && attributes.Hp() / attributes.HpMax() * Fix64::Thousand <= critOddsParam) {
        return ownOdds + critOdds;
    }
    return ownOdds;
}

void ActiveBuffTrigger(const Cast& cast, const CharacterList& targets, std::uint32_t activeBuff) {
    if (activeBuff == 0) {
        return;
    }
    for (CharacterInfo* target : targets) {
        if (!target->IsDead()) {
            BuffSystemOf(*target).ActiveBuffs(cast.sender, *target, activeBuff, cast.instance.SkillPos(),
                                              cast.skillTimes);
        }
    }
}

// The result is a view that copies no rows.
BuffRows GetBuffRows(std::uint32_t groupId) {
    if (groupId == 0) {
        return {};
    }
    const auto* rows = DBConfigManager::Instance().cfgSkillBuffTriggerMgr().GetGroup(groupId);
    if (!rows) {
        LogSystem::Error("CfgSkillBuffTrigger 表找不到对应id{0}", groupId);
        return {};
    }
    return *rows;
}

DamageBuffTriggerType TypeOf(const CfgSkillBuffTrigger& row) {
    return static_cast<DamageBuffTriggerType>(row.TriggerTartget);
}

void DamageBuffTrigger(const Cast& cast, const CharacterList& targets, const CfgSkillBuffTrigger& row,
                       CharacterList& buffTriggers) {
    if (row.BuffGroupId == 0) {
        return;
    }
    const CfgSkillBuffGroup* group = DBConfigManager::Instance().cfgSkillBuffGroupMgr().GetConfig(row.BuffGroupId);
    if (!group) {
        LogSystem::Error("buff group数据错误{0}", row.BuffGroupId);
        return;
    }
    // The draw precedes the choice of receivers, so it is used up even when nobody qualifies. A
    // failed draw also leaves earlier receivers of the two Once types unreleased.
    if (cast.owner.RandomHelper()->Next(ChanceBound) > group->Per) {
        return;
    }

    const DamageBuffTriggerType type = TypeOf(row);
    // Marks where this row's receivers begin. With 2 fighters from earlier rows and 3 added now,
    // the group goes to indices 2 to 4.
    const std::size_t first = buffTriggers.size();
    ChooseReceivers(type, cast, targets, buffTriggers);
    if (type == FriendInRangeOnce || type == EnemyInRangOnce) {
        ReleaseAllBut(targets, cast.instance.IsBuffTriggered(), group->ID);
    }
    // The span points into `buffTriggers`, so nothing may append to that list during the loop. A
    // dead receiver gets no buff but stays listed.
    for (CharacterInfo* receiver : std::span(buffTriggers).subspan(first)) {
        if (!receiver->IsDead()) {
            BuffSystemOf(*receiver).AddBuffDirect(&cast.sender, receiver, *group, Fix64::Zero, {},
                                                  cast.instance.SkillPos(), cast.skillTimes, 0);
        }
    }
}

} // namespace Vantor::DamageStaticTrigger
