/*
 * Shows hit effects on fighters for a limited time and reuses their objects. `AddAction` takes a
 * hidden effect from the cache or creates one, and `Tick` counts each entry in `m_damages` down.
 * An entry leaves through `Recycle`, which returns its effect to the cache, or through `Reset`,
 * which destroys the shown and the hidden ones together.
 */
#include "battle/view/render/RenderDamageMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "framework/log/Log.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

using namespace Nimbus;

RenderDamageMgr& RenderDamageMgr::Instance() {
    static RenderDamageMgr instance;
    return instance;
}

void RenderDamageMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    if (effectId == 0 || RenderBuffMgr::Instance().IsAlpha(fighter)) {
        return;
    }
    NBFightCharacter* character = FindOrReport(fighter.GetId());
    if (!character) {
        return;
    }
    const CfgSkillEffect* row = DBConfigManager::Instance().cfgSkillEffectMgr().GetConfig(effectId);
    if (!row) {
        Log::Write(LogLevel::ERROR, "CfgSkillEffect 表ID不存在{0}", effectId);
        return;
    }
    if (!character->sc()) {
        return;
    }
    EffectPtr effect = m_caches.Take(row->EffectID);
    if (!effect) {
        effect = NBU3dEffect::Create(row->EffectID, OnEffectLoaded(&PauseDuringUltimate));
    }
    // Read before `PlaceOnFighter`, so that `Recycle` gets the layer from before placement.
    const int layer = effect->Layer();
    effect->SetVisible(true);
    PlaceOnFighter(*effect, *character, *row);
    AddResource(m_resList, *effect);
    m_damages.emplace_back(SharedFrom(character), effect, row->EffectTime, layer);
}

void RenderDamageMgr::RemoveAction(CharacterInfo& fighter) {
    // A fighter can have several entries, since `AddAction` ends none. Going backwards keeps the
    // indexes still to visit valid when `Recycle` erases one.
    for (std::size_t i = m_damages.size(); i-- > 0;) {
        if (m_damages[i].Character()->Info() == &fighter) {
            Recycle(i);
        }
    }
}

void RenderDamageMgr::Tick() {
    const auto interval = static_cast<std::uint32_t>(RenderInterval());
    for (std::size_t i = m_damages.size(); i-- > 0;) {
        RenderDamageInfo& entry = m_damages[i];
        // Comparing first keeps the unsigned time from wrapping below zero. With 70 ms left and 33
        // ms ticks it goes 70, 37, 4, and the third tick recycles it.
        if (interval < entry.Time()) {
            entry.SetTime(entry.Time() - interval);
        } else {
            Recycle(i);
        }
    }
}

void RenderDamageMgr::SetState(bool play, bool all) {
    for (const RenderDamageInfo& entry : m_damages) {
        if (entry.Effect()->GameObject()) {
            RenderGameObjectMgr::SetEffectState(entry.Effect(), PlaysDuring(play, all, entry.Character()->Info()));
        }
    }
}

void RenderDamageMgr::Reset() {
    std::vector<EffectPtr> effects = m_caches.TakeAll();
    for (const RenderDamageInfo& entry : std::exchange(m_damages, {})) {
        effects.push_back(entry.Effect());
    }
    DestroyEach(effects);
    UnloadResources(m_resList);
}

void RenderDamageMgr::Recycle(std::size_t index) {
    // Moved out before the erase, which destroys the slot; the local entry keeps the effect alive
    // for the cache.
    const RenderDamageInfo entry = std::move(m_damages[index]);
    m_damages.erase(m_damages.begin() + static_cast<std::ptrdiff_t>(index));
    m_caches.Recycle(entry.Effect(), entry.Layer());
}

} // namespace Vantor
