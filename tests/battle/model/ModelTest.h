#pragma once

#include "battle/buffs/BuffStateInfo.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/model/ISkillController.h"
#include "tables/records/BuffTables.h"
#include "tests/battle/support/BattleWorld.h"

#include <functional>

namespace Vantor {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Real buffs, with the test in the place of the corrections.
class EventRecorder final : public BuffSystem {
public:
    using BuffSystem::TriggerCorrect;

    std::vector<CorrectEvent> raised;
    std::function<void(CorrectValue& value, CorrectData data)> onEvent;
    bool listening = true;

    bool HaveTriggerCorrect(CharacterInfo&, CorrectEvent) override { return listening; }
    void TriggerCorrect(CharacterInfo&, CorrectEvent event, CorrectValue& value, CorrectData data) override {
        raised.push_back(event);
        if (onEvent) {
            onEvent(value, data);
        }
    }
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
    int bulletScripts = 0;

    bool IsCanStartSkill() override {
        m_current = m_skipped < offers.size() ? offers[m_skipped] : nullptr;
        return m_current != nullptr;
    }
    void SkipCurSkill(bool) override { ++m_skipped; }
    void ResetSkipSkills() override { m_skipped = 0; }
    SkillInfo* GetCurSkill() const override { return m_current; }
    void StartSkill(const TargetList& targets, Fix64Vector3 point, std::int32_t camp) override { StartBuffSkill(*m_current, targets, point, camp); }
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
    std::shared_ptr<BuffGroupInfo> m_noBuff;
};

class ModelTest : public testing::Test, public BattleWorld {
protected:
    ModelTest() { buffSystem = &events; }

    void OnFighterAdded(UserInfo& fighter) override { fighter.SetSkillController(std::make_unique<ScriptedController>()); }

    static ScriptedController& ControllerOf(UserInfo& fighter) {
        return static_cast<ScriptedController&>(*fighter.SkillController());
    }

    static void Set(CharacterInfo& fighter, CharacterPropertyType kind, int value) {
        fighter.ActualProperty().Set(kind, OT_Absolute, Fix64(value));
    }

    static void Hurt(CharacterInfo& fighter, int amount, CharacterInfo* sender = nullptr) {
        fighter.SetHp(sender, OT_Relative, Fix64(-amount), false, false, false, false);
    }

    /// In a group of its own, whose id and type are the buff's id.
    void AddBuff(CharacterInfo& sender, CharacterInfo& owner, CfgSkillBuff buff) {
        buff.Sign = "0";
        tables.Add(buff, CfgSkillBuffGroup{.ID = buff.ID, .Type = buff.ID, .SupperPointTimes = 1, .Time = 9000, .Per = 1000,
                                           .BuffGroup = std::to_string(buff.ID), .MaxTimesBuffGroup = "0"});
        ASSERT_TRUE(events.AddBuffGroup(&sender, &owner, buff.ID, Fix64::Zero, {}, 0, 0));
    }

    static std::vector<std::uint32_t> Ids(const auto& fighters) {
        std::vector<std::uint32_t> ids;
        for (const auto& entry : fighters) {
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
