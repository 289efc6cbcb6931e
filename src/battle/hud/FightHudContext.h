#pragma once

#include "battle/view/NBFightCharacter.h"

#include <memory>

namespace Nimbus {
class LayoutRect;
}

namespace Vantor {

class CharacterInfo;
struct CharacterPropertyUpdateInfo;
class FightManage;

/// What the fight views read of the shown battle. Main thread only.
namespace FightHud {

/// The shown battle's manager.
FightManage& Fight();
/// The visible fighter of that id in the fight world; null when there is none.
FightCharacterPtr FindFighter(std::uint32_t id);
/// Its model fighter, null when there is none.
CharacterInfo* ModelOf(const FightCharacterPtr& fighter);
std::uint32_t BattleMode();
bool IsImitate();
/// The fighter is on the local player's side.
bool IsHeroSide(const CharacterInfo& fighter);

/// The `extra` of a `Buff` update whose buff was added.
constexpr std::uint32_t BuffAdded = 1;

/// Keeps the bar's height; a bar that is gone is left alone.
void SetWidth(const Nimbus::Ref<Nimbus::LayoutRect>& bar, float width);

} // namespace FightHud

} // namespace Vantor
