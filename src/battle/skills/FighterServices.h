#pragma once

#include "battle/model/IBuffSystem.h"
#include "battle/model/ISkillController.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/ScriptParam.h"

// What a script needs of the object that runs it. A bullet has none of these, so each throws `ScriptError` when it
// is missing.

namespace Vantor {

template <class Service>
Service& Required(Service* service, const char* problem) {
    if (!service) {
        throw ScriptError(problem);
    }
    return *service;
}

inline ISkillController& ControllerOf(const CharacterInfo& fighter) {
    return Required(fighter.SkillController(), "it needs a fighter with a skill controller");
}

inline IBuffSystem& BuffSystemOf(const CharacterInfo& fighter) {
    return Required(fighter.BuffSystem(), "it needs a fighter with a buff engine");
}

inline SceneContextInfo& ContextOf(const CharacterInfo& fighter) {
    return Required(fighter.BelongContextInfo(), "it needs a fighter in a battle");
}

inline SkillInfo& SkillOf(const CharacterInfo& fighter, std::uint32_t skillPos) {
    return Required(fighter.SkillStateInfo().GetSkillByPos(skillPos), "it needs a fighter with a skill in its slot");
}

/// Null also for an object without a controller.
inline SkillInfo* CurSkillOf(const CharacterInfo& object) {
    return object.SkillController() ? object.SkillController()->GetCurSkill() : nullptr;
}

} // namespace Vantor
