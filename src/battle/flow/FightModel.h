#pragma once

#include "battle/flow/FightRecords.h"

namespace Vantor {

/// What one battle manager, its owner, knows of a series of battles. A battle index counts from 1. Each `Get` gives
/// null for what is absent.
class FightModel : public Trackable {
public:
    std::uint32_t InstanceId = 0;
    /// Milliseconds, both.
    std::uint32_t SecondLimit = 0;
    std::uint32_t RemainTime = 0;
    /// The length of the series, and the current battle's index.
    std::uint32_t TotalBattleTimes = 0;
    std::uint32_t CurBattleTimes = 0;
    /// The same of a multi-wave mode, in which each wave runs as battle 1 of 1.
    std::uint32_t TotalBattleTimesTemp = 0;
    std::uint32_t CurBattleTimesTemp = 0;
    std::uint32_t BattleMode = 0;
    /// The battle is computed without being shown.
    bool Skip = false;
    /// Echoed in the result. In the tower they are the layer and the rewards earned.
    std::uint32_t Param1 = 0;
    std::uint32_t Param2 = 0;
    /// For the scripts.
    std::uint32_t VedioFlag = 0;
    std::string RecFileName;
    /// The ultimates come from a downloaded recording.
    bool PlayBackHistory = false;
    /// The battle writes its trace.
    bool PlayBackError = false;
    /// The ultimates are those that this model recorded.
    bool PlayBack = false;
    /// The player's switch.
    bool IsAutoActiveBigSkill = false;
    std::vector<FightBuffCard> AtkMagicList;
    std::vector<FightBuffCard> DefMagicList;
    /// The cards chosen so far.
    std::vector<std::uint32_t> MultiWaveBuffCardList;

    /// A second id, side or set of waves for the same place is logged, and replaces the first.
    void AddBattleId(std::uint32_t battleTimes, std::uint32_t battleId);
    void AddBattleData(std::uint32_t battleTimes, FightObjectData side);
    void AddWaveData(std::uint32_t battleTimes, std::uint32_t camp, FightWaveData waves);
    /// 0 when there is none.
    std::uint32_t GetBattleId(std::uint32_t battleTimes) const;
    const FightObjectData* GetBattleData(std::uint32_t battleTimes, std::uint32_t camp) const;
    const FightWaveData* GetWaveData(std::uint32_t battleTimes, std::uint32_t camp) const;
    const FightFormationData* GetFormation(std::uint32_t battleTimes, std::uint32_t camp,
                                           std::uint32_t waveIndex) const;

    /// The battles of a series share their summon groups. An entry's place in its group is its summon slot.
    void AddBattleSummonData(const FightSummonObjectEudData& entry);
    const std::vector<FightSummonObjectEudData>* GetBattleSummonData(std::uint32_t groupId) const;
    FightSummonObjectEudData* GetSummonEntry(std::uint32_t groupId, std::size_t slot);

    /// They are kept newest first.
    void AddBigSkillActiveInfo(std::uint32_t battleTimes, std::uint32_t id, std::uint32_t skillId, std::uint32_t frame);
    const std::vector<BigSkillActiveInfo>* GetBigSkillActiveInfos(std::uint32_t battleTimes) const;

    void SetBattleEndData(std::uint32_t battleTimes, const BattleEndMessage& message);
    const BattleEndMessage* GetBattleEndData(std::uint32_t battleTimes) const;

    /// The plain numbers but the mode stay until the next set-up overwrites them.
    void Clear();

private:
    /// A battle index and a camp.
    using SideKey = std::pair<std::uint32_t, std::uint32_t>;

    std::map<std::uint32_t, std::uint32_t> m_battleId;
    std::map<SideKey, FightObjectData> m_battleDatas;
    std::map<std::uint32_t, std::vector<FightSummonObjectEudData>> m_battleSummonDatas;
    std::map<SideKey, FightWaveData> m_battleWaves;
    std::map<std::uint32_t, std::vector<BigSkillActiveInfo>> m_bigSkillActiveInfos;
    std::map<std::uint32_t, std::shared_ptr<const BattleEndMessage>> m_battleEndDatas;
};

} // namespace Vantor
