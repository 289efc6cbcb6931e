#pragma once

#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

class UserInfo;

/// Skill effects on the fighters' skeletons.
class RenderSkillMgr {
public:
    static RenderSkillMgr& Instance();

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void RemoveAction(CharacterInfo& fighter);
    void Tick() {}
    void Reset() {}
    void SetState(bool /*play*/) {}
    void ReSetSpeed(UserInfo& fighter);
    void SetLayer(UserInfo& fighter, bool state);
};

} // namespace Vantor
