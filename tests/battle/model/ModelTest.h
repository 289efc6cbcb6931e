#pragma once

#include "battle/buffs/BuffPools.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/ISkillController.h"
#include "tables/records/BuffTables.h"
#include "tests/battle/support/BattleWorld.h"

#include <functional>

namespace Vantor {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A buff engine that only notes events, and lets the test stand in for the corrections.
class EventRecorder final : public IBuffSystem {
public:
    // Grows over the whole test, as nothing here clears it; a test that wants just the latest
    // events must empty it itself.
    std::vector<CorrectEvent> raised;
    // Gets the value by reference, so what it assigns is what the caller goes on with. Left empty,
    // corrections pass through unchanged.
    std::function<void(CorrectValue& value, CorrectData data)> onEvent;
    // The answer to the question whether anyone reacts to an event; set it to false to act as a
    // fighter without such buffs.
    bool listening = true;

    bool HaveTriggerCorrect(CharacterInfo&, CorrectEvent) override { return listening; }
    void TriggerCorrect(CharacterInfo&, CorrectEvent event, CorrectValue& value, CorrectData data) override {
        raised.push_back(event);
        if (onEvent) {
            onEvent(value, data);
        }
    }
    // Unlike the rest of the engine these pools are real, because AddBuff below takes its group
    // infos from them.
    BuffGroupInfoManage& GetBuffGroupInfoManage() override { return m_groups; }
    BuffInfoManage& GetBuffInfoManage() override { return m_buffs; }

    // Adds nothing and returns a null pointer. A test that needs a buff on a fighter goes through
    // ModelTest::AddBuff instead.
    std::shared_ptr<BuffGroupInfo> AddBuffDirect(CharacterInfo*, CharacterInfo*, std::uint32_t, Fix64, CorrectValue,
                                                 std::uint32_t, std::uint32_t, std::uint32_t) override {
        return {};
    }
    std::shared_ptr<BuffGroupInfo> AddBuffDirect(CharacterInfo*, CharacterInfo*, const CfgSkillBuffGroup&, Fix64,
                                                 CorrectValue, std::uint32_t, std::uint32_t, std::uint32_t) override {
        return {};
    }
    void RemoveBuffGroupLevel(CharacterInfo&, BuffInfo&) override {}
    void RemoveSameSortBuffs(CharacterInfo&, std::uint32_t) override {}
    void RemoveBadCampBuffs(CharacterInfo&, std::span<const std::int32_t>) override {}
    void RemoveBuffGroupById(CharacterInfo&, std::uint32_t, std::uint32_t) override {}
    void RemoveSameSignBuffs(CharacterInfo&, std::int32_t, std::uint32_t) override {}
    void RemoveSameGroupBuffs(CharacterInfo&, std::uint32_t) override {}
    void RemoveBuffGroup(CharacterInfo&, BuffGroupInfo&) override {}
    void RemoveBuff(CharacterInfo&, BuffGroupInfo&, BuffInfo&) override {}
    void Tick(CharacterInfo&, Fix64) override {}
    void ClearBuffsOnDead(CharacterInfo&) override {}
    void ClearBuffsOnDamage(CharacterInfo&, Fix64) override {}
    void ActiveBuffs(CharacterInfo&, CharacterInfo&, std::uint32_t, std::uint32_t, std::uint32_t) override {}
    // Nothing is absorbed, and the last argument is left as the caller set it.
    Fix64 CalAbsorbDamage(CharacterInfo&, CharacterInfo&, std::uint8_t, Fix64, Fix64&) override { return {}; }
    Fix64 CalAmplification(BuffInfo&, Fix64) override { return {}; }
    Fix64 CalDotPowerChangeValue(BuffInfo&, Fix64) override { return {}; }
    Fix64 CalDotExtraCrit(BuffInfo&, Fix64) override { return {}; }

private:
    BuffGroupInfoManage m_groups;
    BuffInfoManage m_buffs;
};

/// Offers its skills in order until each is skipped, and notes what is started.
class ScriptedController final : public ISkillController {
public:
    struct Cast {
        SkillInfo* skill;
        TargetList targets;
        Fix64Vector3 point;
        std::int32_t camp;
    };

    std::vector<SkillInfo*> offers;
    std::vector<Cast> casts;
    // Started bullet scripts less interrupted ones: two starts and one interruption leave 1.
    int bulletScripts = 0;

    bool IsCanStartSkill() override {
        // Picks the current skill anew on each call. Past the end of the offers it becomes null,
        // which is also the answer when there are none.
        m_current = m_skipped < offers.size() ? offers[m_skipped] : nullptr;
        return m_current != nullptr;
    }
    // Moves the index alone; GetCurSkill keeps returning the skipped skill until IsCanStartSkill
    // is asked again.
    void SkipCurSkill(bool) override { ++m_skipped; }
    void ResetSkipSkills() override { m_skipped = 0; }
    SkillInfo* GetCurSkill() const override { return m_current; }
    void StartSkill(const TargetList& targets, Fix64Vector3 point, std::int32_t camp) override {
        // Needs a successful IsCanStartSkill first, since the current skill is dereferenced.
        // Starting does not use up the offer, so the same skill is offered again until it is
        // skipped.
        StartBuffSkill(*m_current, targets, point, camp);
    }
    void StartBuffSkill(SkillInfo& skill, const TargetList& targets, Fix64Vector3 point, std::int32_t camp) override {
        casts.push_back({&skill, targets, point, camp});
    }
    void StartBulletSkill(BulletInfo&) override { ++bulletScripts; }
    void InterruptBulletSkill(BulletInfo&) override { --bulletScripts; }

    void SetCurSkill(SkillInfo*) override {}
    const std::shared_ptr<BuffGroupInfo>& GetCurBuff() const override { return m_noBuff; }
    void SetCurBuff(std::shared_ptr<BuffGroupInfo>) override {}
    Fix64Vector3 GetCurPos() const override { return {}; }
    Fix64Vector3 GetCurRoa() const override { return {}; }
    void Tick(Fix64) override {}
    void ChangeStateToActionFromMove() override {}
    void InsertWaitPassiveSkill(SkillInfo&) override {}
    void InterruptSkill() override {}
    void ResetCurSkill() override {}
    std::uint32_t AddSkillTrigger(CharacterInfo&) override { return 1; }
    std::uint32_t AddBulletTrigger(std::uint32_t) override { return 1; }
    bool GetInterruptState() const override { return true; }

private:
    SkillInfo* m_current = nullptr;
    std::size_t m_skipped = 0;
    // GetCurBuff returns a reference, so the empty pointer has to live in a member; a temporary
    // would be gone on return.
    std::shared_ptr<BuffGroupInfo> m_noBuff;
};

class ModelTest : public testing::Test, public BattleWorld {
protected:
    ModelTest() { buffSystem = &events; }

    void OnFighterAdded(UserInfo& fighter) override {
        fighter.SetSkillController(std::make_unique<ScriptedController>());
    }

    static ScriptedController& ControllerOf(UserInfo& fighter) {
        // The unchecked cast holds as long as the fighter keeps the controller it got in
        // OnFighterAdded.
        return static_cast<ScriptedController&>(*fighter.SkillController());
    }

    static void Set(CharacterInfo& fighter, CharacterPropertyType kind, int value) {
        // Changes the actual value and leaves the base one, from which a test can restore it.
        fighter.ActualProperty().Set(kind, OT_Absolute, Fix64(value));
    }

    static void Hurt(CharacterInfo& fighter, int amount, CharacterInfo* sender = nullptr) {
        // The amount is given as a positive number and applied as a relative loss; without a
        // sender nobody is credited.
        fighter.SetHp(sender, OT_Relative, Fix64(-amount), false, false, false, false);
    }

    /// In a group of its own, whose id and type are the buff's id.
    void AddBuff(CharacterInfo& sender, CharacterInfo& owner, CfgSkillBuff buff) {
        // Overrides whatever Sign the test gave. The buff was passed by value, so the caller's
        // record keeps its own.
        buff.Sign = "0";
        tables.Add(buff, CfgSkillBuffGroup{.ID = buff.ID, .Type = buff.ID, .BuffGroup = std::to_string(buff.ID)});
        // The row must be in the tables before this lookup, whose result is dereferenced
        // unchecked.
        const CfgSkillBuffGroup& row = *DBConfigManager::Instance().cfgSkillBuffGroupMgr().GetConfig(buff.ID);
        owner.BuffStateInfo().AddBuff(
            *events.GetBuffGroupInfoManage().NewBuffGroupInfo(sender, owner, row, {}, {}, 0, 0));
    }

    static std::vector<std::uint32_t> Ids(const auto& fighters) {
        std::vector<std::uint32_t> ids;
        for (const auto& entry : fighters) {
            // Search results carry a distance beside the fighter, while plain lists hold pointers.
            // Both forms yield ids in the order of the container, so tests can compare order as
            // well.
            if constexpr (requires { entry.Dis; }) {
                ids.push_back(entry.CharacterInfo->GetId());
            } else {
                ids.push_back(entry->GetId());
            }
        }
        return ids;
    }

    EventRecorder events;
};

} // namespace Vantor
