#pragma once

#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

class RenderAudioMgr {
public:
    static RenderAudioMgr& Instance();

    void AddAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio);
    void RemoveAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio);
    void Tick() {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
};

} // namespace Vantor
