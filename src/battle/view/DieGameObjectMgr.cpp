#include "battle/view/DieGameObjectMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/PresentationEffects.h"
#include "battle/view/render/RenderManagers.h"
#include "engine/effects/NBU3dEffect.h"
#include "platform/core/Borrowed.h"
#include "ui/content/containers/UIModel.h"

namespace Vantor {

using namespace Nimbus;

namespace {

/// The death effect of the defenders; the attackers have the next one.
constexpr std::uint32_t DeathEffect = 100033;

} // namespace

DieGameObjectMgr::DieGameObjectMgr() {
    // Both sides may fall at once.
    m_actions.reserve(2 * CacheCount);
}

DieGameObjectMgr& DieGameObjectMgr::Instance() {
    static DieGameObjectMgr instance;
    return instance;
}

void DieGameObjectMgr::AddAction(CharacterInfo& fighter) {
    NBFightCharacter* found = FindOrReport(fighter.GetId());
    if (!found) {
        return;
    }
    const FightCharacterPtr character = SharedFrom(found);
    RenderSkillMgr::Instance().RemoveAction(fighter);
    RenderBuffMgr::Instance().RemoveAction(fighter);
    const CharacterPtr sc = character->sc();
    if (ShownMode() == FightModes::Imitate) {
        character->Hide();
    } else if (sc) {
        const std::uint32_t effectId = fighter.CampId() == FightCamp::Atk ? DeathEffect + 1 : DeathEffect;
        const EffectPtr effect = TakeEffect(effectId);
        // Set while it stands alone, so that parenting keeps it at the world's size, whatever the size of the body.
        effect->SetScale(Vector3(1));
        effect->SetParent(sc->GetSkeleton(ESkeleton::eMainObject));
        effect->SetDirection(sc->Direction());
        effect->SetLocalPosition(Vector3(0));
        effect->SetVisible(true);
        m_actions.push_back({character, 0, effect});
        sc->PlayAnimation(EAnimName::Dead, 1, false, 0, true);
    }
    const UserInfo* user = fighter.AsUser();
    if (user && user->SummonID() != 0 && sc) {
        HeadFaceManager::RemoveHead(*sc);
    }
    FightManage::Instance().FightSignal().fightCharacterDisappear().Dispatch(fighter.GetId(), true);
}

EffectPtr DieGameObjectMgr::TakeEffect(std::uint32_t effectId) {
    EffectPtr effect = m_caches.Take(effectId);
    if (!effect) {
        return NBU3dEffect::Create(effectId, [](const EffectPtr& loaded) { PauseDuringUltimate(loaded); });
    }
    // As a new one would be once loaded. A kept one may have loaded after its death had ended, and paused then, when an
    // ultimate played.
    const bool ultimate = FightManage::Instance().BigSkillManage().BigSkillCharacter() != nullptr;
    RenderGameObjectMgr::SetEffectState(effect, !ultimate);
    return effect;
}

void DieGameObjectMgr::Tick() {
    const bool keeps = FightModes::IsImitate(ShownMode());
    Borrowed<DieInfo> ended;
    for (std::size_t i = 0; i < m_actions.size();) {
        if (++m_actions[i].Count >= DieTicks) {
            ended->push_back(std::move(m_actions[i]));
            m_actions.erase(m_actions.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const DieInfo& entry : *ended) {
        // Kept for the next death of the same look, or destroyed when the cache is full.
        m_caches.Recycle(entry.Effect, -1);
        if (keeps) {
            entry.m_character->Hide();
        } else {
            entry.m_character->DisAppear();
        }
    }
    if (m_imitate && m_actions.empty()) {
        if (m_imitateCount > 0 && --m_imitateCount == 0) {
            m_imitate = false;
            FightWorldSystem::Instance().ImitateNext();
        }
    }
}

void DieGameObjectMgr::SetState(bool play, bool /*all*/) {
    for (const DieInfo& entry : m_actions) {
        if (entry.Effect && entry.Effect->GameObject()) {
            RenderGameObjectMgr::SetEffectState(entry.Effect, play);
        }
    }
}

void DieGameObjectMgr::OnImitateEnd() {
    m_imitate = true;
    m_imitateCount = ImitateTicks;
}

void DieGameObjectMgr::Reset() {
    m_imitate = false;
    m_imitateCount = 0;
    std::vector<EffectPtr> effects = m_caches.TakeAll();
    for (const DieInfo& entry : m_actions) {
        effects.push_back(entry.Effect);
    }
    // Cleared rather than given up, so that the next battle's deaths find its room.
    m_actions.clear();
    DestroyEach(effects);
}

} // namespace Vantor
