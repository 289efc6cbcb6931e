/*
 * Gives the fight views stateless shortcuts to the current fight, its fighters and their models,
 * so each call reads the managers afresh.
 */
#include "battle/hud/FightHudContext.h"

#include "battle/flow/FightManage.h"
#include "battle/model/FightModes.h"
#include "battle/view/FightWorldSystem.h"
#include "platform/widgets/LayoutRect.h"

namespace Vantor::FightHud {

FightManage& Fight() {
    return FightManage::Instance();
}

FightCharacterPtr FindFighter(std::uint32_t id) {
    return FightWorldSystem::Instance().GetSharedFightCharacter(id);
}

CharacterInfo* ModelOf(const FightCharacterPtr& fighter) {
    // Passes a null fighter through as a null model, so callers can chain FindFighter and test
    // only once.
    return fighter ? fighter->Info() : nullptr;
}

std::uint32_t BattleMode() {
    return Fight().BattleMode();
}

bool IsImitate() {
    return FightModes::IsImitate(BattleMode());
}

bool IsHeroSide(const CharacterInfo& fighter) {
    return fighter.CampId() == Fight().FormationManage().HeroCamp();
}

void SetWidth(const Nimbus::Ref<Nimbus::LayoutRect>& bar, float width) {
    if (bar) {
        // The size is set as a pair, so the present height is read back.
        bar->SetSizeDelta({width, bar->SizeDelta().y});
    }
}

} // namespace Vantor::FightHud
