// Builds buff and correction rows from the input, and lets four fighters live with them for some frames.

#include "battle/buffs/BuffLogic.h"
#include "battle/buffs/CorrectStateInfo.h"
#include "tables/records/BuffTables.h"
#include "tables/records/CorrectionTables.h"
#include "tests/battle/skills/support/SkillBattle.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>

using namespace Vantor;

namespace {

// Rows have the ids 1 to 5, so Id() yields 0 for none and 6 for one that is not there.
constexpr std::uint32_t Rows = 5;
constexpr int Fighters = 4;
constexpr int Moves = 24;
constexpr int LastEvent = 54;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data, size) {}

    // Both ends are included, and last must fit a byte. When the input has run out, the provider
    // returns the lower end, so even an empty input fills every row, with a 0 from each call.
    std::uint8_t UpTo(int last) { return static_cast<std::uint8_t>(m_data.ConsumeIntegralInRange(0, last)); }
    /// A row, none, or one that does not exist.
    std::uint32_t Id() { return UpTo(Rows + 1); }

    // Small numbers sit beside both ends of int, so that sums and products in the battle code are
    // tried near overflow. An input that has run out picks the first entry, 0.
    int Number() {
        return m_data.PickValueInArray({0, 1, 2, 3, 4, 5, -1, -2, 25, 100, 301, 500, 1000, -500, INT_MAX, INT_MIN});
    }

    std::string List() {
        return m_data.PickValueInArray({"", "0", "1", "2", "-1", "1|2", "-1|1|2", "3|4|5", "x|", "2147483647"});
    }

    std::uint32_t Logic() {
        // Scanned once, at the first call, so that no input is spent on ids without logic. The
        // leading 0 keeps the list from being empty and is what an exhausted input picks.
        static const std::vector<std::uint32_t> logics = [] {
            std::vector<std::uint32_t> known{0};
            for (std::uint32_t id = 0; id < 1000; ++id) {
                if (BuffLogicManager::Instance().GetBuffLogic(id)) {
                    known.push_back(id);
                }
            }
            return known;
        }();
        return logics[UpTo(static_cast<int>(logics.size()) - 1)];
    }

private:
    FuzzedDataProvider m_data;
};

CfgSkillBuff MakeBuff(std::uint32_t id, Input& in) {
    // Braced initialisers are evaluated from left to right, so the order of the fields is the
    // order in which the input is consumed. Moving a field gives saved inputs another meaning.
    // ExpandType comes out as -1, 0 or 1, and the clamp on Param2 turns 1000 into 25 and INT_MIN
    // into -500.
    return {.ID = id,
            .Sign = in.List(),
            .Main = in.UpTo(1),
            .Camp = in.UpTo(2),
            .Group = in.Logic(),
            .Times = in.UpTo(4),
            .ChangeType = in.UpTo(6),
            .ChangeValue = in.Number(),
            .HpAttrType = in.UpTo(1) ? in.UpTo(18) : in.UpTo(99),
            .HpAttrOddrs = in.Number(),
            .DamageType = in.UpTo(4),
            .Param = in.Number(),
            // Some logics add this many pulses.
            .Param2 = std::clamp(in.Number(), -500, 25),
            .Param3 = in.List(),
            .SuperpositionType = in.UpTo(13),
            .SuperpositionParam = in.List(),
            .StopAnim = in.UpTo(1),
            .BuffID = in.Id(),
            .OverType = in.UpTo(2),
            .OverParam = in.Number(),
            .Follow = in.UpTo(1),
            .Offset = in.Number(),
            .ExpandType = in.UpTo(2) - 1,
            .ExpandParam = in.Number(),
            .RiskType = in.UpTo(2),
            .MaxParam = in.Number(),
            .ControlParam1 = in.UpTo(9),
            .ControlParam2 = in.List(),
            .ControlParam3 = in.Number()};
}

CfgSkillBuffGroup MakeGroup(std::uint32_t id, Input& in) {
    // An exhausted input takes index 0, so the time falls back to 300 and not to 0.
    // SupperPointTimes and Per are likewise turned round, to fall back to 3 and 1000.
    constexpr std::uint32_t Times[] = {300, 0, 1, 66, 1000, 1100};
    // BuffGroup names the buff row of the same id first and then any pick: group 2 with a pick of
    // 5 gives "2|5". The second may also be 0, the missing 6, or 2 once more.
    return {.ID = id,
            .Type = in.UpTo(3),
            .Sort = in.UpTo(3),
            .Coexist = in.UpTo(8),
            .SupperPointTimes = 3u - in.UpTo(3),
            .Time = Times[in.UpTo(5)],
            .DieRelieve = in.UpTo(1),
            .Interrupt = in.UpTo(1),
            .Active = in.UpTo(1),
            .Per = 1000 - 250 * in.UpTo(1),
            .BuffGroup = std::to_string(id) + "|" + std::to_string(in.Id()),
            .MaxTimesBuffGroup = in.List(),
            .EndBuffGroup = in.Id(),
            .MainEndBuffGroup = in.Id(),
            .Delay = 66u * in.UpTo(1),
            .ClearFlag = in.UpTo(2),
            .WinLimit = in.UpTo(2),
            .Plies = in.UpTo(2)};
}

// The three rows of one correction, kept together because Listen passes the trigger and the action
// on by address.
struct Correction {
    CfgSkillCreGroup group;
    CfgSkillCreTrigger trigger;
    CfgSkillCorrect action;
};

Correction MakeCorrection(Input& in) {
    // TriggerPer stays at 1000 while the limits vary: MaxTimes from 0 to 3, and Interval either 0
    // or 66.
    return {{.TriggerPer = 1000, .MaxTimes = in.UpTo(3), .Interval = 66u * in.UpTo(1)},
            {.TriggerType = in.UpTo(LastEvent),
             .TriggerParam = in.Number(),
             .TriggerParam2 = in.List(),
             .BuffGroupId = in.List()},
            {.ConditionParam = {in.UpTo(1)},
             .TargetType = in.UpTo(17),
             .ResultType = in.UpTo(11),
             .ResultParam = in.Number(),
             .ResultData = in.Number()}};
}

class Battle final : public SkillBattle {
public:
    Battle() {
        // These rows carry only their ids. They must exist before Run, which looks each one up and
        // writes through the pointer it gets.
        for (std::uint32_t id = 1; id <= Rows; ++id) {
            tables.Add(CfgSkillBuff{.ID = id}, CfgSkillBuffGroup{.ID = id});
        }
    }

    void Run(Input& in) {
        // Going through the table files would cost far more than the battle, so the loaded rows are overwritten.
        DBConfigManager& configs = DBConfigManager::Instance();
        // The seed is the same for every input, so the course of a battle depends on the input and
        // not on the runs before it.
        random.SetSeed(1, false);
        std::array<UserInfo*, Fighters> fighters;
        // Gives ids 101 to 104, camps 1, 2, 1, 2 and attacks 0, 100, 200, 300, so one fighter has
        // no attack at all.
        for (int i = 0; i < Fighters; ++i) {
            fighters[i] = &AddFighter({.id = 101u + i, .camp = 1 + i % 2, .at = At(i, 0), .atk = 100 * i});
            // Listen takes the front of the fighter's skill list, so each fighter needs a skill
            // before any correction is added.
            AddSkill(*fighters[i], {.ID = 1, .TriggerType = 2});
        }
        // Must outlive every Step and the Clear below, since the fighters' corrections were given
        // pointers into it.
        std::array<Correction, Rows> corrections;
        for (std::uint32_t id = 1; id <= Rows; ++id) {
            *const_cast<CfgSkillBuff*>(configs.cfgSkillBuffMgr().GetConfig(id)) = MakeBuff(id, in);
            *const_cast<CfgSkillBuffGroup*>(configs.cfgSkillBuffGroupMgr().GetConfig(id)) = MakeGroup(id, in);
            // The assignment yields the array element itself, so Listen gets the stored row and
            // not a temporary. The fighter is picked anew for each row: one may gather several
            // corrections and another none.
            Listen(*fighters[in.UpTo(Fighters - 1)], corrections[id - 1] = MakeCorrection(in));
        }
        for (int move = 0; move < Moves; ++move) {
            UserInfo& one = *fighters[in.UpTo(Fighters - 1)];
            // Both picks may fall on the same fighter, so acting on oneself is covered too.
            Act(in, one, *fighters[in.UpTo(Fighters - 1)]);
            Step();
        }
        // The battle object serves the next input as well, so fighters and log lines must not stay
        // behind.
        Clear();
        log.Take();
    }

private:
    static void Listen(UserInfo& fighter, const Correction& rows) {
        fighter.CorrectStateInfo().AddCorrect(
            std::make_unique<CorrectInfo>(fighter.SkillStateInfo().GetAllSkill().front(), rows.group,
                                          std::array{&rows.trigger}, std::array{&rows.action}, 2));
    }

    void Act(Input& in, UserInfo& one, UserInfo& other) {
        // One value of each kind an event may carry: empty, number, row id, small integer, fighter
        // and null character. The cast gives the null a character's pointer type.
        const CorrectValue values[] = {
            {}, Fix64(in.Number()), in.Id(), in.UpTo(3), &other, static_cast<CharacterInfo*>(nullptr)};
        const auto anyValue = [&] { return values[in.UpTo(std::size(values) - 1)]; };
        // Drawn before the switch, even for the moves that do not use it.
        CorrectValue value = anyValue();
        // A pick of 4 matches no case, so the frame passes without an action.
        switch (in.UpTo(4)) {
        case 0:
            buffs.AddBuffGroup(&one, &other, in.Id(), Fix64::Zero, value, 1, 0);
            break;
        case 1:
            buffs.TriggerCorrect(one, CorrectEvent(in.UpTo(LastEvent)), value, {anyValue(), anyValue(), anyValue()});
            break;
        case 2:
            other.SetHp(&one, OT_Relative, Fix64(in.Number()), false, false, false, true);
            break;
        case 3:
            buffs.ActiveBuffs(one, other, 1, 1, 0);
            break;
        }
    }

    /// With the events through which a correction can bring itself about.
    void OnHpChange(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool bCrit,
                    bool showFlowText, bool skillDamage, bool bearChangeDamageBuff) override {
        SkillBattle::OnHpChange(owner, sender, opType, tVal, bCrit, showFlowText, skillDamage, bearChangeDamageBuff);
        // Raised after the base class has dealt with the change. A correction that answers by
        // changing HP can come back here within the same call. A change of 0 counts as HPUpper, as
        // a gain does.
        owner.TriggerCorrect(tVal < Fix64::Zero ? CorrectEvent::HPLower : CorrectEvent::HPUpper);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, because filling the tables for every input would be slow. It is never deleted,
    // and the static pointer keeps it reachable for the leak checker.
    static Battle* const battle = new Battle;
    Input input(data, size);
    battle->Run(input);
    return 0;
}
