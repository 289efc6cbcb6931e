#pragma once

#include "battle/view/NBFightCharacter.h"

#include <span>
#include <string>

namespace Vantor {

/// Hides a fighter's body for a while when a skill asks for it. Times are milliseconds of the battle clock.
class HideGameObjectBodyMgr {
public:
    static HideGameObjectBodyMgr& Instance();

    /// `data`: the time until the body hides, and how long it stays hidden. Anything else is ignored.
    void AddAction(CharacterInfo& fighter, std::span<const std::string> data);
    void Tick();
    /// Shows every hidden body again.
    void Reset();

private:
    struct HideBodyInfo {
        FightCharacterPtr m_character;
        int BeginTime = 0;
        int ActionTime = 0;
    };

    static void ShowBody(NBFightCharacter& character, bool visible);

    std::vector<HideBodyInfo> m_actions;
};

} // namespace Vantor
