/*
 * Keeps three things for a fighter: records of its shown buffs, the effects those buffs share, and
 * the see-through look with its count of transparent buffs. AddAction raises the counts and
 * RemoveAction lowers them; an effect or look goes when its last buff does. Turning the look on
 * hides the fighter's effects, and its end shows them again. An ended effect that fades moves to
 * m_fades, where Tick finishes it. The maps are keyed by the fighter, and Reset empties them after
 * destroying the effects.
 */
#include "battle/view/render/RenderBuffMgr.h"

#include "battle/buffs/BuffInfo.h"
#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/RenderDamageMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/look/ShaderManager.h"
#include "framework/log/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Spares.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/BuffTables.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

using namespace Nimbus;

namespace {

/// The buff row's flag for the see-through look.
constexpr std::uint8_t Transparent = 1;
/// With this the effect stays where it was placed.
constexpr std::uint8_t StaysInPlace = 0;

/// The see-through look's values.
void SetSeeThrough(Material& material) {
    material.SetColor("_RimColor", Color(0, 0, 1, 1));
    material.SetColor("_InnerColor", Color(0, 0.8f, 0.98f, 1));
    material.SetFloat("_InnerColorPower", 1);
    material.SetFloat("_RimPower", 2.59f);
    material.SetFloat("_AlphaPower", 2.15f);
}

// Null when there is no manager, no preloaded shader or an empty first place; SetAlpha then leaves
// the materials as they are.
std::shared_ptr<Shader> SeeThroughShader() {
    const ShaderManager* shaders = ShaderManager::Instance.Get();
    if (!shaders || shaders->PreLoadShader.empty() || !shaders->PreLoadShader.front()) {
        return nullptr;
    }
    return shaders->PreLoadShader.front();
}

std::shared_ptr<CharacterInfo> KeyOf(CharacterInfo& fighter) {
    return SharedFrom(&fighter);
}

/// The lists of fighters that died, kept with their room for the fighters that come next.
template <class List>
using SpareLists = Spares<List, RenderBuffMgr>;

/// Room enough for the buffs that a fighter carries at once in most battles, so that its list rarely grows.
constexpr std::size_t FirstRoom = 8;

/// The fighter's list in `lists`, made with the room of a spare one when the fighter has none yet.
template <class List>
List& ListOf(HeldMap<CharacterInfo, List>& lists, CharacterInfo& fighter) {
    // Asked before GetOrAdd, which makes the entry; afterwards a new list could not be told from
    // an old one.
    const bool added = !lists.TryGetValue(&fighter);
    List& list = lists.GetOrAdd(KeyOf(fighter));
    if (added) {
        list = SpareLists<List>::Take();
        // Changes nothing for a spare list that already has this room.
        list.reserve(FirstRoom);
    }
    return list;
}

/// Hands the fighter's list in `lists` to the spares and drops its entry.
template <class List>
void DropList(HeldMap<CharacterInfo, List>& lists, CharacterInfo& fighter) {
    if (List* list = lists.TryGetValue(&fighter)) {
        // Moved out before Remove, which would free the list together with its room.
        SpareLists<List>::GiveBack(std::move(*list));
    }
    lists.Remove(&fighter);
}

} // namespace

// Makes room up front, so that the first fades need not grow these lists.
RenderBuffMgr::RenderBuffMgr() {
    m_removes.reserve(EffectFade::FirstFades);
    m_fades.reserve(EffectFade::FirstFades);
}

RenderBuffMgr& RenderBuffMgr::Instance() {
    static RenderBuffMgr instance;
    return instance;
}

// Takes three steps: the see-through look for a transparent buff, the shared effect if the table
// has a row, and the buff's own record. A missing row still leaves a record, with effect id 0, so
// that RemoveAction can find the buff.
void RenderBuffMgr::AddAction(CharacterInfo& fighter, BuffInfo& buff) {
    const FightCharacterPtr character = FightWorldSystem::Instance().GetSharedFightCharacter(fighter.GetId());
    if (!character) {
        FindOrReport(fighter.GetId());
        return;
    }
    const CfgSkillBuff& data = buff.Data();
    if (data.Transparent == Transparent) {
        AlphaPtr look = m_alphas.TryGetValue(&fighter) ? m_alphas[&fighter] : nullptr;
        if (!look) {
            look = std::make_shared<RenderBuffAlpha>();
            m_alphas.Add(KeyOf(fighter), look);
            SetAlpha(fighter, *look, character->sc());
        }
        // Counted before the effect is made below, so that IsAlpha already holds and a new effect
        // starts hidden.
        ++look->m_count;
    }
    // Such a buff counts for the look only and gets neither an effect nor a record.
    if (data.ID == 0) {
        return;
    }
    const CfgSkillEffect* row = DBConfigManager::Instance().cfgSkillEffectMgr().GetConfig(data.EffectId);
    if (row) {
        std::vector<EffectInfoPtr>& effects = ListOf(m_buffEffects, fighter);
        // Matched by resource, not by row: two buffs whose rows both name resource 500 share one
        // entry with m_times 2, and it ends with the second removal.
        const auto found = std::ranges::find_if(
            effects, [&](const EffectInfoPtr& entry) { return entry->m_effectId == row->EffectID; });
        if (found != effects.end()) {
            NBU3dEffect& effect = *(*found)->m_effect;
            if (data.Follow == StaysInPlace) {
                // Placed again where the fighter is now, and played from its start.
                PlaceOnFighter(effect, *character, *row);
                effect.SetParent(nullptr);
                effect.SetVisible(false);
                effect.SetVisible(true);
            }
            ++(*found)->m_times;
        } else {
            EffectInfoPtr entry = m_effectRecords.Take();
            entry->m_effectId = row->EffectID;
            entry->m_effect =
                NBU3dEffect::Create(row->EffectID, [](const EffectPtr& loaded) { Instance().OnEffectDone(loaded); });
            entry->m_fade = row->FadeOut == 1;
            PlaceOnFighter(*entry->m_effect, *character, *row);
            if (data.Follow == StaysInPlace) {
                entry->m_effect->SetParent(nullptr);
            }
            if (IsAlpha(fighter)) {
                entry->m_effect->SetVisible(false);
            }
            entry->m_effect->SetScale(Vector3(1));
            AddResource(m_resList, *entry->m_effect);
            effects.push_back(std::move(entry));
        }
    }
    BuffPtr shown = m_buffRecords.Take();
    shown->m_character = character;
    shown->m_buff = BuffHandle(buff);
    shown->m_effectId = row ? row->EffectID : 0;
    ListOf(m_buffs, fighter).push_back(std::move(shown));
}

// Ends one buff. The look's count goes down first, also for a buff that has no record.
void RenderBuffMgr::RemoveAction(CharacterInfo& fighter, BuffInfo& buff) {
    if (buff.Data().Transparent == Transparent) {
        ResetAlpha(fighter, false);
    }
    std::vector<BuffPtr>* buffs = m_buffs.TryGetValue(&fighter);
    if (!buffs) {
        return;
    }
    const auto shown =
        std::ranges::find_if(*buffs, [&](const BuffPtr& entry) { return entry->m_buff.buff.get() == &buff; });
    if (shown == buffs->end()) {
        return;
    }
    const std::uint32_t effectId = (*shown)->m_effectId;
    BuffPtr ended = std::move(*shown);
    buffs->erase(shown);
    m_buffRecords.Give(std::move(ended));
    std::vector<EffectInfoPtr>* effects = m_buffEffects.TryGetValue(&fighter);
    if (!effects) {
        return;
    }
    for (const EffectInfoPtr& entry : *effects) {
        // Only a matching entry is counted down. From 2 it drops to 1 and stays; from 1 it reaches
        // 0 and ends.
        if (entry->m_effectId == effectId && --entry->m_times == 0) {
            // Set aside, since erasing from the list inside this loop would break its iterators.
            m_removes.push_back(entry);
            EndEffect(entry);
        }
    }
    for (EffectInfoPtr& entry : m_removes) {
        std::erase(*effects, entry);
        // A fading one is still held by the fade list.
        m_effectRecords.Give(std::move(entry));
    }
    m_removes.clear();
}

// The order at the end matters: ResetAlpha runs when the fighter's effects have left
// m_buffEffects, so it restores the materials without showing effects that have just ended. Being
// forced, it drops the look whatever its count.
void RenderBuffMgr::RemoveAction(CharacterInfo& fighter) {
    std::vector<EffectInfoPtr> effects;
    if (std::vector<EffectInfoPtr>* list = m_buffEffects.TryGetValue(&fighter)) {
        effects = std::move(*list);
    }
    for (EffectInfoPtr& entry : effects) {
        EndEffect(entry);
        m_effectRecords.Give(std::move(entry));
    }
    SpareLists<std::vector<EffectInfoPtr>>::GiveBack(std::move(effects));
    if (std::vector<BuffPtr>* buffs = m_buffs.TryGetValue(&fighter)) {
        for (BuffPtr& shown : *buffs) {
            m_buffRecords.Give(std::move(shown));
        }
    }
    DropList(m_buffs, fighter);
    m_buffEffects.Remove(&fighter);
    ResetAlpha(fighter, true);
}

// Either destroys the effect now or hands it to the fade list. The caller takes the entry out of
// m_buffEffects itself.
void RenderBuffMgr::EndEffect(const EffectInfoPtr& entry) {
    if (entry->m_fade) {
        entry->m_fading.Start(*entry->m_effect);
        m_fades.push_back(entry);
    } else {
        entry->m_effect->Destroy(true);
    }
}

bool RenderBuffMgr::IsAlpha(const CharacterInfo& fighter) const {
    const AlphaPtr* look = m_alphas.TryGetValue(&fighter);
    return look && (*look)->m_count > 0;
}

void RenderBuffMgr::ShowEffects(const CharacterInfo& fighter, bool visible) {
    if (const std::vector<EffectInfoPtr>* effects = m_buffEffects.TryGetValue(&fighter)) {
        for (const EffectInfoPtr& entry : *effects) {
            if (entry->m_effect->GameObject()) {
                entry->m_effect->SetVisible(visible);
            }
        }
    }
}

// Called once for a look, by its first transparent buff. If the body or the shader is missing,
// m_shaders stays empty, yet the effects are hidden all the same; ResetAlpha then has no materials
// to restore and only shows the effects again.
void RenderBuffMgr::SetAlpha(CharacterInfo& fighter, RenderBuffAlpha& look, const CharacterPtr& sc) {
    ShowEffects(fighter, false);
    RenderDamageMgr::Instance().RemoveAction(fighter);
    const Entity* body = sc ? sc->GameObject() : nullptr;
    if (!body) {
        return;
    }
    const std::shared_ptr<Shader> seeThrough = SeeThroughShader();
    if (!seeThrough) {
        Log::Write(LogLevel::ERROR, "no see-through shader is preloaded for fighter {0}", fighter.GetId());
        return;
    }
    for (Renderer* renderer : body->GetComponentsInChildren<Renderer>()) {
        // Its own copy, since other fighters may share the material.
        const std::shared_ptr<Material> material = renderer->OwnMaterial();
        if (!material) {
            continue;
        }
        auto saved = std::make_shared<RenderBuffAlphaRender>();
        saved->m_render = renderer;
        // Read before SetShader replaces it; ResetAlpha puts it back.
        saved->m_shader = material->GetShader();
        look.m_shaders.push_back(std::move(saved));
        material->SetShader(seeThrough);
        SetSeeThrough(*material);
    }
}

// Takes one transparent buff off the look, or with `force` the whole look. From 2 the count goes
// to 1 and nothing else happens; from 1 it goes to 0, the shaders return and the effects show
// again.
void RenderBuffMgr::ResetAlpha(const CharacterInfo& fighter, bool force) {
    const AlphaPtr* found = m_alphas.TryGetValue(&fighter);
    if (!found) {
        return;
    }
    // Holds the look past its removal from the map, after which `found` is no longer valid.
    const AlphaPtr look = *found;
    const std::uint32_t before = look->m_count;
    if (look->m_count > 0) {
        --look->m_count;
    }
    if (before != 1 && !force) {
        return;
    }
    m_alphas.Remove(&fighter);
    for (const std::shared_ptr<RenderBuffAlphaRender>& saved : look->m_shaders) {
        // A renderer that is gone by now is skipped.
        if (Renderer* renderer = saved->m_render.Get()) {
            if (const std::shared_ptr<Material> material = renderer->SharedMaterial()) {
                material->SetShader(saved->m_shader);
            }
        }
    }
    ShowEffects(fighter, true);
}

void RenderBuffMgr::Tick() {
    // The fade list was the last to track these effects, so they are destroyed here and their
    // records go back to the pool.
    StepFades(m_fades, &RenderBuffEffectInfo::m_fading, RenderInterval(), [this](EffectInfoPtr entry) {
        entry->m_effect->Destroy(true);
        m_effectRecords.Give(std::move(entry));
    });
}

void RenderBuffMgr::SetState(bool play, bool all) {
    for (std::size_t i = 0; i < m_buffEffects.Count(); ++i) {
        const bool plays = PlaysDuring(play, all, m_buffEffects.GetList()[i].get());
        for (const EffectInfoPtr& entry : m_buffEffects.GetTempList()[i]) {
            RenderGameObjectMgr::SetEffectState(entry->m_effect, plays);
        }
    }
}

void RenderBuffMgr::OnEffectDone(const EffectPtr& effect) {
    PauseDuringUltimate(effect);
}

void RenderBuffMgr::Reset() {
    // Every look goes, also that of a transparent buff which shows no effect.
    for (const std::shared_ptr<CharacterInfo>& fighter : std::vector(m_alphas.GetList())) {
        // The loop runs over a copy, as this call removes the fighter from m_alphas. It comes
        // before the effects are destroyed, because it makes them visible again.
        ResetAlpha(*fighter, true);
    }
    std::vector<EffectPtr> effects;
    for (const std::vector<EffectInfoPtr>& list : m_buffEffects.GetTempList()) {
        for (const EffectInfoPtr& entry : list) {
            effects.push_back(entry->m_effect);
        }
    }
    // Fading effects are no longer in m_buffEffects, so they are collected separately.
    for (const EffectInfoPtr& entry : m_fades) {
        effects.push_back(entry->m_effect);
    }
    DestroyEach(effects);
    m_buffs.Clear();
    m_alphas.Clear();
    m_buffEffects.Clear();
    m_fades.clear();
    // Comes last, when the effects that used the resources are destroyed.
    UnloadResources(m_resList);
}

} // namespace Vantor
