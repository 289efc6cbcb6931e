/*
 * Watches a battle from outside: that a pause holds everything in place, that the first kill gets
 * its banner, and that a second battle starts empty. PauseTheBattle must run before the paused
 * stage is tested, because it records the standing that each later frame is compared with; the two
 * share one static record. The second battle is judged a single time and the verdict kept, as
 * fighting soon fills what has to be empty at the start.
 */
#include "sandbox/tour/WatchStages.h"

#include "battle/flow/FightManage.h"
#include "battle/hud/FightCenterView.h"
#include "battle/model/CharacterInfo.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/render/RenderManagers.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Entity.h"
#include "platform/widgets/Image.h"
#include "sandbox/tour/input/TourInput.h"

#include <memory>
#include <optional>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
constexpr int PausedFrames = 30;

/// Where the battle stands: its logic frame, and each fighter's place in the model and on the screen.
struct Standing {
    std::uint32_t frame = 0;
    std::vector<Vantor::Fix64Vector3> model;
    std::vector<Vector3> shown;

    // Compares the frame and both lists, sizes included, so a fighter that appears or vanishes
    // counts as a change just as a step does.
    bool operator==(const Standing&) const = default;
};

Standing Now() {
    Standing standing{.frame = Vantor::FightManage::Instance().SyncTimeUtils().Frame()};
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const CharacterPtr sc = fighter->sc();
        // Both places are added together or not at all, which keeps the two lists equally long and
        // in the same order.
        if (fighter->Info() && sc && sc->TransForm()) {
            standing.model.push_back(fighter->Info()->Position());
            standing.shown.push_back(sc->TransForm()->Position());
        }
    }
    return standing;
}

struct Pause {
    Standing before;
    int frames = 0;
    bool moved = false;
};

std::shared_ptr<Pause>& ThePause() {
    static std::shared_ptr<Pause> pause = std::make_shared<Pause>();
    return pause;
}

bool StoodStill() {
    Pause& pause = *ThePause();
    // Once set, the flag stays set, so a movement in one frame can't be made good by a return to
    // the old place.
    pause.moved = pause.moved || Now() != pause.before;
    // Counts each call, so the earliest success is the thirtieth. An empty list of places fails,
    // since a pause with no fighters on show proves nothing.
    return ++pause.frames >= PausedFrames && !pause.moved && !pause.before.model.empty();
}

const Vantor::FightCenterView* KillFeed() {
    return FindActiveComponent<Vantor::FightCenterView>();
}

bool ShowsPortrait(const Vantor::FightCenterView::Avatar& slot) {
    return slot.gameObject && slot.gameObject->IsActive() && slot.avatarImg && slot.avatarImg->GetSprite();
}

bool FirstKillShown() {
    const Vantor::FightCenterView* view = KillFeed();
    if (!view) {
        return false;
    }
    // First blood has to be used up here, whereas StartsClean wants it still to come.
    const Vantor::FightCenterView::FlowItem& banner = view->Banner();
    // The stage begins before anyone has fallen, so the first banner seen is the first kill's.
    return banner.gameObject && banner.gameObject->IsActive() && !view->IsFirstBlood() && !view->Shown().text.empty() &&
           !banner.atkAvatars.empty() && !banner.defAvatars.empty() && ShowsPortrait(banner.atkAvatars[0]) &&
           ShowsPortrait(banner.defAvatars[0]);
}

/// Nothing of the battle before: every fighter at its model scale on the fighters' layer, no aura, every presentation
/// empty and first blood still to come.
bool StartsClean() {
    const Vantor::FightWorldSystem& world = Vantor::FightWorldSystem::Instance();
    for (const Vantor::FightCharacterPtr& fighter : world.GetAllFightCharacter().GetTempList()) {
        const CharacterPtr sc = fighter->sc();
        const float scale = fighter->Info() ? fighter->Info()->Scale().ToFloat() : 0;
        if (!sc || sc->Scale() != Vector3(scale) || sc->Layer() != ELayer::Layer_GameObject) {
            return false;
        }
    }
    const Vantor::FightCenterView* feed = KillFeed();
    // The count is needed because the loop above passes when there are no fighters at all.
    return world.GetAllFightCharacter().Count() > 0 && !FindActive("UltimateAura") &&
           Vantor::RenderDamageMgr::Instance().Damages().empty() && Vantor::RenderFaceToMgr::Instance().Count() == 0 &&
           Vantor::RenderAudioMgr::Instance().Audios().Count() == 0 &&
           Vantor::RenderAudioMgr::Instance().Delays().empty() &&
           Vantor::DieGameObjectMgr::Instance().ActionCount() == 0 && feed && feed->IsFirstBlood();
}

/// Judged once, when the second battle's logic frames are about to run.
bool SecondBattleStartsClean(std::optional<bool>& verdict) {
    // Waits for the first call in which the world ticks; until then the answer is false. Later
    // calls return the stored verdict, even a bad one.
    if (!verdict && Vantor::FightWorldSystem::Instance().IsTick()) {
        verdict = StartsClean();
    }
    return verdict.value_or(false);
}

} // namespace

void PauseTheBattle() {
    // The pause comes first, so that the standing noted is that of a paused battle. Assigning a
    // new record also clears the frame count and the moved flag of an earlier pause.
    Vantor::FightWorldSystem::Instance().PauseGame(true);
    *ThePause() = {.before = Now()};
}

Stage PausedStage() {
    // The bound is 2 * 30 = 60 frames, twice what the test needs. The action, which follows a
    // passed test, lets the battle go on.
    return {"paused", 2 * Seconds, &StoodStill, [] { Vantor::FightWorldSystem::Instance().PauseGame(false); }};
}

Stage KillFeedStage() {
    return {"kill feed", 120 * Seconds, &FirstKillShown, {}};
}

Stage AgainStage() {
    // A fresh verdict for each stage made, shared with the test that fills it in.
    auto verdict = std::make_shared<std::optional<bool>>();
    return {"again", 60 * Seconds, [verdict] { return SecondBattleStartsClean(*verdict); }, {}};
}

} // namespace Nimbus::Tour
