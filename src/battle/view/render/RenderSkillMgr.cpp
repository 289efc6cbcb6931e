/*
 * Shows one skill effect per fighter, with an optional weapon effect, from cast to fade.
 * `AddAction` ends the fighter's earlier entry, places the effects through `SetEffect` and stores
 * them in `m_actions`; `OnEffectDone` then sets layer and speed, and `OnEffectLoaded` sets the
 * speed of content that arrives later. `RemoveAction` sends the effects back to the cache, or
 * moves the entry to `m_fades`, where `Tick` fades it and `FinishFade` recycles it. An ended
 * record returns to `m_records` for a later cast.
 */
#include "battle/view/render/RenderSkillMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/PresentationEffects.h"
#include "config/GameConfig.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/scene/SceneCharacter.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

using namespace Nimbus;

namespace {

/// At this effects quality only the ultimate's caster and area bosses show skill effects.
constexpr int FewestEffects = 1;
/// A skill's weapon effect is the row of its effect id times this, plus one.
constexpr std::uint32_t WeaponRowFactor = 10;
// Marks a row without a bone, and is also the layer given to the cache for an effect that had no
// set-up.
constexpr int Unbound = -1;
// Row offsets are in hundredths: 150 on a model of scale 2 becomes 150 / 100 * 2 = 3.
constexpr float Hundredths = 100;

const CfgSkillEffect* EffectRow(std::uint32_t id) {
    return DBConfigManager::Instance().cfgSkillEffectMgr().GetConfig(id);
}

bool IsCaster(const CharacterInfo& fighter) {
    return FightManage::Instance().BigSkillManage().BigSkillCharacter() == &fighter;
}

float ModelScale(const NBFightCharacter& character) {
    const CharacterInfo* fighter = character.Info();
    return fighter ? fighter->Scale().ToFloat() : 1.0f;
}

void SetSpeed(const EffectPtr& effect, const EffectPtr& weapon, float speed) {
    RenderGameObjectMgr::SetEffectState(effect, speed);
    if (weapon) {
        RenderGameObjectMgr::SetEffectState(weapon, speed);
    }
}

} // namespace

RenderSkillMgr::RenderSkillMgr() {
    m_fades.reserve(EffectFade::FirstFades);
}

RenderSkillMgr& RenderSkillMgr::Instance() {
    static RenderSkillMgr instance;
    return instance;
}

void RenderSkillMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    // This and the next two checks return before `RemoveAction`, so a call that they refuse leaves
    // the fighter's earlier effect playing.
    if (effectId == 0) {
        return;
    }
    if (GameConfig::instance().SpecialEffectsQuality() == FewestEffects && !IsCaster(fighter) &&
        !fighter.IsAreaBoss()) {
        return;
    }
    NBFightCharacter* character = FindOrReport(fighter.GetId());
    if (!character) {
        return;
    }
    // Ended first, so that an earlier effect that does not fade is back in the cache before
    // `SetEffect` looks there.
    RemoveAction(fighter);
    EffectPtr weapon;
    // For effect 1203 the weapon row is 1203 * 10 + 1 = 12031. A skill without such a row leaves
    // `weapon` null and still shows its main effect.
    if (const CfgSkillEffect* row = EffectRow(effectId * WeaponRowFactor + 1)) {
        weapon = SetEffect(*character, *row).effect;
    }
    const CfgSkillEffect* row = EffectRow(effectId);
    if (!row) {
        // The weapon effect is already visible, but without a skill row no entry will hold it, so
        // it goes straight back.
        if (weapon) {
            m_caches.Recycle(weapon, Unbound);
        }
        return;
    }
    const Placed placed = SetEffect(*character, *row);
    m_resList.push_back(placed.effect->DynResource());
    // The record must arrive with `m_init` false, or `OnEffectDone` would return before its
    // set-up.
    const InfoPtr entry = m_records.Take();
    entry->m_character = SharedFrom(character);
    entry->m_effect = placed.effect;
    entry->m_weaponEffect = weapon;
    entry->m_fade = placed.fade;
    m_actions.Add(SharedFrom(&fighter), entry);
    OnEffectDone(fighter, *entry);
    for (const EffectPtr& shown : {placed.effect, weapon}) {
        if (shown && !shown->BDone()) {
            // The callback holds no entry and looks for one at load time, so an entry that was
            // removed meanwhile is simply not found.
            shown->AddLoadHandle([](const EffectPtr& loaded) { Instance().OnEffectLoaded(loaded); });
        }
    }
}

RenderSkillMgr::Placed RenderSkillMgr::SetEffect(NBFightCharacter& character, const CfgSkillEffect& row) {
    EffectPtr effect = m_caches.Take(row.EffectID);
    if (!effect) {
        effect = NBU3dEffect::Create(row.EffectID);
    }
    effect->SetVisible(true);
    const float scale = ModelScale(character);
    const CharacterPtr sc = character.sc();
    // Both branches set parent, direction and scale, since an effect from the cache may still
    // carry those of its last use.
    if (row.Bind == Unbound || !sc) {
        effect->SetParent(nullptr);
        effect->SetDirection(Vector3(0));
        effect->SetScale(Vector3(scale));
    } else {
        effect->SetParent(sc->GetSkeleton(static_cast<ESkeleton>(row.Bind), row.BindPart));
        if (row.BindPart == NBAvatarPartType::None) {
            effect->SetDirection(sc->Direction());
        } else {
            effect->SetLocalDirection(Vector3(0));
        }
        effect->SetScale(Vector3(1));
    }
    // Without a parent this is a place in the world.
    effect->SetLocalPosition(Vector3(static_cast<float>(row.OffsetPosX) / Hundredths * scale,
                                     static_cast<float>(row.OffsetPosY) / Hundredths * scale,
                                     static_cast<float>(row.OffsetPosZ) / Hundredths * scale));
    return {effect, row.FadeOut == 1};
}

void RenderSkillMgr::OnEffectDone(CharacterInfo& fighter, RenderSkillInfo& entry) {
    if (entry.m_init || !entry.m_effect->GameObject()) {
        return;
    }
    // Saved before the layer is changed for the caster, so that `SetLayer` and `Recycle` can bring
    // it back. The weapon effect shares this one value.
    entry.m_oldEffectLayer = entry.m_effect->Layer();
    if (IsCaster(fighter)) {
        entry.m_effect->SetLayer(ELayer::Layer_PreGameObject);
        if (entry.m_weaponEffect) {
            entry.m_weaponEffect->SetLayer(ELayer::Layer_PreGameObject);
        }
    }
    const UserInfo* user = fighter.AsUser();
    if (user && user->AtkSpeed() != Fix64::One) {
        SetSpeed(entry.m_effect, entry.m_weaponEffect, user->AtkSpeed().ToFloat());
    }
    entry.m_init = true;
}

void RenderSkillMgr::OnEffectLoaded(const EffectPtr& effect) {
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        const InfoPtr& entry = m_actions.ValueAt(i);
        const UserInfo* user = m_actions.GetList()[i]->AsUser();
        if ((entry->m_effect == effect || entry->m_weaponEffect == effect) && user && user->AtkSpeed() != Fix64::One) {
            RenderGameObjectMgr::SetEffectState(effect, user->AtkSpeed().ToFloat());
            return;
        }
    }
}

void RenderSkillMgr::RemoveAction(CharacterInfo& fighter) {
    const InfoPtr* found = m_actions.TryGetValue(&fighter);
    if (!found) {
        return;
    }
    // A copy, because `found` points into the map and must not be used after `Remove`.
    InfoPtr entry = *found;
    m_actions.Remove(&fighter);
    // A weapon effect never fades.
    if (entry->m_weaponEffect) {
        m_caches.Recycle(entry->m_weaponEffect, entry->m_oldEffectLayer);
    }
    if (!entry->m_fade) {
        m_caches.Recycle(entry->m_effect, entry->m_oldEffectLayer);
        m_records.Give(std::move(entry));
        return;
    }
    // The entry has left `m_actions`, so the fighter can show a new effect while this one fades.
    // The effect stays out of the cache until `FinishFade`.
    entry->m_fading.Start(*entry->m_effect);
    m_fades.push_back(entry);
}

void RenderSkillMgr::Tick() {
    StepFades(m_fades, &RenderSkillInfo::m_fading, RenderInterval(),
              [this](InfoPtr entry) { FinishFade(std::move(entry)); });
}

void RenderSkillMgr::FinishFade(InfoPtr entry) {
    // A reused effect is seen whole again.
    entry->m_fading.Restore();
    m_caches.Recycle(entry->m_effect, entry->m_oldEffectLayer);
    m_records.Give(std::move(entry));
}

void RenderSkillMgr::SetState(bool play) {
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        const InfoPtr& entry = m_actions.ValueAt(i);
        const UserInfo* user = m_actions.GetList()[i]->AsUser();
        if (user && entry->m_effect->GameObject()) {
            SetSpeed(entry->m_effect, entry->m_weaponEffect, play ? user->AtkSpeed().ToFloat() : 0.0f);
        }
    }
}

void RenderSkillMgr::ReSetSpeed(UserInfo& fighter) {
    const InfoPtr entry = GetAction(fighter);
    if (entry && entry->m_effect->GameObject()) {
        // A speed of one is applied too, unlike at set-up, because the effect may be playing at
        // another speed by now.
        SetSpeed(entry->m_effect, entry->m_weaponEffect, fighter.AtkSpeed().ToFloat());
    }
}

void RenderSkillMgr::SetLayer(UserInfo& fighter, bool state) {
    const InfoPtr entry = GetAction(fighter);
    // A layer below 0 means that the set-up has not run, so there is nothing to go back to.
    if (!entry || state || entry->m_oldEffectLayer < 0) {
        return;
    }
    if (entry->m_effect->GameObject()) {
        entry->m_effect->SetLayer(entry->m_oldEffectLayer);
    }
    if (entry->m_weaponEffect && entry->m_weaponEffect->GameObject()) {
        entry->m_weaponEffect->SetLayer(entry->m_oldEffectLayer);
    }
}

RenderSkillMgr::InfoPtr RenderSkillMgr::GetAction(const CharacterInfo& fighter) const {
    const InfoPtr* found = m_actions.TryGetValue(&fighter);
    return found ? *found : nullptr;
}

void RenderSkillMgr::Reset() {
    std::vector<EffectPtr> effects = m_caches.TakeAll();
    for (const InfoPtr& entry : m_actions.GetTempList()) {
        effects.push_back(entry->m_effect);
        effects.push_back(entry->m_weaponEffect);
    }
    // Just the main effect is added: `RemoveAction` has already given the weapon effect to the
    // cache, and adding it here could list it twice.
    for (const InfoPtr& entry : m_fades) {
        effects.push_back(entry->m_effect);
    }
    m_actions.Clear();
    m_fades.clear();
    DestroyEach(effects);
    UnloadResources(m_resList);
}

} // namespace Vantor
