#pragma once

#include "battle/fixed/Fix64.h"
#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

class BulletInfo;

class RenderBulletMgr {
public:
    static RenderBulletMgr& Instance();

    void AddAction(BulletInfo& bullet);
    void RemoveAction(BulletInfo& bullet);
    /// Milliseconds since the model's last logic frame.
    void Tick(Fix64 /*time*/) {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
    /// The bullets shown.
    int ActionCount() const { return 0; }
};

} // namespace Vantor
