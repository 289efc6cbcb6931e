#pragma once

#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

/// The caster of an ultimate, lifted onto its own layer.
class RenderBigSkillMgr {
public:
    static RenderBigSkillMgr& Instance();

    void AddAction(CharacterInfo& caster);
    void RemoveAction(CharacterInfo& /*fighter*/) {}
    void ResetLayer() {}
    void SetState(bool /*play*/) {}
    void Reset() {}
};

} // namespace Vantor
