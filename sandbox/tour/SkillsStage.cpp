#include "sandbox/tour/SkillsStage.h"

#include "battle/flow/FightManage.h"
#include "battle/hud/FightFlowTextView.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/CharacterInfo.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "battle/view/render/RenderDamageMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/scene/SceneCharacter.h"
#include "framework/mvc/DisplayObject.h"
#include "platform/render/Camera.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/text/Text.h"
#include "sandbox/tour/UltimateStage.h"
#include "sandbox/tour/WatchStages.h"
#include "sandbox/tour/input/TourInput.h"
#include "ui/content/tweens/UIFollowTarget.h"

#include <algorithm>
#include <cctype>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// How far from the fighter that fired it a shot is seen to be in flight.
constexpr float InFlight = 3;
/// The width of a head bar's blood at full HP, as the sample lays it out, and how much shorter a shortened one is.
constexpr float HeadBloodWidth = 92;
constexpr float Shortened = 1;

/// Inside the main camera's picture.
bool OnScreen(Vector3 point) {
    const Camera* camera = Camera::Main();
    const Vector3 viewport = camera ? camera->WorldToViewport(point) : Vector3(-1);
    return viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

bool ShowsOnScreen(const NBU3dEffect& effect) {
    return effect.BDone() && effect.EffectGo() && effect.Visible() && OnScreen(effect.Position());
}

/// No ultimate plays, and the arena is lit again.
bool InFullLight() {
    return !Vantor::FightManage::Instance().BigSkillManage().BigSkillCharacter() &&
           !Vantor::FightWorldSystem::Instance().BigSkillState() && !ArenaDark();
}

/// A shot's effect has loaded and shows on the screen, well away from the fighter that fired it.
bool ShotInFlight() {
    const Vantor::RenderBulletMgr& bullets = Vantor::RenderBulletMgr::Instance();
    for (std::size_t i = 0; i < bullets.Actions().Count(); ++i) {
        const Vantor::BulletInfo& bullet = *bullets.Actions().GetList()[i];
        const NBU3dEffect& effect = *bullets.Actions().GetTempList()[i]->m_effect;
        const Vantor::CharacterInfo* parent = bullet.Parent();
        if (bullet.SkillType() == Vantor::SkillType::Trace && parent && ShowsOnScreen(effect) &&
            Vantor::Fix64Vector3::Distance(bullet.Position(), parent->Position()).ToFloat() > InFlight) {
            return true;
        }
    }
    return false;
}

/// A hit effect plays on the screen.
bool HitShown() {
    const std::vector<Vantor::RenderDamageInfo>& hits = Vantor::RenderDamageMgr::Instance().Damages();
    return std::ranges::any_of(
        hits, [](const Vantor::RenderDamageInfo& hit) { return hit.Effect() && ShowsOnScreen(*hit.Effect()); });
}

bool IsNumber(const std::string& text) {
    const std::size_t digits = text.find_first_not_of("+-");
    return digits != std::string::npos && digits < 2 &&
           std::all_of(
               text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
               [](unsigned char letter) { return std::isdigit(letter) != 0; });
}

/// Whether that point is the head of a fighter still standing, on the screen.
bool IsAStandingHead(const Transform* point) {
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const CharacterPtr sc = fighter->sc();
        if (point && sc && fighter->Info() && !fighter->Info()->IsDead() &&
            sc->GetSkeleton(ESkeleton::eHeadBlood) == point) {
            return OnScreen(point->Position());
        }
    }
    return false;
}

/// A number floats over the head of a fighter still standing.
bool DamageNumberOverAHead() {
    const Vantor::FightFlowTextView* view = FindActiveComponent<Vantor::FightFlowTextView>();
    const Transform* layer = view ? view->NormalLayer.Get() : nullptr;
    if (!layer) {
        return false;
    }
    for (const Entity* item : layer->GetEntity().Children()) {
        const Entity* label = item->IsActive() ? item->FindChild("Root/Text") : nullptr;
        const Text* text = label && label->IsActive() ? label->GetComponent<Text>() : nullptr;
        const UIFollowTarget* follow = item->GetComponent<UIFollowTarget>();
        if (text && IsNumber(text->GetText()) && follow && IsAStandingHead(follow->target.Get())) {
            return true;
        }
    }
    return false;
}

/// The head bar of a fighter still standing falls short of its full width.
bool ShortenedBar() {
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const CharacterPtr sc = fighter->sc();
        const DisplayObject* head = sc && fighter->Info() && !fighter->Info()->IsDead() ? sc->HeadFace() : nullptr;
        const Entity* blood = head && head->GetEntity().IsActive() ? head->GetEntity().FindChild("Blood") : nullptr;
        const LayoutRect* bar = blood ? blood->GetComponent<LayoutRect>() : nullptr;
        if (bar && bar->SizeDelta().x < HeadBloodWidth - Shortened) {
            return true;
        }
    }
    return false;
}

} // namespace

Stage SkillsStage() {
    return {"skills", 60 * Seconds,
            [] { return InFullLight() && ShotInFlight() && HitShown() && DamageNumberOverAHead() && ShortenedBar(); },
            &PauseTheBattle};
}

} // namespace Nimbus::Tour
