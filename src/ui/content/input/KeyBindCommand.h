#pragma once

#include "base/Vector.h"
#include "framework/mvc/NBFacade.h"

namespace Nimbus {

/// The keyboard command of the engine module. Its handle and its toggles are empty: the game is played by pointer.
class KeyBindCommand final : public Command {
public:
    void GetHandle(ValueSpan /*arguments*/) override {}

    void ToggleSkillOperation() {}
    void ToggleBagWindow() {}
    void ToggleRoleInformation() {}
    void ToggleWorldMap() {}
    void ToggleStrengthenUI() {}
    void ToggleProductUI() {}
    void ToggleAuctionUI() {}
    void ToggleFriend() {}
    void CloseTopFrame() {}
    void StartJump() {}
    void StartSit() {}
    void ChangeMoveDir() {}

    /// The sum of the held direction keys, A (-1, 0), D (1, 0), W (0, 1) and S (0, -1), not normalised.
    static Vector2 getMoveDir();
};

} // namespace Nimbus
