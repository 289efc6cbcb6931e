/*
 * Turns the set-up messages of a battle into the records of the fight model. SetMapCutData has to
 * run before SetFightObjectData, because it sets the CurBattleTimes under which each side and its
 * waves are stored. Summon groups are stored by group id alone and do not depend on that index.
 * Fighters of a side and summoned ones are read by the same helper, and each caller adds what the
 * fighter's message lacks.
 */
#include "battle/flow/FightManage.h"

#include "framework/log/front/LogSystem.h"
#include "net/messages/Battle.pb.h"

#include <limits>

namespace Vantor {

using battle::protobuff::CFighterInfo;

namespace {

/// The message numbers these in another order than the record lists them.
void ReadExtendedAttributes(const CFighterInfo::stEudFighter& message, FightObjectEudData& data) {
    // Pair by number, not by position: 18 and 19 come before 14 here, and 22 before 20. The
    // targets all have the same type, so a swapped pair would compile and merely give fighters
    // wrong attributes.
    data.Ward = message.dwattrdata12();
    data.PassThrough = message.dwattrdata13();
    data.PhysicalPassThrough = message.dwattrdata18();
    data.MagicPassThrough = message.dwattrdata19();
    data.CritResist = message.dwattrdata14();
    data.CritDamage = message.dwattrdata15();
    data.Block = message.dwattrdata16();
    data.Precise = message.dwattrdata17();
    data.Avoid = message.dwattrdata22();
    data.TreatmentEffect = message.dwattrdata20();
    data.BeTreatmentEffect = message.dwattrdata21();
    // For the six elements a resistance is numbered 6 above its injury: flame has 23 and 29,
    // shadow 28 and 34.
    data.FlameInjury = message.dwattrdata23();
    data.FlameResistance = message.dwattrdata29();
    data.FrostInjury = message.dwattrdata24();
    data.FrostResistance = message.dwattrdata30();
    data.LightningInjury = message.dwattrdata25();
    data.LightningResistance = message.dwattrdata31();
    data.ToxicityInjury = message.dwattrdata26();
    data.ToxicityResistance = message.dwattrdata32();
    data.HolyInjury = message.dwattrdata27();
    data.HolyResistance = message.dwattrdata33();
    data.ShadowInjury = message.dwattrdata28();
    data.ShadowResistance = message.dwattrdata34();
    data.PveHurtAdd = message.dwpvehurtadd();
    data.PveHurtLess = message.dwpvehurtless();
    data.PvpHurtAdd = message.dwpvphurtadd();
    data.PvpHurtLess = message.dwpvphurtless();
}

// Leaves Camp, OwnId and Name as they are. Skills are appended, so `data` should be a fresh
// record.
void SetFightObjectEudData(const CFighterInfo::stEudFighter& message, FightObjectEudData& data) {
    data.Id = message.idrole();
    data.IdType = message.ideudtype();
    data.WaveIndex = message.ucwaveindex();
    data.EudType = message.nfightertype();
    data.Pos = message.ucposition();
    data.Level = message.uslevel();
    data.Power = message.usactionpower();
    data.HP = message.nlife();
    data.MaxHp = message.nmaxlife();
    data.Atk = message.nattack();
    data.Def = message.ndefence();
    data.CritOdds = message.dwcritodds();
    data.AccurateOdds = message.dwaccurateodds();
    data.DodgeOdds = message.dwdodgeodds();
    data.Speed = message.nspeed();
    data.Reply = message.dwreply();
    data.MagicHurtLessenOdds = message.dwmagichurtlessenodds();
    data.PhysicalHurtLessenOdds = message.dwphysicalhurtlessenodds();
    data.VampireLev = message.dwvampirelev();
    data.BigSkillTimes = message.nultimateskilltimes();
    data.ArtifactEquipLv = message.nartifactequiplv();
    ReadExtendedAttributes(message, data);
    for (const CFighterInfo::stPosMagicType& skill : message.stuposmagiclist()) {
        // Only reported here; AddMagic then drops the entry, and the remaining skills are still
        // read.
        if (skill.idmagictype() == 0) {
            LogSystem::Error("策划bug, 服务器下发技能id为0,精灵类型为{0}", data.IdType);
        }
        data.AddMagic(skill.idmagictype(), skill.ucpos());
    }
}

// A template, so that it takes either status list of the message. It appends: a status of type 5
// with parameter 3 adds the card {5, 3} behind those already there.
void AppendCards(const auto& statuses, std::vector<FightBuffCard>& cards) {
    for (const battle::protobuff::CMapCut::stStatusInfo& status : statuses) {
        cards.push_back({status.idstatustype(), status.dwparam1()});
    }
}

/// A bad message must not wrap the limit round to a few seconds.
std::uint32_t LimitInMilliseconds(std::uint32_t seconds) {
    constexpr std::uint64_t MillisecondsPerSecond = 1000;
    // The 64-bit factor makes the product 64 bits wide. 90 seconds give 90000, and 4294967 seconds
    // still fit; 4294968 seconds would wrap to 704 ms in 32 bits and are capped instead.
    const std::uint64_t limit = seconds * MillisecondsPerSecond;
    if (limit > std::numeric_limits<std::uint32_t>::max()) {
        LogSystem::Error("the battle's time limit of {0} seconds is too long; {1} ms are used", seconds,
                         std::numeric_limits<std::uint32_t>::max());
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(limit);
}

} // namespace

void FightManage::SetMapCutData(const MapCutMessage& message) {
    Vantor::FightModel& model = m_fightModel;
    model.InstanceId = message.idinstance();
    model.SecondLimit = LimitInMilliseconds(message.dwsecondlimit());
    model.TotalBattleTimes = message.nbattletimes();
    model.CurBattleTimes = message.ncurbattletimes();
    model.BattleMode = message.dwbatmode();
    model.Skip = message.bskip();
    model.Param1 = message.dwparam1();
    model.Param2 = message.dwparam2();
    // The three card lists grow with each message, and Clear is what empties them between set-ups.
    AppendCards(message.stuatkmagiclist(), model.AtkMagicList);
    AppendCards(message.studefmagiclist(), model.DefMagicList);
    for (const std::uint32_t card : message.idbuffcardlist()) {
        model.MultiWaveBuffCardList.push_back(card);
    }
}

void FightManage::SetFightObjectData(const SideMessage& message, std::uint32_t heroID) {
    FightObjectData side;
    side.OwnId = message.idfightgroup();
    side.WaveCount = message.ucwaveamount();
    side.Camp = message.uccamp();
    // The camps survive `Reset`, so an unknown one would spoil later battles too.
    if (side.Camp != FightCamp::Atk && side.Camp != FightCamp::Def) {
        LogSystem::Error("group {0} is of camp {1}, which does not exist", side.OwnId, side.Camp);
        return;
    }
    // The group id decides whose side this is: the one equal to `heroID` sets the hero's camp, any
    // other the enemy's.
    if (side.OwnId == heroID) {
        m_formationManage.SetHeroCamp(static_cast<std::int32_t>(side.Camp));
    } else {
        m_formationManage.SetEnemyCamp(static_cast<std::int32_t>(side.Camp));
    }

    // Stored even when the message has no orders, so GetWaveData finds a set for each accepted
    // side, though GetFormation may still give null.
    FightWaveData waves;
    for (const CFighterInfo::stWaveOrder& order : message.stuwaveorderlist()) {
        waves.AddFormation(order);
    }
    for (const CFighterInfo::stEudFighter& fighter : message.vecbatfighter()) {
        FightObjectEudData data;
        data.Camp = side.Camp;
        data.OwnId = side.OwnId;
        SetFightObjectEudData(fighter, data);
        // Copies the record, so everything must be filled in by now, above all the wave index it
        // is filed under.
        side.AddObjectData(data);
    }
    m_fightModel.AddWaveData(m_fightModel.CurBattleTimes, side.Camp, std::move(waves));
    // `side` is moved last, since the line above still reads its camp.
    m_fightModel.AddBattleData(m_fightModel.CurBattleTimes, std::move(side));
}

void FightManage::SetFightSummonObjectData(const SummonsMessage& message) {
    // Each group message carries a single fighter. Two messages with group id 7 become slots 0 and
    // 1 of group 7, in message order.
    for (const CFighterInfo::stSummonFighterGroup& group : message.stufightlist()) {
        FightSummonObjectEudData entry;
        entry.IDGroup = group.idsummongroup();
        // Converted before dividing: 250 gives 0.25, where an integer division would give 0.
        entry.HurtAdd = Fix64(group.dwhurtadd()) / Fix64::Thousand;
        entry.LimitNum = group.dwlimitnum();
        entry.SurviveTime = group.dwsurvivetime();
        entry.SurviveType = group.nsurvivetype();
        SetFightObjectEudData(group.stufighterlist(), entry.ObjectData);
        // Must follow the call above, which fills in the Id. For a summon that id names the
        // summoner.
        entry.IDRole = entry.ObjectData.Id;
        m_fightModel.AddBattleSummonData(entry);
    }
}

} // namespace Vantor
