/*
 * Stores a series' set-up, its recorded ultimates and its end results in maps, keyed by battle
 * index, by battle index and camp, or by summon group, and hands them out again by lookup. A
 * second id, side or set of waves overwrites the first and is logged, while a wave keeps its first
 * formation. The lookups create no entries, and the pointers they return lead into this storage,
 * so Clear ends them at the latest.
 */
#include "battle/flow/FightModel.h"

#include "framework/log/front/LogSystem.h"
#include "net/messages/Battle.pb.h"

namespace Vantor {

void FightObjectEudData::AddMagic(std::uint32_t id, std::uint32_t pos) {
    if (id != 0) {
        Magics.push_back({id, pos});
    }
}

void FightWaveData::AddFormation(const battle::protobuff::CFighterInfo::stWaveOrder& order) {
    const auto& halos = order.idhalostatuslist();
    // `emplace` leaves an existing wave alone: with group 5 and then group 9 for wave 2, group 5
    // stays and the second order is only logged. The halo ids are copied, so the entry does not
    // depend on the message.
    if (!m_formation.emplace(order.ucwaveindex(), FightFormationData{order.idorder(), {halos.begin(), halos.end()}})
             .second) {
        LogSystem::Error("服务端下发数据错误，阵容id重复， waveIndex: {0}", order.ucwaveindex());
    }
}

void FightModel::AddBattleId(std::uint32_t battleTimes, std::uint32_t battleId) {
    if (!m_battleId.insert_or_assign(battleTimes, battleId).second) {
        LogSystem::Error("battle {0} got a second id, {1}", battleTimes, battleId);
    }
}

void FightModel::AddBattleData(std::uint32_t battleTimes, FightObjectData side) {
    // Read before the move, since the log line needs the camp after `side` has been given away.
    const std::uint32_t camp = side.Camp;
    if (!m_battleDatas.insert_or_assign({battleTimes, camp}, std::move(side)).second) {
        LogSystem::Error("battle {0} got a second side for camp {1}", battleTimes, camp);
    }
}

void FightModel::AddWaveData(std::uint32_t battleTimes, std::uint32_t camp, FightWaveData waves) {
    if (!m_battleWaves.insert_or_assign({battleTimes, camp}, std::move(waves)).second) {
        LogSystem::Error("battle {0} got a second set of waves for camp {1}", battleTimes, camp);
    }
}

std::uint32_t FightModel::GetBattleId(std::uint32_t battleTimes) const {
    const std::uint32_t* id = FindIn(m_battleId, battleTimes);
    // An id stored as 0 cannot be told from a missing one.
    return id ? *id : 0;
}

const FightObjectData* FightModel::GetBattleData(std::uint32_t battleTimes, std::uint32_t camp) const {
    return FindIn(m_battleDatas, SideKey(battleTimes, camp));
}

const FightWaveData* FightModel::GetWaveData(std::uint32_t battleTimes, std::uint32_t camp) const {
    return FindIn(m_battleWaves, SideKey(battleTimes, camp));
}

const FightFormationData* FightModel::GetFormation(std::uint32_t battleTimes, std::uint32_t camp,
                                                   std::uint32_t waveIndex) const {
    const FightWaveData* waves = GetWaveData(battleTimes, camp);
    return waves ? waves->GetFormation(waveIndex) : nullptr;
}

void FightModel::AddBattleSummonData(const FightSummonObjectEudData& entry) {
    // The first entry of a group creates its vector, and the third gets slot 2. Growth may move
    // the group's entries, so a pointer from GetSummonEntry must not be kept across a further add
    // to that group.
    m_battleSummonDatas[entry.IDGroup].push_back(entry);
}

const std::vector<FightSummonObjectEudData>* FightModel::GetBattleSummonData(std::uint32_t groupId) const {
    return FindIn(m_battleSummonDatas, groupId);
}

FightSummonObjectEudData* FightModel::GetSummonEntry(std::uint32_t groupId, std::size_t slot) {
    auto* group = FindIn(m_battleSummonDatas, groupId);
    return group && slot < group->size() ? &(*group)[slot] : nullptr;
}

void FightModel::AddBigSkillActiveInfo(std::uint32_t battleTimes, std::uint32_t id, std::uint32_t skillId,
                                       std::uint32_t frame) {
    std::vector<BigSkillActiveInfo>& infos = m_bigSkillActiveInfos[battleTimes];
    // Starts at frames 10, 40 and 90 are kept as 90, 40, 10.
    infos.insert(infos.begin(), {id, skillId, frame});
}

const std::vector<BigSkillActiveInfo>* FightModel::GetBigSkillActiveInfos(std::uint32_t battleTimes) const {
    return FindIn(m_bigSkillActiveInfos, battleTimes);
}

void FightModel::SetBattleEndData(std::uint32_t battleTimes, const BattleEndMessage& message) {
    // The model keeps its own copy, so the caller's message may go. A second message for the same
    // battle frees the first, and pointers from GetBattleEndData with it.
    m_battleEndDatas[battleTimes] = std::make_shared<BattleEndMessage>(message);
}

const BattleEndMessage* FightModel::GetBattleEndData(std::uint32_t battleTimes) const {
    const auto* message = FindIn(m_battleEndDatas, battleTimes);
    return message ? message->get() : nullptr;
}

void FightModel::Clear() {
    BattleMode = 0;
    Skip = false;
    m_battleId.clear();
    m_battleDatas.clear();
    m_battleSummonDatas.clear();
    m_battleWaves.clear();
    AtkMagicList.clear();
    DefMagicList.clear();
    MultiWaveBuffCardList.clear();
    m_bigSkillActiveInfos.clear();
    m_battleEndDatas.clear();
    PlayBackHistory = false;
    PlayBackError = false;
    PlayBack = false;
    IsAutoActiveBigSkill = false;
}

} // namespace Vantor
