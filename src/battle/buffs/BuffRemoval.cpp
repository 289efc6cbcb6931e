/*
 * Moves a fighter's buffs forward in time and ends them, in two stages. A removal takes the group
 * or buff off its lists at once and queues its buffs; `TickRemove` later runs their stop logic, so
 * their effects hold until then. `Tick` ends groups whose time is up, and the other removers
 * choose groups or buffs by a column, sign or condition and pass them to `RemoveBuffGroup` or
 * `RemoveBuff`. Removals raise events that can add or remove further buffs, so loops here walk
 * copies, or live lists by index.
 */
#include "battle/buffs/BuffSystem.h"

#include "base/ScopeExit.h"
#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffLogic.h"
#include "battle/buffs/BuffRules.h"
#include "battle/model/UserInfo.h"
#include "tables/records/BuffTables.h"

#include <algorithm>

namespace Vantor {

namespace {

using GroupSnapshot = ShortList<std::shared_ptr<BuffGroupInfo>>;

/// Drops what a nested walk stacked, without the call that `resize` makes.
template <class Item>
void Truncate(std::vector<Item>& items, std::size_t size) {
    // Unlike `resize`, popping doesn't need an item that can be made from nothing.
    while (items.size() > size) {
        items.pop_back();
    }
}

// The snapshot owns its groups, so they stay valid while removing one of them changes the
// fighter's lists.
GroupSnapshot CollectGroups(CharacterInfo& fighter, auto&& matches) {
    GroupSnapshot found;
    fighter.BuffStateInfo().ForEachGroup([&](BuffGroupInfo& group) {
        if (matches(group.Data())) {
            found.Add(group.shared_from_this());
        }
    });
    return found;
}

/// So that no changer undoes its change in a group that has gone.
void UnlistFromChangers(CharacterInfo& fighter, const BuffGroupInfo& removed) {
    fighter.BuffStateInfo().ForEachGroup([&](const BuffGroupInfo& group) {
        for (const std::shared_ptr<BuffInfo>& buff : group.BuffDatas()) {
            // Compares addresses. An expired entry locks to null, matches nothing and stays in the
            // list.
            std::erase_if(buff->ChangeBuffGroupList(),
                          [&](const auto& listed) { return listed.lock().get() == &removed; });
        }
    });
}

} // namespace

void BuffSystem::Tick(CharacterInfo& charInfo, Fix64 delta) {
    const ISkillController* controller = charInfo.SkillController();
    // Held for the whole tick, so the address compared below can't come to belong to another
    // group.
    const std::shared_ptr<BuffGroupInfo> skillsOwn = controller ? controller->GetCurBuff() : nullptr;
    const auto tickOne = [&](BuffGroupInfo& group) {
        if (group.Star()) {
            // Only the group that belongs to the user's current skill follows the attack speed. At
            // a speed of 2 a step of 0.1 counts as 0.2 for it, while the other groups still
            // advance by 0.1.
            const bool paced = &group == skillsOwn.get() && charInfo.AsUser();
            TickGroup(charInfo, group, paced ? delta * charInfo.AsUser()->TickAtkSpeed() : delta);
            return;
        }
        // A group that hasn't started only counts its delay. With a delay of 0.5 and steps of 0.2
        // it starts on the third tick, at 0.6, and its logics get their first tick on the fourth.
        group.SetDelayTime(group.DelayTime() + delta);
        if (group.DelayTime() >= group.Delay()) {
            StarBuff(group);
        }
    };
    const BuffStateInfo::GroupsByType& types = charInfo.BuffStateInfo().GetAllBuffs();
    for (std::size_t type = types.Count(); type-- > 0;) {
        // The number of types is read again because a tick may have changed it since the loop
        // began.
        if (type >= types.Count() || types.GetTempList()[type].empty()) {
            continue;
        }
        // A tick may end or file groups, and one ended meanwhile still has its turn, so a copy of the list is
        // ticked. A nested tick stacks its own copy above this one and takes it away again. Most lists hold one
        // group, whose copy needs no list.
        const BuffGroupList& listed = types.GetTempList()[type];
        if (listed.size() == 1) {
            // Owning the group keeps it alive even if its own tick takes it off the list.
            const std::shared_ptr<BuffGroupInfo> only = listed.front();
            tickOne(*only);
            continue;
        }
        const std::size_t first = m_tickedGroups.size();
        const ScopeExit done([&] { Truncate(m_tickedGroups, first); });
        for (const std::shared_ptr<BuffGroupInfo>& group : listed) {
            m_tickedGroups.push_back(group);
        }
        // Goes by index because a nested tick may make the vector reallocate. The newest group has
        // its turn first.
        for (std::size_t i = m_tickedGroups.size(); i-- > first;) {
            tickOne(*m_tickedGroups[i]);
        }
    }
}

// The caller must hold the group, because it is still read after its removal. Logics are ticked
// before the time is counted, so the last step still reaches them.
void BuffSystem::TickGroup(CharacterInfo& charInfo, BuffGroupInfo& group, Fix64 delta) {
    const auto tickOne = [&](BuffInfo& buff) {
        if (const IBuffLogic* logic = BuffLogicManager::LogicOf(buff)) {
            logic->TickLogic(charInfo, buff, delta);
        }
    };
    // A copy, as in `Tick`: a buff's logic may change the group's list.
    if (group.BuffDatas().size() == 1) {
        tickOne(*group.BuffDatas().front());
    } else {
        const std::size_t first = m_tickedBuffs.size();
        const ScopeExit done([&] { Truncate(m_tickedBuffs, first); });
        for (const std::shared_ptr<BuffInfo>& buff : group.BuffDatas()) {
            // Plain pointers are enough here, since a removed buff lives on until `TickRemove`.
            m_tickedBuffs.push_back(buff.get());
        }
        for (std::size_t i = first; i < m_tickedBuffs.size(); ++i) {
            tickOne(*m_tickedBuffs[i]);
        }
    }
    group.SetCountTime(group.CountTime() + delta);
    // With a total time of 1 and steps of 0.4 the group ends on the third tick, at 1.2. It is
    // taken off first, so the group that follows it doesn't find it still listed.
    if (group.CountTime() >= group.TotalTime()) {
        RemoveBuffGroup(charInfo, group);
        TriggerBuff(*group.Sender(), *group.Owner(), group.Data().EndBuffGroup, 0, 0);
    }
}

// Runs the queued stops until none is left, including those that other stops bring about.
void BuffSystem::TickRemove() {
    const ScopeExit done([this] { m_tooManyStops = false; });
    for (int stops = 0; !m_removes.empty();) {
        // What a stop removes in turn is appended, and waits for the next pass.
        for (std::size_t i = m_removes.size(); i-- > 0;) {
            // This reports an endless chain once per call but doesn't break it off.
            if (++stops > BuffRules::MaxRounds && !std::exchange(m_tooManyStops, true)) {
                LogSystem::Error("the stop of buff {0} keeps bringing about further stops", m_removes[i]->Data().ID);
            }
            // A copy of the handle, because the stop may append to the queue and move its entries.
            const BuffHandle buff = m_removes[i];
            // A group that never started has applied nothing, so its buffs leave the queue without
            // a stop.
            if (const IBuffLogic* logic = buff.group->Star() ? BuffLogicManager::LogicOf(*buff) : nullptr) {
                logic->InterruptLogic(*buff->Owner(), *buff);
            }
            // Cleared only after the stop, so a removal during the stop can't queue the same buff
            // again.
            buff->SetAwaitsStop(false);
            m_removes.erase(m_removes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Empties the queue without running any stop logic. Only the flags are cleared, or these buffs
// could never be queued again.
void BuffSystem::Reset() {
    for (const BuffHandle& buff : std::exchange(m_removes, {})) {
        buff->SetAwaitsStop(false);
    }
}

void BuffSystem::RemoveBuffGroup(CharacterInfo& characterInfo, BuffGroupInfo& buffGroup) {
    // The lists below may hold the last references to the group.
    const std::shared_ptr<BuffGroupInfo> held = buffGroup.shared_from_this();
    characterInfo.BuffStateInfo().RemoveBuffGroup(buffGroup);
    CorrectValue value = &buffGroup;
    // Raised after the group has left the owner's list, so whoever handles the event no longer
    // finds it there.
    TriggerCorrect(characterInfo, CorrectEvent::BuffGroupRemoved, value, {buffGroup.Data().ID});
    buffGroup.Sender()->BuffStateInfo().RemoveSenderBuff(buffGroup);
    for (BuffInfo* buff : CopyBuffs(buffGroup)) {
        // A buff removed earlier is already queued. Skipping it also keeps a shield from reporting
        // its end twice.
        if (!buff->AwaitsStop()) {
            QueueStop(*buffGroup.Owner(), *buff);
        }
    }
    // Only a group that some changer has listed needs this walk over all the fighter's buffs.
    if (buffGroup.IsListed()) {
        UnlistFromChangers(characterInfo, buffGroup);
    }
}

// A main buff takes its whole group with it, while any other leaves alone and the group runs on.
void BuffSystem::RemoveBuff(CharacterInfo& characterInfo, BuffGroupInfo& buffGroup, BuffInfo& buff) {
    const BuffHandle held(buff);
    if (buff.Data().Main == 1) {
        // The following group is added before this one goes, so for a moment the fighter has both.
        AddBuffGroup(&characterInfo, &characterInfo, buffGroup.Data().MainEndBuffGroup, Fix64::Zero, {}, 0, 0);
        RemoveBuffGroup(*held.group->Owner(), *held.group);
        return;
    }
    buffGroup.RemoveBuff(buff);
    QueueStop(*buff.Owner(), buff);
}

// A shield reports what is left of it before it is queued, while its values are still in place.
void BuffSystem::QueueStop(CharacterInfo& owner, BuffInfo& buff) {
    if (buff.IsShield()) {
        // The share left is `Param` over `OverParam`: 30 of 120 gives 0.25. An `OverParam` of zero
        // gives zero instead of a division.
        const Fix64 left = buff.OverParam() == Fix64::Zero ? Fix64::Zero : buff.Param() / buff.OverParam();
        CorrectValue value = left;
        TriggerCorrect(owner, CorrectEvent::ShieldOver, value, {left, &buff});
    }
    if (!buff.AwaitsStop()) {
        buff.SetAwaitsStop(true);
        m_removes.emplace_back(buff);
    }
}

// A limit of 0 means all. Groups that arrive during the removals are not in the snapshot and stay.
void BuffSystem::RemoveGroupsIf(CharacterInfo& target, auto&& matches, std::uint32_t limit) {
    const GroupSnapshot groups = CollectGroups(target, matches);
    for (std::size_t i = 0; i < groups.size() && (limit == 0 || i < limit); ++i) {
        RemoveBuffGroup(target, *groups[i]);
    }
}

// The limit counts calls of `RemoveBuff`, so a main buff that takes its group along counts once. A
// limit of 0 means all, up to `MaxRounds`.
std::uint32_t BuffSystem::RemoveBuffsIf(CharacterInfo& target, auto&& matches, std::uint32_t limit) {
    // The live lists: the group that moves up after a removal is skipped, and one that is appended is visited.
    const std::vector<BuffGroupList>& types = target.BuffStateInfo().GetAllBuffs().GetTempList();
    std::uint32_t removed = 0;
    const auto wantsMore = [&] { return removed < (limit != 0 ? limit : BuffRules::MaxRounds); };
    for (std::size_t type = 0; type < types.size(); ++type) {
        for (std::size_t i = 0; i < types[type].size() && wantsMore(); ++i) {
            const std::shared_ptr<BuffGroupInfo> group = types[type][i];
            // Every buff of the group is tested before one is removed, so a condition that changes
            // the buff, as in `ClearBuffsOnDamage`, sees each just once per visit.
            ShortList<BuffInfo*> found;
            for (const std::shared_ptr<BuffInfo>& buff : group->BuffDatas()) {
                if (matches(*buff)) {
                    found.Add(buff.get());
                }
            }
            for (std::size_t j = 0; j < found.size() && wantsMore(); ++j) {
                RemoveBuff(target, *group, *found[j]);
                ++removed;
            }
        }
    }
    if (limit == 0 && !wantsMore()) {
        LogSystem::Error("removing the buffs of fighter {0} keeps bringing new ones", target.GetId());
    }
    return removed;
}

void BuffSystem::RemoveSameTypeBuffs(CharacterInfo& target, std::uint32_t buffType) {
    RemoveGroupsIf(target, [&](const CfgSkillBuffGroup& row) { return row.Type == buffType; });
}

void BuffSystem::RemoveSameSortBuffs(CharacterInfo& target, std::uint32_t buffSort) {
    RemoveGroupsIf(target, [&](const CfgSkillBuffGroup& row) { return row.Sort == buffSort; });
}

void BuffSystem::RemoveBuffGroupById(CharacterInfo& target, std::uint32_t buffGroupId, std::uint32_t removeCount) {
    RemoveGroupsIf(target, [&](const CfgSkillBuffGroup& row) { return row.ID == buffGroupId; }, removeCount);
}

void BuffSystem::RemoveBuffGroupLevel(CharacterInfo& charInfo, BuffInfo& buffInfo) {
    // `cmp_equal` compares by value whatever the signs of the types, so a negative `Param` matches
    // no id.
    const auto named = [&](const CfgSkillBuffGroup& row) { return std::cmp_equal(row.ID, buffInfo.Data().Param); };
    GroupSnapshot emptied;
    for (const std::shared_ptr<BuffGroupInfo>& group : CollectGroups(charInfo, named)) {
        group->SetLevel(group->Level() - buffInfo.Param2());
        // The event tells the levels really taken. Taking 5 from level 3 leaves -2, and 5 plus -2
        // gives 3.
        Fix64 taken = buffInfo.Param2();
        if (group->Level() <= Fix64::Zero) {
            taken += group->Level();
            emptied.Add(group);
        }
        TriggerCorrect(charInfo, CorrectEvent::ClearBuffGroupLevel, {group->Data().ID, taken.ToInt()});
    }
    // Emptied groups go only after each group has been lowered and reported.
    for (const std::shared_ptr<BuffGroupInfo>& group : emptied) {
        RemoveBuffGroup(charInfo, *group);
    }
}

void BuffSystem::RemoveBadCampBuffs(CharacterInfo& target, std::span<const std::int32_t> buffCamps) {
    RemoveBuffsIf(target, [&](const BuffInfo& buff) { return std::ranges::count(buffCamps, buff.Data().Camp) > 0; });
}

void BuffSystem::RemoveSameGroupBuffs(CharacterInfo& target, std::uint32_t group) {
    RemoveBuffsIf(target, [&](const BuffInfo& buff) { return buff.Data().Group == group; });
}

void BuffSystem::RemoveSameSignBuffs(CharacterInfo& target, std::int32_t sign, std::uint32_t removeCount) {
    // A count beyond the guard against endless removal means all.
    const std::uint32_t limit = removeCount < BuffRules::MaxRounds ? removeCount : 0;
    const std::uint32_t removed =
        RemoveBuffsIf(target, [&](const BuffInfo& buff) { return buff.HasSign(sign); }, limit);
    // Reported even when nothing was removed, with a count of 0.
    TriggerCorrect(target, CorrectEvent::ClearSignBuff, {sign, static_cast<std::int32_t>(removed)});
}

// Handles both sides of a death: groups on the dead fighter that death relieves, and buffs it sent
// that end with their sender.
void BuffSystem::ClearBuffsOnDead(CharacterInfo& character) {
    RemoveGroupsIf(character, [](const CfgSkillBuffGroup& row) { return row.DieRelieve == 1; });
    const BuffGroupList& sent = character.BuffStateInfo().GetAllSenderBuffs();
    int removed = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::shared_ptr<BuffGroupInfo> group = sent[i];
        for (std::size_t j = 0; j < group->BuffDatas().size(); ++j) {
            BuffInfo& buff = *group->BuffDatas()[j];
            if (buff.Data().OverType != OverType::SenderDies) {
                continue;
            }
            if (++removed > BuffRules::MaxRounds) {
                LogSystem::Error("ending the buffs that fighter {0} sent keeps bringing new ones", character.GetId());
                return;
            }
            // The buff may sit on another fighter, so its own owner is passed and not the dead
            // one.
            RemoveBuff(*buff.Owner(), *group, buff);
        }
    }
}

void BuffSystem::ClearBuffsOnDamage(CharacterInfo& character, Fix64 damage) {
    RemoveBuffsIf(character, [&](BuffInfo& buff) {
        if (buff.Data().OverType != OverType::DamageTaken) {
            return false;
        }
        // `OverParam` is a budget in thousandths of the maximum HP. A hit of 50 on a fighter with
        // 1000 uses 50, so a budget of 120 falls to 70. The sign of the damage doesn't matter.
        buff.SetOverParam(buff.OverParam() - Fix64::Abs(damage / character.ActualProperty().HpMax() * Fix64::Thousand));
        return buff.OverParam() <= Fix64::Zero;
    });
}

} // namespace Vantor
