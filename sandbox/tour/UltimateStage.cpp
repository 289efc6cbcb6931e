/*
 * Brings about an ultimate by touching ready icons, then waits until it is properly on show. While
 * no caster is set, the stage's test keeps touching through UltimateTouches; once there is one, it
 * counts frames in which the caster and its aura look right over the dark arena, and finally
 * checks that the other fighters stand frozen. The counters and the touch order are kept between
 * frames by the test itself.
 */
#include "sandbox/tour/UltimateStage.h"

#include "battle/flow/FightManage.h"
#include "battle/hud/FightEudIcon.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillStateInfo.h"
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

/// Frames between two touches: a touch is pressed in one frame and let go in the next, and one that is refused at
/// the boundary is made again.
constexpr int FramesBetweenTouches = 3;

/// Whether every clip that the body plays stands still.
bool StandsStill(const SceneCharacter& sc) {
    const AvatarPartPtr body = sc.GetAvatarPartByType(NBAvatarPartType::CLOTH);
    const Animation* animation =
        body && body->GameObject() ? body->GameObject()->GetComponentInChildren<Animation>() : nullptr;
    // With no animation to look at, stillness can't be shown, so this counts as not still.
    if (!animation) {
        return false;
    }
    for (const auto& state : animation->States()) {
        // A state that is playing at speed 0 holds its pose, so it passes as still.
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
        // The caster, the dead and fighters without a model or a body are passed over; if that
        // leaves nobody, the answer is true.
        if (!fighter || fighter == &caster || fighter->IsDead() || !sc) {
            continue;
        }
        const Vantor::UserInfo* user = fighter->AsUser();
        // Both sides must agree: the model's attack speed is zero and the clips on screen stand
        // still. One without the other fails.
        if (!user || user->AtkSpeed() != Vantor::Fix64::Zero || !StandsStill(*sc)) {
            return false;
        }
    }
    return true;
}

/// The caster stands lifted and enlarged with its aura loaded on the same layer, over a darkened arena.
bool CasterShown(const Vantor::CharacterInfo& caster) {
    const Vantor::RenderBigSkillMgr::InfoPtr look = Vantor::RenderBigSkillMgr::Instance().GetAction(caster);
    const CharacterPtr sc = look ? look->Character()->sc() : nullptr;
    const EffectPtr& aura = look ? look->Effect() : nullptr;
    if (!sc || !aura || !aura->EffectGo() || !Vantor::FightWorldSystem::Instance().BigSkillState() || !ArenaDark()) {
        return false;
    }
    // The model's scale is fixed-point and the shown one a float, so the two are compared within a
    // tolerance rather than for equality.
    const float enlarged = caster.Scale().ToFloat() * Vantor::RenderBigSkillMgr::Enlargement;
    return sc->Layer() == ELayer::Layer_PreGameObject && aura->EffectGo()->Layer() == ELayer::Layer_PreGameObject &&
           std::abs(sc->Scale().x - enlarged) < NearEnough;
}

} // namespace

bool ArenaDark() {
    const NBScene* scene = GameWorld::Get().Scene();
    const NBSceneCamera* camera = scene ? scene->sceneCamera.Get() : nullptr;
    return camera && camera->m_CameraBlack && camera->m_CameraBlack->GetEntity().IsActive();
}

bool UltimateTouches::TouchNext() {
    const std::vector<Vantor::FightEudIcon*> icons = Entity::FindAll<Vantor::FightEudIcon>();
    for (std::size_t turn = 0; turn < icons.size(); ++turn) {
        // Starts after the icon touched last and wraps round: with four icons and m_next at 3 the
        // order is 3, 0, 1, 2. The modulo also copes with m_next equal to the size or left over
        // from a longer list, and with no icons the loop body never runs.
        const std::size_t index = (m_next + turn) % icons.size();
        const Vantor::NBFightCharacter* fighter = icons[index]->Character();
        const Vantor::CharacterInfo* model = fighter ? fighter->Info() : nullptr;
        const Vantor::SkillInfo* ultimate = model ? model->SkillStateInfo().BigSkillInfo() : nullptr;
        if (ultimate && ultimate->ActiveSkillState() && !model->IsDead()) {
            ClickWidget(icons[index]->GetEntity());
            m_next = index + 1;
            return true;
        }
    }
    return false;
}

Stage UltimateStage() {
    // Held by shared pointers because the test outlives this call, and copies of it must go on
    // with the same counts.
    auto framesShown = std::make_shared<int>(0);
    auto framesWaited = std::make_shared<int>(0);
    auto touches = std::make_shared<UltimateTouches>();
    return {"ultimate",
            60 * Seconds,
            [framesShown, framesWaited, touches] {
                const Vantor::CharacterInfo* caster =
                    Vantor::FightManage::Instance().BigSkillManage().BigSkillCharacter();
                // The wait is reset only by a touch that was made. The first try comes in the
                // third frame, and while no icon is ready it is repeated in every frame after
                // that.
                if (!caster) {
                    // A request that came too early is refused at the boundary, so the player touches again.
                    if (++*framesWaited >= FramesBetweenTouches && touches->TouchNext()) {
                        *framesWaited = 0;
                    }
                    *framesShown = 0;
                    return false;
                }
                *framesShown = CasterShown(*caster) ? *framesShown + 1 : 0;
                // The frames must follow one another: a single frame without the proper look sets
                // the count back to 0, so six in a row are needed before the others are examined.
                return *framesShown >= AuraFrames && OthersFrozen(*caster);
            },
            {}};
}

} // namespace Nimbus::Tour
