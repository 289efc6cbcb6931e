#include "sandbox/tour/BossStage.h"

#include "base/Format.h"
#include "battle/hud/FightTopCenterBloodSlider.h"
#include "battle/model/CharacterInfo.h"
#include "battle/view/FightWorldSystem.h"
#include "engine/objects/NBAnimationManager.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/text/Text.h"
#include "sandbox/tour/input/TourInput.h"

#include <cmath>
#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// Frames for which the entrance must have been seen, so that its effect has spread.
constexpr int EntranceFrames = 6;
/// Where the opening keeps a body out of sight, below its character.
constexpr float HiddenDepth = -9999;
/// How far from the boss its entrance effect may stand.
constexpr float AtTheBoss = 0.5f;

/// The first area boss of the shown battle, as the entrance takes it.
const Vantor::NBFightCharacter* TheBoss() {
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const Vantor::CharacterInfo* info = fighter->Info();
        if (info && (info->IsAreaBoss() || info->EudType() == Vantor::EudType::MultiWaveBoss)) {
            return fighter.get();
        }
    }
    return nullptr;
}

/// The mount, or else the body.
AvatarPartPtr ModelPart(const SceneCharacter& sc) {
    const AvatarPartPtr mount = sc.GetAvatarPartByType(NBAvatarPartType::MOUNT);
    return mount ? mount : sc.GetAvatarPartByType(NBAvatarPartType::CLOTH);
}

/// How far the fighter's body stands below its character; NaN without a body.
float BodyDepth(const Vantor::NBFightCharacter& fighter) {
    const CharacterPtr sc = fighter.sc();
    const AvatarPartPtr part = sc ? ModelPart(*sc) : nullptr;
    return part && part->GameObject() ? part->GameObject()->GetTransform().LocalPosition().y : std::nanf("");
}

bool PlaysItsEntrance(const SceneCharacter& boss) {
    const AvatarPartPtr part = ModelPart(boss);
    const Animation* animation =
        part && part->GameObject() ? part->GameObject()->GetComponentInChildren<Animation>() : nullptr;
    return animation && animation->IsPlaying(NameOf(EAnimName::Appear));
}

/// The entrance effect has loaded where the boss stands.
bool EffectAtTheBoss(const Vantor::NBFightCharacter& boss) {
    const Entity* holder = FindActive(Format("Effect_{0}_", boss.AppearEffect()));
    const Vector3 at = boss.sc()->Position();
    return boss.AppearEffect() != 0 && holder && !holder->Children().empty() &&
           glm::distance(holder->GetTransform().Position(), at) < AtTheBoss;
}

/// What the boss's bar counts, or nothing without a bar.
std::string BarsLeft() {
    const Vantor::FightTopCenterBloodSlider* bar = FindActiveComponent<Vantor::FightTopCenterBloodSlider>();
    const Text* count = bar ? bar->mBloodCountText.Get() : nullptr;
    return count ? count->GetText() : "";
}

/// What the entrance has shown so far.
struct Entrance {
    /// The boss was seen playing its rise.
    bool rose = false;
    /// Frames in a row in which the boss alone stood with its effect, over a bar of three bars.
    int framesAlone = 0;
};

/// Before the battle runs, the boss alone stands in the arena, rising with its effect, over a bar of three bars.
bool BossEnters(Entrance& entrance) {
    const Vantor::FightWorldSystem& world = Vantor::FightWorldSystem::Instance();
    const Vantor::NBFightCharacter* boss = TheBoss();
    const CharacterPtr sc = boss ? boss->sc() : nullptr;
    if (!world.IsRun() || world.IsTick() || !sc || !sc->IsDone() || !sc->VisibleBody()) {
        entrance = {};
        return false;
    }
    // The rise may be over before a slow load shows the effect, which plays on for longer.
    entrance.rose = entrance.rose || PlaysItsEntrance(*sc);
    bool alone = true;
    for (const Vantor::FightCharacterPtr& fighter : world.GetAllFightCharacter().GetTempList()) {
        alone = alone && BodyDepth(*fighter) == (fighter.get() == boss ? 0 : HiddenDepth);
    }
    entrance.framesAlone = alone && EffectAtTheBoss(*boss) && BarsLeft() == "X3" ? entrance.framesAlone + 1 : 0;
    return entrance.rose && entrance.framesAlone >= EntranceFrames;
}

/// The battle runs, and the boss has lost its first bar.
bool FirstBarLost() {
    const Vantor::FightTopCenterBloodSlider* bar = FindActiveComponent<Vantor::FightTopCenterBloodSlider>();
    return Vantor::FightWorldSystem::Instance().IsTick() && bar && bar->RemainHpCount() == 2 && BarsLeft() == "X2";
}

} // namespace

std::vector<Stage> BossStages(const Delegate<void()>& tap) {
    auto entrance = std::make_shared<Entrance>();
    return {
        {"boss", 60 * Seconds, [entrance] { return BossEnters(*entrance); }, {}},
        {"boss bar",
         60 * Seconds,
         [tap] {
             tap();
             return FirstBarLost();
         },
         {}},
    };
}

} // namespace Nimbus::Tour
