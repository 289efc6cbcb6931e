/*
 * Gives a caster its ultimate look and takes it off again, with one entry per fighter in
 * m_actions. AddAction lifts and enlarges the fighter, creates the aura and stores it; the aura's
 * speed is set there or, if its content is still loading, from OnEffectDone. ResetLayer undoes the
 * layer and scale but keeps the entry and its aura, while RemoveAction and Reset destroy the aura
 * too. TakeOff is the step that all three share.
 */
#include "battle/view/render/RenderBigSkillMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/RenderSkillMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/scene/SceneCharacter.h"

#include <algorithm>

namespace Vantor {

using namespace Nimbus;

namespace {

CharacterInfo* Caster() {
    return FightManage::Instance().BigSkillManage().BigSkillCharacter();
}

} // namespace

RenderBigSkillMgr& RenderBigSkillMgr::Instance() {
    static RenderBigSkillMgr instance;
    return instance;
}

// Without a fight character nothing changes, not even an earlier look. Without its scene character
// the old look is gone and no new entry is made.
void RenderBigSkillMgr::AddAction(CharacterInfo& caster) {
    NBFightCharacter* character = FindOrReport(caster.GetId());
    if (!character) {
        return;
    }
    // Taken off first, so that enlargements never add up.
    RemoveAction(caster);
    const CharacterPtr sc = character->sc();
    if (!sc) {
        return;
    }
    sc->SetLayer(ELayer::Layer_PreGameObject);
    // With a model scale of 1.5 this gives 1.8; a second cast starts from 1.5 again, not from 1.8.
    sc->SetScale(sc->Scale() * Enlargement);
    const EffectPtr aura =
        NBU3dEffect::Create(AuraEffect, [](const EffectPtr& loaded) { Instance().OnEffectDone(loaded); });
    aura->SetParent(sc->GetSkeleton(ESkeleton::eCapsuleHalf, NBAvatarPartType::None));
    aura->SetDirection(sc->Direction());
    aura->SetLocalPosition(Vector3(0));
    aura->SetLayer(ELayer::Layer_PreGameObject);
    const auto entry = std::make_shared<RenderSkillInfo>(SharedFrom(character), aura);
    m_actions.Add(SharedFrom(&caster), entry);
    // Needed for an aura whose content is there already: a callback that ran before Add would have
    // found no entry.
    FirstSetUp(caster, *entry);
}

void RenderBigSkillMgr::FirstSetUp(CharacterInfo& fighter, RenderSkillInfo& entry) {
    // Its speed would not reach content that is still loading; the load's callback comes back here.
    if (entry.Init() || !entry.Effect()->GameObject() || !entry.Effect()->BDone()) {
        return;
    }
    const UserInfo* user = fighter.AsUser();
    if (user && user->AtkSpeed() != Fix64::One) {
        RenderGameObjectMgr::SetEffectState(entry.Effect(), user->AtkSpeed().ToFloat());
    }
    entry.SetInit(true);
}

void RenderBigSkillMgr::OnEffectDone(const EffectPtr& aura) {
    const std::vector<InfoPtr>& entries = m_actions.GetTempList();
    const auto found = std::ranges::find(entries, aura, &RenderSkillInfo::Effect);
    if (found != entries.end()) {
        const InfoPtr entry = *found;
        // Keys and values share their index, so the entry's place in one list gives its fighter in
        // the other.
        FirstSetUp(*m_actions.GetList()[static_cast<std::size_t>(found - entries.begin())], *entry);
    }
}

void RenderBigSkillMgr::TakeOff(const RenderSkillInfo& entry) {
    const CharacterInfo* fighter = entry.Character()->Info();
    if (const CharacterPtr sc = entry.Character()->sc()) {
        sc->SetLayer(ELayer::Layer_GameObject);
        // Set from the model's scale, not divided by Enlargement, so that a second call, as by
        // ResetLayer and then RemoveAction, shrinks nothing further.
        sc->SetScale(Vector3(fighter ? fighter->Scale().ToFloat() : 1.0f));
    }
    if (entry.Effect()->GameObject()) {
        entry.Effect()->SetLayer(ELayer::Layer_GameObject);
    }
}

void RenderBigSkillMgr::RemoveAction(CharacterInfo& fighter) {
    if (UserInfo* user = fighter.AsUser()) {
        RenderSkillMgr::Instance().SetLayer(*user, false);
    }
    // A shared copy, since the entry is still needed after its removal from the map.
    const InfoPtr entry = GetAction(fighter);
    if (!entry) {
        return;
    }
    m_actions.Remove(&fighter);
    TakeOff(*entry);
    // A fighter that casts again gets a new aura; the old one would stay for ever.
    entry->Effect()->Destroy();
}

void RenderBigSkillMgr::ResetLayer() {
    const CharacterInfo* caster = Caster();
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        // If there is no current caster, every entry loses the look.
        if (m_actions.GetList()[i].get() != caster) {
            TakeOff(*m_actions.ValueAt(i));
        }
    }
}

void RenderBigSkillMgr::SetState(bool play) {
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        const InfoPtr& entry = m_actions.ValueAt(i);
        const UserInfo* user = m_actions.GetList()[i]->AsUser();
        if (user && entry->Effect()->GameObject()) {
            // Speed 0 holds the aura still; an attack speed of 1.5 plays it at 1.5. Fighters that
            // are no UserInfo are passed over.
            RenderGameObjectMgr::SetEffectState(entry->Effect(), play ? user->AtkSpeed().ToFloat() : 0.0f);
        }
    }
}

void RenderBigSkillMgr::Reset() {
    // A fighter kept for the next round or wave would go on enlarged.
    const std::vector<InfoPtr> entries = m_actions.GetTempList();
    m_actions.Clear();
    for (const InfoPtr& entry : entries) {
        TakeOff(*entry);
        entry->Effect()->Destroy();
    }
}

RenderBigSkillMgr::InfoPtr RenderBigSkillMgr::GetAction(const CharacterInfo& fighter) const {
    const InfoPtr* found = m_actions.TryGetValue(&fighter);
    return found ? *found : nullptr;
}

} // namespace Vantor
