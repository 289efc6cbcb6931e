#pragma once

#include "battle/buffs/BuffSystem.h"
#include "battle/model/BattleHost.h"
#include "battle/model/BulletInfo.h"
#include "battle/skills/GfxSkillSystem.h"
#include "battle/skills/SkillController.h"
#include "battle/skills/SkillInfo.h"
#include "tests/battle/support/BattleWorld.h"

namespace Vantor {

/// The real buff engine, which also notes the events that are raised.
class WatchedBuffSystem final : public BuffSystem {
public:
    struct Event {
        CharacterInfo* fighter;
        CorrectEvent type;
        CorrectValue value;
        std::vector<CorrectValue> data;
    };

    /// Told of every event, whether a correction listens for it or not.
    WatchedBuffSystem() : BuffSystem(false) {}

    using BuffSystem::TriggerCorrect;
    void TriggerCorrect(CharacterInfo& sender, CorrectEvent type, CorrectValue& value, CorrectData data) override;

    std::vector<Event> events;
};

/// A battle with skill controllers, the script runner and the buff engine, stepped in the manager's order.
class SkillBattle : public BattleWorld, private BattleHost {
public:
    SkillBattle();
    explicit SkillBattle(const std::string& folder);
    ~SkillBattle() override;

    static std::string SampleScripts();
    /// Replaces all scripts. "$damage" and the like stand for that keyword's call in the sample scripts.
    static bool LoadScripts(std::string text);

    /// Removes all fighters, bullets and runs.
    void Clear();
    void Step(int frames = 1);
    /// Starts the skill on the targets, or without any on the point.
    void Cast(UserInfo& fighter, SkillInfo& skill, const CharacterList& targets = {}, Fix64Vector3 point = {});
    const std::vector<BulletInfo*>& Bullets() { return Characters().BulletMgr().Bullets().GetTempList(); }

    WatchedBuffSystem buffs;
    Vantor::GfxSkillSystem runner;
    bool usesAi = false;
    /// While set, only this fighter and its script move on.
    CharacterInfo* ultimateCaster = nullptr;
    UserInfo* atkNpc = nullptr;
    UserInfo* defNpc = nullptr;

private:
    void Join();
    void StepSummons();
    void OnFighterAdded(UserInfo& fighter) override;

    Vantor::SyncTimeUtils& SyncTimeUtils() override { return clock; }
    SceneContextInfo& ContextInfo() override { return context; }
    Vantor::GfxSkillSystem& GfxSkillSystem() override { return runner; }
    std::uint32_t BattleMode() const override { return context.FightMode(); }
    FightLogCache* ErrorTrace() override { return &trace; }
    UserInfo* AtkNpc() const override { return atkNpc; }
    UserInfo* DefNpc() const override { return defNpc; }
};

} // namespace Vantor
