/*
 * Plays an effect on a fighter for a set time and then destroys it. AddAction looks up the row,
 * creates and places the effect and stores it with its time; Tick counts each entry down and ends
 * it; SetState pauses or resumes those still listed. The resources are noted in m_resList and
 * unloaded in Reset, not when a single effect ends.
 */
#include "battle/view/render/RenderBuffEndMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "engine/effects/NBU3dEffect.h"
#include "framework/log/Log.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

using namespace Nimbus;

RenderBuffEndMgr& RenderBuffEndMgr::Instance() {
    static RenderBuffEndMgr instance;
    return instance;
}

void RenderBuffEndMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    if (effectId == 0) {
        return;
    }
    const FightCharacterPtr character = FightWorldSystem::Instance().GetSharedFightCharacter(fighter.GetId());
    if (!character) {
        // Called for its report only; the character is known to be missing here.
        FindOrReport(fighter.GetId());
        return;
    }
    const CfgSkillEffect* row = DBConfigManager::Instance().cfgSkillEffectMgr().GetConfig(effectId);
    if (!row) {
        Log::Write(LogLevel::ERROR, "CfgSkillEffect 表ID不存在{0}", effectId);
        return;
    }
    // effectId names the table row; the row's EffectID is the resource that gets loaded.
    const EffectPtr effect =
        NBU3dEffect::Create(row->EffectID, [](const EffectPtr& loaded) { Instance().OnEffectDone(loaded); });
    PlaceOnFighter(*effect, *character, *row);
    AddResource(m_resList, *effect);
    auto entry = std::make_shared<RenderBuffEndInfo>();
    entry->m_character = character;
    entry->m_effect = effect;
    entry->m_time = row->EffectTime;
    m_buffEndInfos.push_back(std::move(entry));
}

void RenderBuffEndMgr::Tick() {
    const auto interval = static_cast<std::uint32_t>(RenderInterval());
    // Runs backwards, so that an erase moves only entries already visited.
    for (std::size_t i = m_buffEndInfos.size(); i-- > 0;) {
        RenderBuffEndInfo& entry = *m_buffEndInfos[i];
        // Compared before subtracting, since m_time is unsigned and would wrap. With 100 left and
        // an interval of 33 it goes to 67, 34 and 1, and the fourth tick ends the effect.
        if (interval < entry.m_time) {
            entry.m_time -= interval;
        } else {
            entry.m_effect->Destroy(true);
            m_buffEndInfos.erase(m_buffEndInfos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void RenderBuffEndMgr::SetState(bool play) {
    for (const EndPtr& entry : m_buffEndInfos) {
        RenderGameObjectMgr::SetEffectState(entry->m_effect, PlaysDuring(play, false, entry->m_character->Info()));
    }
}

void RenderBuffEndMgr::OnEffectDone(const EffectPtr& effect) {
    PauseDuringUltimate(effect);
}

void RenderBuffEndMgr::Reset() {
    std::vector<EffectPtr> effects;
    for (const EndPtr& entry : std::exchange(m_buffEndInfos, {})) {
        effects.push_back(entry->m_effect);
    }
    DestroyEach(effects);
    UnloadResources(m_resList);
}

} // namespace Vantor
