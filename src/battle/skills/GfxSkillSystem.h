#pragma once

#include "base/Trackable.h"
#include "battle/skills/SkillInstance.h"
#include "battle/skills/SkillStrike.h"

namespace Vantor {

/// Runs the skill scripts of the battle whose manager owns it. An object runs one script at a time, but script 5
/// runs beside any other. Stops and bullets' starts are queued, so nothing leaves a list while it is walked.
class GfxSkillSystem : public Trackable {
public:
    /// Registers the trigger keywords.
    void Init();
    /// Drops all runs without a word to them. The idle copies of scripts stay for the next battle.
    void Reset();

    /// The run has its first tick, of no time, inside this call. Without `addat` it joins the others at `TickAdd`.
    void StartSkill(CharacterInfo& sender, std::int32_t skillId, std::uint32_t skillPos, std::string_view dslPath,
                    const std::shared_ptr<SkillTexts>& localVariables, const std::shared_ptr<SkillFixes>& localFixs,
                    bool addat);
    /// Queues the sender's runs, but for script 5, for `TickRemove`.
    void StopSkill(CharacterInfo& sender);
    /// Does now what `TickRemove` would do for this sender.
    void ClearSkill(CharacterInfo& sender);

    /// While an ultimate plays, only its caster's own script advances.
    void Tick(Fix64 delta, const CharacterInfo* bigSkillCharacter);
    void TickRemove();
    void TickAdd();

    /// Treats or strikes the target. `owner` runs the script: the sender, or its bullet. True when the hit landed;
    /// `damage` then has the heal, or the HP lost as a negative number.
    static bool CalSkillDamage(CharacterInfo& owner, CharacterInfo& sender, CharacterInfo& target,
                               const SkillStrike& strike, Fix64& damage);
    /// Gives both sides their power for a landed hit; the sender only with `triggerCount` 0. True when either got any.
    static bool CalcPowerReply(CharacterInfo& sender, CharacterInfo& target, std::uint32_t skillPos,
                               std::int32_t skillCampId, Fix64 damage, std::uint32_t triggerCount);
    /// Starts the reaction of that row. Its buff goes to the sender, even if the target refuses the reaction.
    static void SetSkillHitStatus(std::uint32_t hitStatusId, CharacterInfo& sender, CharacterInfo& target,
                                  std::uint32_t skillPos, std::uint32_t skillTimes);
    /// Shows a flinch; on a casting fighter only with `force`.
    static void SetWoundStatus(CharacterInfo& target, Fix64 damage, bool force);

private:
    struct SkillInstanceData {
        CharacterInfo* Info = nullptr;
        SkillInstance* Instance = nullptr;
        /// The object's id at the start; a reused bullet has another.
        std::uint32_t id = 0;

        bool operator==(const SkillInstanceData&) const = default;
    };
    using Runs = std::vector<SkillInstanceData>;

    SkillInstance* NewSkillInstance(std::int32_t skillId, std::string_view dslPath);
    void KeepIdleInstances();
    void RecycleSkillInstance(SkillInstance& instance);
    bool AddSkill(const SkillInstanceData& instanceData);
    void QueueRemoval(const SkillInstanceData& instanceData);
    void RemoveSkill(const SkillInstanceData& instanceData);

    /// Every run of the battle; all else refers to these.
    std::vector<std::unique_ptr<SkillInstance>> m_owned;
    /// The parsed script that each id's runs were copied from.
    BattleSortedDictionary<std::int32_t, std::shared_ptr<const SkillInstance>> m_originals;
    /// Idle runs by script id, oldest first.
    BattleSortedDictionary<std::int32_t, std::vector<SkillInstance*>> m_skillInstancePool;
    /// By object id. A fighter's emptied list keeps its place in the order.
    BattleSortedDictionary<std::uint32_t, Runs> m_skillInstances;
    /// Each object's entries stand together, in the order in which the objects first came.
    Runs m_removeSkillInstances;
    Runs m_removing;
    BattleSortedDictionary<std::uint32_t, SkillInstanceData> m_addSkillInstances;
    ScriptNesting m_nesting;
};

} // namespace Vantor
