#pragma once

#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

class RenderBuffMgr {
public:
    static RenderBuffMgr& Instance();

    void AddAction(CharacterInfo& fighter, BuffInfo& buff);
    void RemoveAction(CharacterInfo& fighter, BuffInfo& buff);
    /// All of a fighter's.
    void RemoveAction(CharacterInfo& fighter);
    bool IsAlpha(CharacterInfo& /*fighter*/) const { return false; }
    void Tick() {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
};

/// Timed effects when a buff ends.
class RenderBuffEndMgr {
public:
    static RenderBuffEndMgr& Instance();

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void Tick() {}
    void SetState(bool /*play*/) {}
    void Reset() {}
};

} // namespace Vantor
