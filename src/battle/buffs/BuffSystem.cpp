/*
 * Puts buff groups on fighters and starts them. A request arrives as a row id or a row, passes the
 * death check and one chance roll, and becomes a new group for each ply. Each group must then get
 * past immunity, the coexist rule and the stack limit before it is filed on its owner. A group
 * without a delay starts at once, and the events of that start can bring more groups down the same
 * path. The nesting depth is shared by the whole engine; beyond its cap, new groups are refused
 * until the outermost level ends.
 */
#include "battle/buffs/BuffSystem.h"

#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffLogic.h"
#include "battle/buffs/BuffRules.h"
#include "battle/model/IShowActionManager.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/BuffTables.h"

namespace Vantor {

namespace {

// Logs an unknown id and gives null, so callers must test the result. They filter out id 0
// beforehand, since it means no group and deserves no error.
const CfgSkillBuffGroup* FindGroupRow(std::uint32_t id) {
    const CfgSkillBuffGroup* row = DBConfigManager::Instance().cfgSkillBuffGroupMgr().GetConfig(id);
    if (!row) {
        LogSystem::Error("buff group数据错误{0}", id);
    }
    return row;
}

void ShowArrival(CharacterInfo& target, const CfgSkillBuffGroup& row) {
    IShowActionManager* show = target.ShowActionManager();
    if (show && row.Effect != 0) {
        show->AddBuffEndAction(target, row.Effect, ShowActionState::Add);
    }
    if (show && row.Audio != 0) {
        show->AddAudioAction(target, row.Audio, row.AudioVolume, BattleAudioType::Skill, ShowActionState::Add);
    }
}

/// A bad row could otherwise file and drop a group billions of times.
std::uint32_t PliesOf(const CfgSkillBuffGroup& row) {
    // Plies of 0 still gives one group, and 1500 is logged and cut to 1000.
    constexpr std::uint32_t MaxPlies = 1000;
    if (row.Plies > MaxPlies) {
        LogSystem::Error("buff group {0} has {1} plies; {2} are used", row.ID, row.Plies, MaxPlies);
        return MaxPlies;
    }
    return std::max(row.Plies, 1u);
}

/// Lets the owner's standing buffs give a starting group more pulses or more time.
void ApplyChangers(BuffGroupInfo& started) {
    // The comparison is by value, so a negative Param cannot match a large unsigned id.
    const auto namesIt = [&](const BuffInfo& changer) {
        return std::cmp_equal(changer.Data().Param, started.Data().ID);
    };
    started.Owner()->BuffStateInfo().ForEachGroup([&](const BuffGroupInfo& group) {
        for (const std::shared_ptr<BuffInfo>& changer : group.ChangeBuffTimesBuffs()) {
            // Extra pulses need a matching camp as well as the id; extra time needs the id alone.
            // Time adds up: two changers of 2 turn a total of 10 into 14.
            if (namesIt(*changer) && changer->CampId() == started.CampId()) {
                changer->AddPulsesTo(started);
            }
        }
        for (const std::shared_ptr<BuffInfo>& changer : group.ChangeBuffTimeBuffs()) {
            if (namesIt(*changer)) {
                started.SetTotalTime(started.TotalTime() + changer->Param2());
            }
        }
    });
}

} // namespace

BuffSystem::Nesting::Nesting(BuffSystem& engine) : m_engine(engine) {
    constexpr int MaxDepth = 200;
    // The exchange lets only the first level past the cap log, however many follow. With 200
    // levels open, the next one sets the flag but still runs; it is the groups asked for from then
    // on that are refused.
    if (engine.m_depth >= MaxDepth && !std::exchange(engine.m_tooDeep, true)) {
        LogSystem::Error("buffs and corrections bring each other about more than {0} deep", MaxDepth);
    }
    ++engine.m_depth;
}

BuffSystem::Nesting::~Nesting() {
    // The flag holds until the whole chain has unwound. Clearing it one level down would let the
    // same loop climb to the cap again.
    if (--m_engine.m_depth == 0) {
        m_engine.m_tooDeep = false;
    }
}

std::shared_ptr<BuffGroupInfo> BuffSystem::AddBuffDirect(CharacterInfo* sender, CharacterInfo* target,
                                                         std::uint32_t buffGroupId, Fix64 totalTime, CorrectValue value,
                                                         std::uint32_t skillPos, std::uint32_t skillTimes,
                                                         std::uint32_t winNum) {
    const CfgSkillBuffGroup* row = buffGroupId != 0 ? FindGroupRow(buffGroupId) : nullptr;
    return row ? AddBuffDirect(sender, target, *row, totalTime, value, skillPos, skillTimes, winNum) : nullptr;
}

std::shared_ptr<BuffGroupInfo> BuffSystem::AddBuffDirect(CharacterInfo* sender, CharacterInfo* target,
                                                         const CfgSkillBuffGroup& cfgBuffGroup, Fix64 totalTime,
                                                         CorrectValue value, std::uint32_t skillPos,
                                                         std::uint32_t skillTimes, std::uint32_t winNum) {
    // The roll comes last, so a refused request makes none. It covers the whole request: either
    // all plies are tried or none.
    if (!sender || !target || IsRefusing() || !BuffRules::Rolls(*sender, cfgBuffGroup.Per)) {
        return nullptr;
    }
    if (target->IsDead() && cfgBuffGroup.DieRelieve == 1) {
        return nullptr;
    }
    std::shared_ptr<BuffGroupInfo> filed;
    const std::uint32_t plies = PliesOf(cfgBuffGroup);
    // Refusal is tested again before each ply, because starting the previous one may have driven
    // the nesting too deep. Plies already filed stay, and the caller gets the last of them, or
    // null if none got in.
    for (std::uint32_t ply = 0; ply < plies && !IsRefusing(); ++ply) {
        std::shared_ptr<BuffGroupInfo> group = m_buffGroupInfoManage.NewBuffGroupInfo(
            *sender, *target, cfgBuffGroup, totalTime, value, skillPos, skillTimes);
        if (AddBuffDirect(*group, winNum)) {
            ShowArrival(*target, cfgBuffGroup);
            m_addNew = true;
            sender->BuffStateInfo().AddSenderBuff(*group);
            filed = std::move(group);
        }
    }
    return filed;
}

bool BuffSystem::AddBuffDirect(BuffGroupInfo& buffGroup, std::uint32_t winNum) {
    CharacterInfo& owner = *buffGroup.Owner();
    // A bullet has no engine, and bears no buffs.
    if (!owner.BuffSystem() || owner.HaveImmuneBuffSort(buffGroup.Data().Sort) || !DudgeCoexistType(owner, buffGroup) ||
        !DudgeSupperPointTimes(owner, buffGroup)) {
        return false;
    }
    owner.BuffStateInfo().AddBuff(buffGroup);
    // Set before the start, so that the start already finds the win count on the group. A delayed
    // group is filed here but not started.
    buffGroup.SetWinNum(Fix64(winNum));
    if (buffGroup.Data().Delay == 0) {
        StarBuff(buffGroup);
    }
    return true;
}

bool BuffSystem::DudgeCoexistType(CharacterInfo& target, const BuffGroupInfo& buffGroup) {
    const CfgSkillBuffGroup& row = buffGroup.Data();
    CharacterInfo& sender = *buffGroup.Sender();
    switch (row.Coexist) {
    case Coexist::Always:
        return true;
    case Coexist::ReplaceType:
        RemoveSameTypeBuffs(target, row.Type);
        return true;
    case Coexist::UniqueSort:
        return !target.BuffStateInfo().HaveSameSortBuff(row.Sort);
    case Coexist::ReplaceSort:
        RemoveSameSortBuffs(target, row.Sort);
        return true;
    case Coexist::UniqueSortPerSender:
        // The two per-sender rules ask the state of the sender, where UniqueSort asks that of the
        // target.
        return !sender.BuffStateInfo().HaveSameSenderSortBuff(row.Sort);
    case Coexist::UniqueTypePerSender:
        return !sender.BuffStateInfo().HaveSameSenderTypeBuff(row.Type);
    case Coexist::LevelUp:
        // When a standing group takes the level, the new one is refused; otherwise it is filed as
        // usual.
        return !target.BuffStateInfo().AddLevelToSameBuff(row.ID, sender);
    case Coexist::Refresh:
        return target.BuffStateInfo().ResetTimeToSameBuff(row.ID, sender);
    default:
        return false;
    }
}

bool BuffSystem::DudgeSupperPointTimes(CharacterInfo& target, const BuffGroupInfo& buffGroup) {
    // Counted before filing: with a limit of 3, a group that finds 2 gets in and one that finds 3
    // does not.
    return target.BuffStateInfo().GetSameIdBuffNum(buffGroup.Data()) < buffGroup.Data().SupperPointTimes;
}

void BuffSystem::StarBuff(BuffGroupInfo& buffGroup) {
    const Nesting nesting(*this);
    CharacterInfo& owner = *buffGroup.Owner();
    const CfgSkillBuffGroup& row = buffGroup.Data();
    buffGroup.SetStar(true);
    // The group is already filed at this point. Testing for equality ties the event and the
    // follow-up groups to a start that finds the stack exactly full.
    if (row.SupperPointTimes != 0 && owner.BuffStateInfo().GetSameTypeBuffNum(row.Type) == row.SupperPointTimes) {
        TriggerCorrect(owner, CorrectEvent::BuffStackFull);
        for (const std::uint32_t id : buffGroup.MaxTimesBuffGroups()) {
            TriggerBuff(*buffGroup.Sender(), owner, id, 0, 0);
        }
    }

    ShortList<CorrectValue> camps;
    // Walks a copy, since a start can change the group's own list. The camp is noted even for a
    // buff without logic.
    for (BuffInfo* buff : CopyBuffs(buffGroup)) {
        if (const IBuffLogic* logic = BuffLogicManager::LogicOf(*buff)) {
            logic->StartLogic(owner, *buff, buffGroup.TotalTime());
        }
        camps.Add(buff->Data().Camp);
    }
    // Runs after the logics, which were therefore handed the total time without any extension.
    ApplyChangers(buffGroup);
    if (row.Interrupt == 1 && BuffRules::CanBeControlled(owner)) {
        BuffRules::InterruptSkill(owner);
    }
    // The data points into the local list of camps, so it is good only during this call.
    TriggerCorrect(owner, CorrectEvent::GetBadBuff, CorrectData(camps.begin(), camps.size()));
}

void BuffSystem::TriggerBuff(CharacterInfo& sender, CharacterInfo& target, std::uint32_t buffGroupId,
                             std::uint32_t skillPos, std::uint32_t skillTimes) {
    if (buffGroupId == 0 || target.IsDead() || IsRefusing()) {
        return;
    }
    const CfgSkillBuffGroup* row = FindGroupRow(buffGroupId);
    // AddBuffDirect rolls again, so a chance of one in two comes to one in four here. A dead
    // target is turned away above whatever its row says of DieRelieve.
    if (row && BuffRules::Rolls(sender, row->Per)) {
        AddBuffDirect(&sender, &target, *row, Fix64::Zero, {}, skillPos, skillTimes, 0);
    }
}

void BuffSystem::ActiveBuffs(CharacterInfo& sender, CharacterInfo& target, std::uint32_t times, std::uint32_t skillPos,
                             std::uint32_t skillTimes) {
    const std::vector<std::uint32_t>* active = target.BuffStateInfo().GetAllActiveBuffs(sender);
    if (!active) {
        return;
    }
    // The pointer leads into the target's live state, which adding groups may change, so the ids
    // are copied before the loop.
    for (const std::uint32_t id : std::vector(*active)) {
        for (std::uint32_t i = 0; i < times; ++i) {
            AddBuffGroup(&sender, &target, id, Fix64::Zero, {}, skillPos, skillTimes);
        }
    }
}

} // namespace Vantor
