/*
 * Builds the message that reports a finished battle and sends it to the game server. The numbers
 * come from the fight's records, its living user objects and their combat counters, gathered per
 * camp and completed with the overall result. The first SendBattleEnd also stores the message in
 * the model of the shared manager, from which the second one can send it again by battle number.
 */
#include "battle/flow/FightEndDataHelper.h"

#include "battle/flow/FightManage.h"
#include "battle/flow/FightPorts.h"
#include "battle/flow/FightStatisticHelper.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"

namespace Vantor {

using battle::protobuff::CBattleEnd;

namespace {

void Send(const BattleEndMessage& message) {
    NetworkHelper::SendToGame(CommandOf(ES_Protocol::SC_BATTLE_END), CBattleEnd::BATTLEENDMSG_OVER, &message);
}

// Identity, level and position come from the record the fighter was made from, the rest from its
// state at the end. A fighter with 320 HP left is reported with 0 if it counts as dead; its power
// and counters stay as they are.
void Describe(const ReportedFighter& fighter, bool countsAsDead, CBattleEnd::stAwardFighter& award) {
    const CharacterProperty& actual = fighter.user->ActualProperty();
    const CombatCounters& counters = fighter.user->CombatStatisticInfo();
    award.set_idhero(fighter.record->Id);
    award.set_idherotype(fighter.record->IdType);
    award.set_uslevel(fighter.record->Level);
    award.set_ucposition(fighter.record->Pos);
    award.set_dwcurlife(countsAsDead ? 0 : actual.Hp().ToUInt());
    award.set_usactionpower(actual.Power().ToUInt());
    award.set_dwmaxlife(actual.HpMax().ToUInt());
    award.set_uckillnum(counters.KillCount);
    award.set_dwatkdamage(counters.Damage);
    award.set_dwreplylife(counters.CompositeCure);
    award.set_dwhurt(counters.Hurt);
}

} // namespace

// Takes the records at index 0 and skips those without a user, as well as summons. A missing side
// gives an empty list. The result points into the model and the users, so it must not be kept
// beyond a reset of the fight.
std::vector<ReportedFighter> FightEndDataHelper::GetReportedFighters(const FightManage& fightManage,
                                                                     std::uint32_t battleTimes, std::uint32_t camp) {
    std::vector<ReportedFighter> fighters;
    const FightObjectData* side = fightManage.FightModel().GetBattleData(battleTimes, camp);
    if (const FighterRecords* records = side ? side->GetObjectDatas(0) : nullptr) {
        for (const FightObjectEudData& record : *records) {
            const UserInfo* user = fightManage.Users().GetUser(record.Id);
            if (user && user->SummonID() == 0) {
                fighters.push_back({&record, user});
            }
        }
    }
    return fighters;
}

std::uint32_t FightEndDataHelper::GetOwnId(const FightManage& fightManage, std::uint32_t battleTimes,
                                           std::uint32_t camp) {
    const FightObjectData* side = fightManage.FightModel().GetBattleData(battleTimes, camp);
    // An id of 0 stands for a side that has no data.
    return side ? side->OwnId : 0;
}

void FightEndDataHelper::SetFightEndStepList(const FightManage& fightManage, std::uint32_t battleTimes, Steps& steps) {
    // The steps keep the order in which the activations are stored; a battle without such a list
    // adds none.
    if (const auto* infos = fightManage.FightModel().GetBigSkillActiveInfos(battleTimes)) {
        for (const BigSkillActiveInfo& info : *infos) {
            CBattleEnd::stBattleStep& step = *steps.Add();
            step.set_dwframe(info.Frame);
            step.set_idhero(info.ID);
            step.set_idmagictype(info.SkillId);
        }
    }
}

FightEndDataHelper::AwardGroup FightEndDataHelper::GetFightEndGroupData(const FightManage& fightManage,
                                                                        std::uint32_t battleTimes, std::uint32_t camp,
                                                                        std::uint32_t winCamp) {
    AwardGroup group;
    group.set_idfightgroup(GetOwnId(fightManage, battleTimes, camp));
    group.set_uccamp(camp);
    // Applies to the side that did not win, and just in the modes that ask for it; elsewhere
    // survivors of the losing side keep their real HP.
    const bool countsAsDead = camp != winCamp && FightModes::LosersCountAsDead(fightManage.BattleMode());
    for (const ReportedFighter& fighter : GetReportedFighters(fightManage, battleTimes, camp)) {
        Describe(fighter, countsAsDead, *group.add_stfighterlist());
    }
    return group;
}

// Not a plain query: it can overwrite Param2 and resets the mystic data, so a second call for the
// same battle may give another result. Use the stored message to send again.
BattleEndMessage FightEndDataHelper::GetBattleEndData(FightManage& fightManage, std::uint32_t winCamp,
                                                      std::uint32_t elapseTime) {
    FightModel& model = fightManage.FightModel();
    const std::uint32_t index = model.CurBattleTimes;
    BattleEndMessage message;
    message.set_idbattle(model.GetBattleId(index));
    message.set_dwframeinterval(0);
    SetFightEndStepList(fightManage, index, *message.mutable_stubattlesteplist());
    // The order of the camps matters, because the tower check below reads the two groups by index.
    for (const std::int32_t camp : FightCamp::Both) {
        *message.add_stufightgroup() = GetFightEndGroupData(fightManage, index, camp, winCamp);
    }
    // The new Param2 is written to the model first, since the result below copies it from there.
    if (model.BattleMode == FightModes::Tower && winCamp == FightCamp::Atk) {
        model.Param2 = CheckFightEndDataByResult(model.Param1, winCamp, elapseTime, message.stufightgroup(0),
                                                 message.stufightgroup(1), fightManage);
    }
    fightManage.ContextInfo().GetMysticStaticData().Reset();

    // In a multi-wave battle the last card of the list takes the place of Param2. With the cards
    // 11, 12 and 15 the message carries 15; with no cards it carries Param2.
    const bool reportsCard = FightModes::IsMultiWave(model.BattleMode) && !model.MultiWaveBuffCardList.empty();
    CBattleEnd::stBattleResult& result = *message.mutable_sturesult();
    result.set_ubattlemode(model.BattleMode);
    // Boss damage battles are reported as won by the attackers whatever the outcome. The fighter
    // groups above were still built with the real winner.
    result.set_ucwincamp(model.BattleMode == FightModes::BossDamage ? FightCamp::Atk : winCamp);
    result.set_dwparam(model.Param1);
    result.set_dwparam2(reportsCard ? model.MultiWaveBuffCardList.back() : model.Param2);
    result.set_nbattletimes(model.TotalBattleTimes);
    result.set_ncurbattletimes(index);
    result.set_dwtotaltime(elapseTime);
    return message;
}

void SendBattleEnd(FightManage& fightManage, std::uint32_t winCamp, std::uint32_t elapseTime) {
    // A failed send reaches the scripts, which may leave the battle.
    const FightManage::Busy busy(fightManage);
    // The statistics go out before the message is built, because building it resets the mystic
    // data.
    if (fightManage.BattleMode() == FightModes::AutoPlay) {
        FightStatisticHelper::SendStatisticData(fightManage, winCamp, elapseTime);
    }
    const BattleEndMessage message = FightEndDataHelper::GetBattleEndData(fightManage, winCamp, elapseTime);
    // Stored with the shared manager, as the fight passed in may be a pooled one that is soon
    // reset. Storing comes before sending, so the message is kept even if the send fails.
    FightManage::Instance().FightModel().SetBattleEndData(fightManage.FightModel().CurBattleTimes, message);
    Send(message);
}

void SendBattleEnd(std::uint32_t battleTimes) {
    if (const BattleEndMessage* message = FightManage::Instance().FightModel().GetBattleEndData(battleTimes)) {
        // Sends a copy, which outlives the stored message should that be dropped during the send.
        Send(BattleEndMessage(*message));
    } else {
        FightServices::Get().LogBattleError(Format("第{0}场战斗结束数据为空", battleTimes));
    }
}

} // namespace Vantor
