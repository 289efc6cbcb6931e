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
    const CharacterPtr sc = character->sc();
    if (!sc) {
        return;
    }
    const EffectCache::EffectPtr effect = m_caches.Take(row->EffectID);
    const int layer = effect->Layer();
    effect->SetVisible(true);
    PlaceOnFighter(*effect, *sc, *row, fighter.Scale().ToFloat());
    m_resList.push_back(effect->DynResource());
    m_damages.emplace_back(SharedFrom(character), effect, row->EffectTime, layer);
}

void RenderDamageMgr::RemoveAction(CharacterInfo& fighter) {
    for (std::size_t i = m_damages.size(); i-- > 0;) {
        if (m_damages[i].Character()->Info() == &fighter) {
            Recycle(i);
        }
    }
}

void RenderDamageMgr::Tick() {
    const std::uint32_t interval = FightManage::Instance().SyncTimeUtils().RenderInterval();
    for (std::size_t i = m_damages.size(); i-- > 0;) {
        RenderDamageInfo& entry = m_damages[i];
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
            RenderGameObjectMgr::SetEffectState(entry.Effect(), PlaysNow(play, all, entry.Character()->Info()));
        }
    }
}

void RenderDamageMgr::Reset() {
    for (const RenderDamageInfo& entry : std::exchange(m_damages, {})) {
        entry.Effect()->Destroy();
    }
    m_caches.Clear();
    UnloadResources(m_resList);
}

void RenderDamageMgr::Recycle(std::size_t index) {
    const RenderDamageInfo entry = std::move(m_damages[index]);
    m_damages.erase(m_damages.begin() + static_cast<std::ptrdiff_t>(index));
    m_caches.Recycle(entry.Effect(), entry.Layer());
}

} // namespace Vantor
