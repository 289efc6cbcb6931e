#include "battle/skills/GfxSkillSystem.h"

#include "battle/model/BulletInfo.h"
#include "battle/model/FightModes.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillConfigManager.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillTrigerManager.h"
#include "framework/log/front/LogSystem.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

namespace {

/// The script of the skills that buffs grant, which runs beside the fighter's own.
bool IsSideScript(const SkillInstance& instance) {
    return instance.SkillId() == static_cast<std::int32_t>(SkillType::BuffTrace);
}

/// Whether its id may come back, so that its place in the order matters. A bullet's never does, unless a later round of
/// an imitate battle brings a fighter with that id.
bool MayRunAgain(CharacterInfo& object) {
    const BulletInfo* bullet = object.AsBullet();
    return !bullet || FightModes::IsImitate(bullet->Parent()->FightMode());
}

void RecordCast(CharacterInfo& sender) {
    const SkillInfo* skill = CurSkillOf(sender);
    if (!skill) {
        return;
    }
    sender.CombatStatisticInfo().StartSkill(skill);
    if (FightModes::IsImitate(sender.FightMode()) || sender.SkillStateInfo().HaveStartSkill()) {
        return;
    }
    if (skill->Data().Reload != 1) {
        LogSystem::Error("策划bug，第一次释放技能 {0} 配置的不是预加载", skill->Data().ID);
    }
    sender.SkillStateInfo().SetHaveStartSkill(true);
}

} // namespace

void GfxSkillSystem::Init() {
    SkillTrigerManager::Instance().RegisterKeywords();
}

void GfxSkillSystem::Reset() {
    m_skillInstances.Clear();
    m_removeSkillInstances.clear();
    m_removing.clear();
    m_addSkillInstances.Clear();
    KeepIdleInstances();
}

void GfxSkillSystem::KeepIdleInstances() {
    // A run cut off mid-script is in no state to start again, while an idle one has been wound up; and a copy of a
    // script costs more than a battle's use of it. Copies of a script that has since been loaded again go.
    for (std::size_t i = 0; i < m_skillInstancePool.Count(); ++i) {
        const std::int32_t id = m_skillInstancePool.GetList()[i];
        const std::shared_ptr<const SkillInstance>* original = m_originals.TryGetValue(id);
        if (!original || SkillConfigManager::Instance().GetSkillInstanceResource(id) != *original) {
            m_skillInstancePool.ValueAt(i).clear();
        }
    }
    std::erase_if(m_owned, [this](const std::unique_ptr<SkillInstance>& instance) {
        const std::vector<SkillInstance*>* pool = m_skillInstancePool.TryGetValue(instance->SkillId());
        return !pool || std::ranges::find(*pool, instance.get()) == pool->end();
    });
    for (const std::unique_ptr<SkillInstance>& instance : m_owned) {
        instance->Release();
    }
}

void GfxSkillSystem::StartSkill(CharacterInfo& sender, std::int32_t skillId, std::uint32_t skillPos,
                                std::string_view dslPath, const std::shared_ptr<SkillTexts>& localVariables,
                                const std::shared_ptr<SkillFixes>& localFixs, bool addat) {
    SkillInstance* instance = NewSkillInstance(skillId, dslPath);
    if (!instance) {
        LogSystem::Error("策划bug，找不到技能{0}， 路径{1}", skillId, dslPath);
        return;
    }
    instance->SetLocalVariables(localVariables);
    instance->SetLocalFixs(localFixs);
    instance->SetSkillPos(skillPos);
    instance->Start(m_nesting);

    const SkillInstanceData run{&sender, instance, sender.GetId()};
    if (!addat) {
        m_addSkillInstances.Add(run.id, run);
    } else if (!AddSkill(run)) {
        RecycleSkillInstance(*instance);
        return;
    }
    RecordCast(sender);
    instance->Tick(sender, Fix64::Zero);
}

SkillInstance* GfxSkillSystem::NewSkillInstance(std::int32_t skillId, std::string_view dslPath) {
    // A bullet that stops itself in its first tick is in the pool before that tick has returned.
    std::vector<SkillInstance*>& pool = m_skillInstancePool.GetOrAdd(skillId);
    if (const auto idle = std::ranges::find(pool, false, &SkillInstance::IsTicking); idle != pool.end()) {
        SkillInstance* instance = *idle;
        pool.erase(idle);
        instance->Reset();
        return instance;
    }

    SkillConfigManager& scripts = SkillConfigManager::Instance();
    std::shared_ptr<const SkillInstance> original = scripts.GetSkillInstanceResource(skillId);
    if (!original) {
        scripts.LoadSkillIfNotExist(skillId, SkillConfigManager::ScriptPath(dslPath));
        original = scripts.GetSkillInstanceResource(skillId);
    }
    if (!original) {
        return nullptr;
    }
    // Runs copied before the script was loaded again keep their copy for this battle.
    m_originals.GetOrAdd(skillId) = original;
    return m_owned.emplace_back(original->Clone()).get();
}

void GfxSkillSystem::RecycleSkillInstance(SkillInstance& instance) {
    m_skillInstancePool.GetOrAdd(instance.SkillId()).push_back(&instance);
}

bool GfxSkillSystem::AddSkill(const SkillInstanceData& instanceData) {
    Runs& runs = m_skillInstances.GetOrAdd(instanceData.id);
    const auto isOrdinary = [](const SkillInstanceData& run) { return !IsSideScript(*run.Instance); };
    if (isOrdinary(instanceData) && std::ranges::any_of(runs, isOrdinary)) {
        LogSystem::Error("程序bug，正常技能只能添加一次{0}  类型: {1}", instanceData.id,
                         instanceData.Info->AsUser() ? "kUser" : "kBullet");
        return false;
    }
    runs.push_back(instanceData);
    return true;
}

void GfxSkillSystem::StopSkill(CharacterInfo& sender) {
    const std::uint32_t id = sender.GetId();
    if (const SkillInstanceData* queued = m_addSkillInstances.TryGetValue(id)) {
        RecycleSkillInstance(*queued->Instance);
        m_addSkillInstances.Remove(id);
    }
    if (const Runs* runs = m_skillInstances.TryGetValue(id)) {
        for (const SkillInstanceData& run : *runs) {
            if (!IsSideScript(*run.Instance)) {
                QueueRemoval(run);
            }
        }
    } else if (ISkillController* controller = sender.SkillController()) {
        controller->ResetCurSkill();
    }
}

void GfxSkillSystem::QueueRemoval(const SkillInstanceData& instanceData) {
    Runs& queue = m_removeSkillInstances;
    if (std::ranges::find(queue, instanceData) != queue.end()) {
        return;
    }
    const auto last = std::ranges::find(queue.rbegin(), queue.rend(), instanceData.id, &SkillInstanceData::id);
    queue.insert(last == queue.rend() ? queue.end() : last.base(), instanceData);
}

void GfxSkillSystem::RemoveSkill(const SkillInstanceData& instanceData) {
    // An interrupt handler that stops its own fighter again queues its run a second time.
    const Runs* runs = m_skillInstances.TryGetValue(instanceData.id);
    if (!runs || std::ranges::find(*runs, instanceData) == runs->end()) {
        return;
    }
    SkillInstance& instance = *instanceData.Instance;
    if (!instance.IsFinished() && !instance.IsInterrupt()) {
        instance.OnInterrupt(*instanceData.Info, Fix64::Zero);
    }
    Runs& left = m_skillInstances[instanceData.id];
    std::erase(left, instanceData);
    if (left.empty() && !MayRunAgain(*instanceData.Info)) {
        m_skillInstances.Remove(instanceData.id);
    }
    RecycleSkillInstance(instance);
}

void GfxSkillSystem::ClearSkill(CharacterInfo& sender) {
    const std::uint32_t id = sender.GetId();
    for (std::size_t i = 0; i < m_removeSkillInstances.size(); ++i) {
        if (const SkillInstanceData run = m_removeSkillInstances[i]; run.id == id) {
            RemoveSkill(run);
        }
    }
    std::erase_if(m_removeSkillInstances, [id](const SkillInstanceData& run) { return run.id == id; });
}

void GfxSkillSystem::Tick(Fix64 delta, const CharacterInfo* bigSkillCharacter) {
    // A script may start another at once, so the counts are read afresh.
    for (std::size_t object = 0; object < m_skillInstances.Count(); ++object) {
        for (std::size_t i = 0; i < m_skillInstances.ValueAt(object).size(); ++i) {
            const SkillInstanceData run = m_skillInstances.ValueAt(object)[i];
            if (bigSkillCharacter && (run.id != bigSkillCharacter->GetId() || IsSideScript(*run.Instance))) {
                continue;
            }
            const UserInfo* fighter = run.Info->AsUser();
            run.Instance->Tick(*run.Info, fighter ? delta * fighter->TickAtkSpeed() : delta);
            if (run.Instance->IsFinished() && !run.Instance->IsInterrupt()) {
                QueueRemoval(run);
            }
        }
    }
}

void GfxSkillSystem::TickRemove() {
    // Interrupt handlers may stop further scripts.
    while (!m_removeSkillInstances.empty()) {
        m_removing.clear();
        m_removing.swap(m_removeSkillInstances);
        for (const SkillInstanceData& run : m_removing) {
            RemoveSkill(run);
        }
    }
}

void GfxSkillSystem::TickAdd() {
    for (const SkillInstanceData& run : m_addSkillInstances.GetTempList()) {
        AddSkill(run);
    }
    m_addSkillInstances.Clear();
}

} // namespace Vantor
