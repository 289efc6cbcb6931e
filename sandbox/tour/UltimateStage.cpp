#include "sandbox/tour/UltimateStage.h"

#include "battle/flow/FightManage.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "platform/animation/Animation.h"
#include "platform/core/Entity.h"
#include "sandbox/tour/input/TourInput.h"

#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// Frames for which the aura must have shown, so that its glow has spread.
constexpr int AuraFrames = 6;
constexpr float NearEnough = 0.001f;

/// Asks for the first attacker's ultimate that is ready, as a tap on its icon would.
void AskForAnUltimate() {
    Vantor::FightManage& shown = Vantor::FightManage::Instance();
    for (Vantor::UserInfo* fighter : shown.Users().CampUsers(Vantor::FightCamp::Atk)) {
        const Vantor::SkillInfo* ultimate = fighter->SkillStateInfo().BigSkillInfo();
        if (!fighter->IsDead() && fighter->SummonID() == 0 && ultimate && ultimate->ActiveSkillState()) {
            Vantor::FightWorldSystem::Instance().StarBigSkill(*fighter, ultimate->SkillId());
            return;
        }
    }
}

/// Whether every clip that the body plays stands still.
bool StandsStill(const SceneCharacter& sc) {
    const AvatarPartPtr body = sc.GetAvatarPartByType(NBAvatarPartType::CLOTH);
    const Animation* animation =
        body && body->GameObject() ? body->GameObject()->GetComponentInChildren<Animation>() : nullptr;
    if (!animation) {
        return false;
    }
    for (const auto& state : animation->States()) {
        if (state->IsPlaying() && state->speed != 0) {
            return false;
        }
    }
    return true;
}

bool OthersFrozen(const Vantor::CharacterInfo& caster) {
    for (const Vantor::FightCharacterPtr& character :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        Vantor::CharacterInfo* fighter = character->Info();
        const CharacterPtr sc = character->sc();
        if (!fighter || fighter == &caster || fighter->IsDead() || !sc) {
            continue;
        }
        const Vantor::UserInfo* user = fighter->AsUser();
        if (!user || user->AtkSpeed() != Vantor::Fix64::Zero || !StandsStill(*sc)) {
            return false;
        }
    }
    return true;
}

bool ArenaDark() {
    const NBScene* scene = GameWorld::Get().Scene();
    const NBSceneCamera* camera = scene ? scene->sceneCamera.Get() : nullptr;
    return camera && camera->m_CameraBlack && camera->m_CameraBlack->GetEntity().IsActive();
}

/// The caster stands lifted and enlarged with its aura loaded on the same layer, over a darkened arena.
bool CasterShown(const Vantor::CharacterInfo& caster) {
    const Vantor::RenderBigSkillMgr::InfoPtr look = Vantor::RenderBigSkillMgr::Instance().GetAction(caster);
    const CharacterPtr sc = look ? look->Character()->sc() : nullptr;
    const EffectPtr& aura = look ? look->Effect() : nullptr;
    if (!sc || !aura || !aura->EffectGo() || !Vantor::FightWorldSystem::Instance().BigSkillState() || !ArenaDark()) {
        return false;
    }
    const float enlarged = caster.Scale().ToFloat() * Vantor::RenderBigSkillMgr::Enlargement;
    return sc->Layer() == ELayer::Layer_PreGameObject && aura->EffectGo()->Layer() == ELayer::Layer_PreGameObject &&
           std::abs(sc->Scale().x - enlarged) < NearEnough;
}

} // namespace

Stage UltimateStage() {
    struct Watch {
        int framesShown = 0;
        /// The battle window, put aside while the ultimate is seen: its portraits stand over the attackers' line.
        Ref<Entity> window;
    };
    auto watch = std::make_shared<Watch>();
    return {"ultimate", 60 * Seconds,
            [watch] {
                const Vantor::CharacterInfo* caster =
                    Vantor::FightManage::Instance().BigSkillManage().BigSkillCharacter();
                if (!caster) {
                    // A request that came too early is refused at the boundary, so it is made again.
                    AskForAnUltimate();
                    watch->framesShown = 0;
                    return false;
                }
                watch->framesShown = CasterShown(*caster) ? watch->framesShown + 1 : 0;
                if (watch->framesShown > 0 && !watch->window) {
                    watch->window = FindActive("Battle");
                    if (watch->window) {
                        watch->window->SetActive(false);
                    }
                }
                return watch->framesShown >= AuraFrames && OthersFrozen(*caster);
            },
            [watch] {
                if (watch->window) {
                    watch->window->SetActive(true);
                }
            }};
}

} // namespace Nimbus::Tour
