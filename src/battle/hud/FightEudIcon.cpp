/*
 * Connects a fighter's icon to the fight's property signal. SetCharacter binds a fighter and a
 * slot index, and while the icon is enabled OnCharacterPropertyUpdate passes changes of that
 * fighter on to the bars and, with the index, to the Lua scripts.
 */
#include "battle/hud/FightEudIcon.h"

#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/hud/FightEudHpPower.h"
#include "battle/hud/FightHudContext.h"
#include "battle/model/CharacterInfo.h"
#include "framework/log/front/LogSystem.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Fields.h"

namespace Vantor {

using namespace Nimbus;
using Kind = CharacterPropertyUpdateType;

namespace {

constexpr std::uint32_t SkillSet = 1;

} // namespace

void FightEudIcon::Describe(Fields& fields) {
    fields.Add("m_hpPower", &FightEudIcon::m_hpPower);
}

void FightEudIcon::SetCharacter(std::uint32_t id, std::uint8_t index) {
    const FightCharacterPtr fighter = FightHud::FindFighter(id);
    // Stored before the check, so a failed lookup also lets go of the former fighter and its
    // updates are ignored from then on.
    m_character = fighter;
    m_index = index;
    if (!fighter) {
        LogSystem::Error("FightEudIcon can not find id:{0}", id);
        return;
    }
    if (m_hpPower) {
        m_hpPower->SetCharacter(fighter, true);
    }
}

void FightEudIcon::OnEnabled() {
    FightHud::Fight().FightSignal().characterUpdateProperty().AddListener(
        {this, &FightEudIcon::OnCharacterPropertyUpdate});
}

// Removal names the same object and method as OnEnabled did, as the pair identifies the listener.
void FightEudIcon::OnDisabled() {
    FightHud::Fight().FightSignal().characterUpdateProperty().RemoveListener(
        {this, &FightEudIcon::OnCharacterPropertyUpdate});
}

void FightEudIcon::OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info) {
    const FightCharacterPtr fighter = m_character.lock();
    const CharacterInfo* model = FightHud::ModelOf(fighter);
    // The signal also reports other fighters, so the id decides. The model is tested first,
    // because the fighter may be gone and must not be dereferenced then.
    if (!model || info.id != fighter->FighterId()) {
        return;
    }
    LuaScriptManager& scripts = LuaScriptManager::instance();
    switch (info.updateType) {
    case Kind::Blood:
    case Kind::MaxBlood:
    case Kind::Shield:
        if (m_hpPower) {
            m_hpPower->SetHpProgress(false, true);
        }
        // Checked at each HP or shield update, so the script can be told more than once while HP
        // stays at zero or below.
        if (model->ActualProperty().Hp() <= Fix64::Zero) {
            scripts.GuardedCall("FightEudIcon.OnDead", m_index);
        }
        break;
    case Kind::SkillState:
        scripts.GuardedCall("FightEudIcon.OnBigSkillStateChange", m_index, info.val == SkillSet, info.valType);
        // The power bar is read again only when the skill state is not the set one.
        if (info.val != SkillSet && m_hpPower) {
            m_hpPower->SetPowerProgress();
        }
        break;
    case Kind::Power:
        if (m_hpPower) {
            m_hpPower->SetPowerProgress();
        }
        break;
    default:
        break;
    }
}

} // namespace Vantor
