#pragma once

#include "battle/fixed/Fix64.h"

namespace Vantor {

/// Draws the visible fighters where their walk puts them between logic frames. It writes nothing into the model.
class MoveGameObjectMgr {
public:
    static MoveGameObjectMgr& Instance();

    /// Milliseconds since the start of the logic frame.
    void Tick(Fix64 time);
    /// Stops or restarts every living fighter's animation.
    void SetState(bool play);
};

} // namespace Vantor
