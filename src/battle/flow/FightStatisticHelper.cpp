/*
 * Turns the counters and skill casts that fighters gathered in the current battle into flat JSON
 * records and sends them to the game server. SendStatisticData asks GetStatisticData for the
 * records; that builds a CampReport for a camp with a first wave, lets it write its hero, skill
 * and formation records, and puts the result of the battle last. The figures are read straight
 * from the fighters, so this has to run while they still hold this battle's counters.
 */
#include "battle/flow/FightStatisticHelper.h"

#include "base/Numbers.h"
#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightPorts.h"
#include "battle/skills/SkillInfo.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

#include <nlohmann/json.hpp>

namespace Vantor {

using battle::protobuff::CMsgStatistical;
using FightStatisticHelper::Record;

namespace {

using Json = nlohmann::ordered_json;
using Counter = std::uint32_t CombatCounters::*;

constexpr float PerSecond = 1000;
constexpr float Percent = 100;
// Battle time in milliseconds, the unit of AliveTime, with which CountAliveAfter compares it.
constexpr std::uint32_t FifteenSeconds = 15000;
constexpr std::uint32_t ThirtySeconds = 30000;

/// In single precision, as the server has always received it.
std::uint32_t Ratio(std::uint32_t part, float scale, std::uint32_t whole) {
    // A whole of 0, such as the total of a camp that healed nothing, gives 0 and is not divided
    // by. The fraction is cut off, not rounded: 2 of 3 in percent is 66.
    return whole == 0 ? 0 : Truncate<std::uint32_t>(static_cast<float>(part) * scale / static_cast<float>(whole));
}

/// A time of 0 counts as unset.
void KeepEarliest(std::uint32_t& earliest, std::uint32_t time) {
    // The first time replaces the unset 0, and later ones only if they are smaller: 900, 400 and
    // 700 leave 400.
    if (earliest == 0 || time < earliest) {
        earliest = time;
    }
}

struct UltimateCasts {
    std::uint32_t count = 0;
    std::uint32_t firstTime = 0;

    void Add(const UserInfo& fighter) {
        // Looked up for each fighter, since casts are matched against its own ultimate. It may be
        // null, and then none of the casts count.
        const SkillInfo* ultimate = fighter.SkillStateInfo().BigSkillInfo();
        for (const SkillStatisticData& cast : fighter.CombatStatisticInfo().SkillStatisticDatas) {
            if (ultimate && cast.SkillId == ultimate->SkillId()) {
                ++count;
                KeepEarliest(firstTime, cast.Time);
            }
        }
    }
};

/// The casts of one skill, added up.
struct SkillTotals {
    // At least 1 whenever it is read: AddSkillRecords creates an entry only to add a cast to it at
    // once. BattleSkillData divides by it without a test.
    std::uint32_t times = 0;
    std::uint32_t totalDamage = 0;
    std::uint32_t maxDamage = 0;
    std::uint32_t shield = 0;
    std::uint32_t blood = 0;
    std::uint32_t cure = 0;
    std::uint32_t reducePower = 0;

    void Add(const SkillStatisticData& cast) {
        ++times;
        totalDamage += cast.Damage;
        maxDamage = std::max(maxDamage, cast.Damage);
        shield += cast.Shield;
        blood += cast.Blood;
        cure += cast.Cure;
        reducePower += cast.ReducePower;
    }
};

/// One flat object, written as the JSON library's compact dump of it: members in the order added, and texts escaped
/// by that library, broken UTF-8 replaced. Building the library's tree for every fighter cost more than the battle.
class CompactObject {
public:
    // Takes numbers only; string literals and std::string go to the overload for texts. A key
    // added twice would appear twice.
    CompactObject& Add(std::string_view key, std::integral auto value) {
        AddKey(key);
        m_text += std::to_string(value);
        return *this;
    }

    CompactObject& Add(std::string_view key, std::string_view text) {
        // A lone string dumps with its own quotes, so none are added here. With the library's
        // default error handler, broken UTF-8 in a name would throw.
        AddKey(key);
        m_text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        return *this;
    }

    std::string Close() {
        m_text += m_text.empty() ? "{}" : "}";
        return std::move(m_text);
    }

private:
    /// The keys are this file's own, which need no escaping.
    void AddKey(std::string_view key) {
        // The empty text marks the first member. Adding id 7 and then camp 1 builds {"id":7 and
        // then ,"camp":1, and Close adds the last brace.
        m_text += m_text.empty() ? '{' : ',';
        m_text += '"';
        m_text += key;
        m_text += "\":";
    }

    std::string m_text;
};

std::string HeroName(const ReportedFighter& fighter) {
    const CfgHeroBase* hero = DBConfigManager::Instance().cfgHeroBaseMgr().GetConfig(fighter.record->IdType);
    return hero ? FightServices::Get().ParseText(hero->name) : "";
}

Record MakeRecord(CMsgStatistical::SubType kind, std::string json) {
    return {static_cast<std::uint16_t>(kind), std::move(json)};
}

/// The figures of one camp.
struct CampReport {
    // GetStatisticData fills these fields by position. The first five have the same type, so a
    // change of their order here would still compile there and silently swap values.
    std::uint32_t camp;
    std::uint32_t formationId;
    std::uint32_t winCamp;
    std::uint32_t winFormationId;
    std::uint32_t seconds;
    std::vector<ReportedFighter> fighters;

    std::uint32_t Total(Counter counter) const {
        std::uint32_t total = 0;
        for (const ReportedFighter& fighter : fighters) {
            total += fighter.user->CombatStatisticInfo().*counter;
        }
        return total;
    }

    // For the dead, AliveTime is the time of death. With one survivor and deaths at 9000 and
    // 20000, this is 2 after 15000 and 1 after 30000. Survivors count whatever their time, so a
    // shorter battle still reports them.
    std::uint32_t CountAliveAfter(std::uint32_t time) const {
        return std::ranges::count_if(fighters, [&](const ReportedFighter& fighter) {
            return !fighter.user->IsDead() || fighter.user->CombatStatisticInfo().AliveTime > time;
        });
    }

    std::string BattleHeroData(const ReportedFighter& fighter) const {
        const CombatCounters& own = fighter.user->CombatStatisticInfo();
        const CharacterProperty& actual = fighter.user->ActualProperty();
        // The fighter's percentage of its own camp's total, not of both camps: 300 of 1200 damage
        // is 25. As each share is cut off, three equal ones give 33 each and do not reach 100.
        const auto share = [&](Counter counter) { return Ratio(own.*counter, Percent, Total(counter)); };
        // A maximum of 0 would divide by zero. The hundred is multiplied in first: 250 of 1000 is
        // 25000 / 1000, which is 25.
        const Fix64 hpLeft = actual.HpMax() > Fix64::Zero ? Fix64::Hundred * actual.Hp() / actual.HpMax() : Fix64();
        UltimateCasts ultimates;
        ultimates.Add(*fighter.user);
        return CompactObject()
            .Add("id", fighter.record->Id)
            .Add("typeId", fighter.record->IdType)
            .Add("winCamp", winCamp)
            .Add("winFormationId", winFormationId)
            .Add("name", HeroName(fighter))
            .Add("camp", fighter.record->Camp)
            .Add("damage", own.Damage)
            .Add("dotDamage", own.DotDamage)
            .Add("compositeCure", own.CompositeCure)
            .Add("validCure", own.ValidCure)
            .Add("validShield", own.ValidShield)
            .Add("validBlood", own.ValidBlood)
            .Add("compositeHurt", own.CompositeHurt)
            .Add("damageAdv", Ratio(own.Damage, PerSecond, own.AliveTime))
            .Add("hurt", own.Hurt)
            .Add("hurtAdv", Ratio(own.Hurt, PerSecond, own.AliveTime))
            .Add("cure", own.Cure)
            .Add("cureAdv", Ratio(own.Cure, PerSecond, own.AliveTime))
            .Add("beCure", own.BeCure)
            .Add("addPower", own.AddPower)
            .Add("reducePower", own.ReducePower)
            .Add("shield", own.Shield)
            .Add("firstBigTime", ultimates.firstTime)
            .Add("hpBelow50Time", own.HpBelow50)
            .Add("hpBelow25Time", own.HpBelow25)
            .Add("aliveTime", own.AliveTime)
            .Add("dogeCount", own.DogeCount)
            .Add("beControlTime", own.BeControlTime)
            .Add("controlTime", own.ControlTime)
            .Add("damagePer", share(&CombatCounters::Damage))
            .Add("hurtPer", share(&CombatCounters::Hurt))
            .Add("curePer", share(&CombatCounters::Cure))
            .Add("shieldPer", share(&CombatCounters::Shield))
            .Add("deadIndex", own.DeadIndex)
            .Add("hpRemainPer", hpLeft.ToUInt())
            .Add("killCount", own.KillCount)
            .Close();
    }

    std::string BattleSkillData(const ReportedFighter& fighter, std::uint32_t skillId,
                                const SkillTotals& totals) const {
        const SkillInfo* skill = fighter.user->SkillStateInfo().GetSkill(skillId);
        const std::uint32_t aliveTime = fighter.user->CombatStatisticInfo().AliveTime;
        // Under the key damageAdv this record has the average per cast in whole numbers, so 1000
        // damage in 3 casts is 333. In the hero and formation records the same key is damage per
        // second.
        return CompactObject()
            .Add("formationId", formationId)
            .Add("camp", camp)
            .Add("eudId", fighter.record->Id)
            .Add("eudName", HeroName(fighter))
            .Add("skillId", skillId)
            .Add("skillName", skill ? FightServices::Get().ParseText(skill->Data().Name) : "")
            .Add("times", totals.times)
            .Add("damageAdv", totals.totalDamage / totals.times)
            .Add("maxDamage", totals.maxDamage)
            .Add("shield", totals.shield)
            .Add("blood", totals.blood)
            .Add("cure", totals.cure)
            .Add("damagePerSecond", Ratio(totals.totalDamage, PerSecond, aliveTime != 0 ? aliveTime : seconds))
            .Add("addPower", 0)
            .Add("reducePower", totals.reducePower)
            .Add("totalDamage", totals.totalDamage)
            .Close();
    }

    std::string BattleFormationData() const {
        UltimateCasts ultimates;
        std::uint32_t firstDeadTime = 0;
        std::uint32_t lastDeadTime = 0;
        // Fighters with equal keys keep their order.
        std::multimap<std::uint32_t, std::string> deaths;
        for (const auto& [record, user] : fighters) {
            ultimates.Add(*user);
            // Only the dead have a time of death in AliveTime, so survivors must stay out of these
            // times and of the order.
            if (user->IsDead()) {
                const std::uint32_t time = user->CombatStatisticInfo().AliveTime;
                KeepEarliest(firstDeadTime, time);
                lastDeadTime = std::max(lastDeadTime, time);
                // Sorts by time of death and then by slot, as long as slots stay below 10. Slots 3
                // and 1 that both fall at 1200 get the keys 12003 and 12001, so slot 1 comes
                // first.
                deaths.emplace(record->Pos + 10 * time, Format("{0},{1}", record->Id, record->Pos));
            }
        }
        std::vector<std::string> deadOrder;
        for (const auto& [key, text] : deaths) {
            deadOrder.push_back(text);
        }
        // There is one entry per dead fighter, also for equal keys. A plain map would drop one of
        // those and report a survivor too many.
        const std::size_t survivors = fighters.size() - deaths.size();
        // The elapsed time is already in seconds and needs no scale: 9000 damage in 45 seconds is
        // 200, and 0 seconds give 0. The time when all were dead is that of the last to fall, and
        // 0 while anyone survives.
        return CompactObject()
            .Add("id", formationId)
            .Add("campName", camp == FightCamp::Atk ? "攻击方" : "防守方")
            .Add("winFlag", camp == winCamp ? 1 : 0)
            .Add("damage", Total(&CombatCounters::Damage))
            .Add("damageAdv", seconds == 0 ? 0 : Total(&CombatCounters::Damage) / seconds)
            .Add("aliveCount15", CountAliveAfter(FifteenSeconds))
            .Add("killCount15", Total(&CombatCounters::KillCount15))
            .Add("aliveCount30", CountAliveAfter(ThirtySeconds))
            .Add("killCount30", Total(&CombatCounters::KillCount30))
            .Add("endAliveCount", survivors)
            .Add("hurt", Total(&CombatCounters::Hurt))
            .Add("cure", Total(&CombatCounters::Cure))
            .Add("shield", Total(&CombatCounters::Shield))
            .Add("bigSkillCount", ultimates.count)
            .Add("firstBigTime", ultimates.firstTime)
            .Add("firstDeadTime", firstDeadTime)
            .Add("allDeadTime", survivors == 0 ? lastDeadTime : 0)
            .Add("deadOrder", Join(deadOrder, "|"))
            .Close();
    }

    void AddHeroRecords(std::vector<Record>& records) const {
        for (const ReportedFighter& fighter : fighters) {
            records.push_back(MakeRecord(CMsgStatistical::MSGSTATISTICAL_BATTLEHERO, BattleHeroData(fighter)));
        }
    }

    void AddSkillRecords(std::vector<Record>& records) const {
        for (const ReportedFighter& fighter : fighters) {
            // Made anew for each fighter, so two heroes with the same skill get a record each, and
            // a fighter without casts gets none.
            BattleSortedDictionary<std::uint32_t, SkillTotals> skills;
            for (const SkillStatisticData& cast : fighter.user->CombatStatisticInfo().SkillStatisticDatas) {
                skills.GetOrAdd(cast.SkillId).Add(cast);
            }
            for (const std::uint32_t id : skills.GetList()) {
                records.push_back(
                    MakeRecord(CMsgStatistical::MSGSTATISTICAL_BATTLESKILL, BattleSkillData(fighter, id, skills[id])));
            }
        }
    }

    void AddFormationRecord(std::vector<Record>& records) const {
        records.push_back(MakeRecord(CMsgStatistical::MSGSTATISTICAL_BATTLEPAIR, BattleFormationData()));
    }
};

} // namespace

std::vector<Record> FightStatisticHelper::GetStatisticData(const FightManage& fightManage, std::uint32_t winCamp,
                                                           std::uint32_t timeElapse) {
    const std::uint32_t index = fightManage.FightModel().CurBattleTimes;
    const auto formationOf = [&](std::uint32_t camp) { return FightEndDataHelper::GetOwnId(fightManage, index, camp); };
    // Any winner other than the attackers counts as the defenders here, while the reports below
    // keep the camp as it was passed.
    const std::uint32_t winner = formationOf(winCamp == FightCamp::Atk ? FightCamp::Atk : FightCamp::Def);
    std::vector<CampReport> camps;
    for (const std::uint32_t camp : FightCamp::Both) {
        const FightObjectData* side = fightManage.FightModel().GetBattleData(index, camp);
        // A camp without data or without a first wave adds no hero, skill or formation records,
        // but the result is written all the same.
        if (side && side->GetObjectDatas(0)) {
            camps.push_back({camp, side->OwnId, winCamp, winner, timeElapse,
                             FightEndDataHelper::GetReportedFighters(fightManage, index, camp)});
        }
    }

    std::vector<Record> records;
    // The kind is the outer loop and the camp the inner one, so the heroes of both camps come
    // before the first skill. Swapping the loops would group the records by camp instead.
    for (const auto add :
         {&CampReport::AddHeroRecords, &CampReport::AddSkillRecords, &CampReport::AddFormationRecord}) {
        for (const CampReport& camp : camps) {
            (camp.*add)(records);
        }
    }
    std::string battleResultData = CompactObject()
                                       .Add("atkFormationId", formationOf(FightCamp::Atk))
                                       .Add("defFormationId", formationOf(FightCamp::Def))
                                       .Add("winCamp", winner)
                                       .Add("battleTime", timeElapse)
                                       .Close();
    records.push_back(MakeRecord(CMsgStatistical::MSGSTATISTICAL_BATTLERESULT, std::move(battleResultData)));
    return records;
}

void FightStatisticHelper::SendStatisticData(const FightManage& fightManage, std::uint32_t winCamp,
                                             std::uint32_t timeElapse) {
    CMsgStatistical::stBattleStatistical message;
    // Set once, as it is the same for all records; the loop replaces only the JSON.
    message.set_idbattle(fightManage.FightModel().GetBattleId(fightManage.FightModel().CurBattleTimes));
    for (const Record& record : GetStatisticData(fightManage, winCamp, timeElapse)) {
        message.set_szjson(record.json);
        NetworkHelper::SendToGame(CommandOf(ES_Protocol::SC_BATTLE_STATISTIC), record.subCommand, &message);
    }
}

} // namespace Vantor
