/*
 * Builds one sample battle, runs it frame by frame and lets a test wound or kill fighters between
 * frames. `setup` is the plan and `fight` the running battle: Start resets `fight` and hands it a
 * copy of `setup`, so a change made through Record, Teach or AddSummonGroup counts from the next
 * Start on. User, Hp and Hit work on the running battle and need a started one. Errors that are
 * logged and not taken by the test fail it in the destructor.
 */
#pragma once

#include "battle/flow/FightEndDataHelper.h"
#include "tests/battle/flow/support/SampleBattles.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"

#include <gmock/gmock.h>

namespace Vantor {

/// Three against three on the sample tables: fighters 1101 to 1103 and 1201 to 1203, with 1000 HP. They have no
/// skills, so nothing happens that the test does not do. Change `setup`, then call `Start`.
struct Flow : testing::Test {
    using Fighter = battle::protobuff::CFighterInfo::stEudFighter;

    Flow() {
        LoadSampleScripts();
        for (SideMessage& side : setup.sides) {
            for (Fighter& fighter : *side.mutable_vecbatfighter()) {
                fighter.clear_stuposmagiclist();
                fighter.set_nlife(1000);
                fighter.set_nmaxlife(1000);
                fighter.set_usactionpower(0);
                fighter.set_dwreply(0);
            }
        }
        // Added once, because the listener outlives the Reset in Start; what Start clears is the
        // list of winners.
        fight.FightSignal().fightEnd().AddListener(
            [this](FightManage*, std::uint32_t winCamp, std::uint32_t) { winners.push_back(winCamp); });
    }
    ~Flow() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

    // 1203 gives side 12 % 10 - 1 = 1 and index 3 - 1 = 2. The entry must exist already, so 1104
    // needs a fourth fighter added first.
    Fighter& Record(std::uint32_t id) { return *setup.sides[id / 100 % 10 - 1].mutable_vecbatfighter(id % 100 - 1); }

    void Teach(std::uint32_t id, std::uint32_t skillId) {
        auto& skill = *Record(id).add_stuposmagiclist();
        // The entry is already in the list when its size is read, so positions count from 1.
        skill.set_ucpos(Record(id).stuposmagiclist_size());
        skill.set_idmagictype(skillId);
    }

    /// A summon group of one fighter like 1101, which dies with its summoner, in slot 0.
    void AddSummonGroup(std::uint32_t group, std::uint32_t surviveTime) {
        auto& entry = *setup.summons.add_stufightlist();
        entry.set_idsummongroup(group);
        entry.set_dwlimitnum(1);
        entry.set_nsurvivetype(1);
        entry.set_dwsurvivetime(surviveTime);
        *entry.mutable_stufighterlist() = Record(1101);
        entry.mutable_stufighterlist()->set_ucposition(0);
    }

    bool Start(std::uint32_t mode = 4) {
        fight.Reset(true);
        winners.clear();
        setup.parameters.set_dwbatmode(mode);
        SetUpSeries(fight, {setup});
        return fight.StartGame();
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            fight.Tick();
        }
    }

    UserInfo& User(std::uint32_t id) { return *fight.Users().GetUser(id); }
    int Hp(std::uint32_t id) { return User(id).ActualProperty().Hp().ToInt(); }

    /// Sender 0 is nobody.
    void Hit(std::uint32_t id, int damage, std::uint32_t sender = 0) {
        User(id).SetHp(fight.Users().GetUser(sender), OT_Relative, Fix64(-damage), false, true, true, true);
    }

    // The 1000 damage equals the full HP. All three fighters must be in the battle, since User
    // dereferences what it finds.
    void KillCamp(std::uint32_t camp, std::uint32_t sender = 0) {
        for (std::uint32_t slot = 1; slot <= 3; ++slot) {
            Hit(1000 + camp * 100 + slot, 1000, sender);
        }
    }

    LogCapture log;
    TestTables tables{SourcePath("sandbox/content")};
    Sandbox::BattleSetup setup = SampleCatalog().Build({.seconds = 60, .battles = {{{{1, 2, 3}, {1, 2, 3}}}}}, 40)[0];
    FightManage fight{true};
    std::vector<std::uint32_t> winners;
};

} // namespace Vantor
