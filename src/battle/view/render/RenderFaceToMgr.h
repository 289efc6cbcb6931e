#pragma once

#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

/// Smooth turning.
class RenderFaceToMgr {
public:
    static RenderFaceToMgr& Instance();

    void AddAction(CharacterInfo& fighter, bool smooth);
    void Tick() {}
    void Reset() {}
};

} // namespace Vantor
