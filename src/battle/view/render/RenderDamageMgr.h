#pragma once

#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

/// Hit effects.
class RenderDamageMgr {
public:
    static RenderDamageMgr& Instance();

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void RemoveAction(CharacterInfo& /*fighter*/) {}
    void Tick() {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
};

} // namespace Vantor
