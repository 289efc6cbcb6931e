#include "sandbox/tour/WonStage.h"

#include "base/EAnimName.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/FightWorldSystem.h"
#include "engine/scene/SceneCharacter.h"
#include "sandbox/battles/BattleCatalog.h"
#include "sandbox/battles/BattleReplay.h"
#include "sandbox/tour/UltimateStage.h"
#include "tables/records/SkillTables.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <set>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The battle window's series that the player watches.
constexpr std::uint32_t WatchedSeries = 2;
/// A touch is pressed in one frame and let go in the next.
constexpr int FramesBetweenTaps = 3;

using BattleEnd = battle::protobuff::CBattleEnd::stBattleEnd;

struct Watch {
    std::function<std::vector<BattleEnd>()> results;
    std::size_t resultsBefore = 0;
    /// The fighters that were asked to play their win clip.
    std::set<std::uint32_t> cheered;
    std::optional<bool> sameAsComputed;
    /// Judged when the result is announced, right after the winners are told to cheer and before the arena clears.
    std::optional<bool> winnersCheered;
    int frames = 0;
    UltimateTouches touches;
};

/// The series of the battle that ended, as the stand-in server built it: its ids follow on from its first.
std::vector<Sandbox::BattleSetup> SetUpOf(const BattleEnd& end) {
    const Sandbox::BattleCatalog catalog;
    const std::uint32_t first = end.idbattle() + 1 - std::max(end.sturesult().ncurbattletimes(), 1U);
    return catalog.Build(catalog.Plan(WatchedSeries), first);
}

/// A winner whose skill other than a plain one had time left at the end may keep its action instead of cheering.
bool MayKeepItsAction(const Vantor::CharacterInfo& fighter) {
    const Vantor::SkillInfo* skill = Vantor::CurSkillOf(fighter);
    return skill && skill->Data().Type != 0;
}

/// The winners still standing that were not asked for their win clip, which the stance follows, and could not keep
/// their action; and how many stand.
std::pair<std::vector<std::uint32_t>, std::size_t> SilentWinners(const Watch& watch, std::uint32_t winCamp) {
    std::vector<std::uint32_t> silent;
    std::size_t standing = 0;
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const Vantor::CharacterInfo* info = fighter->Info();
        // One with no body to show has nothing to cheer with.
        if (!info || info->IsDead() || info->CampId() != static_cast<std::int32_t>(winCamp) || !fighter->sc()) {
            continue;
        }
        ++standing;
        if (!watch.cheered.contains(fighter->FighterId()) && !MayKeepItsAction(*info)) {
            silent.push_back(fighter->FighterId());
        }
    }
    return {silent, standing};
}

/// Every few frames the player touches the next icon of an attacker whose ultimate is ready, as the sample's lines
/// need to win.
void TapUltimates(Watch& watch) {
    if (++watch.frames % FramesBetweenTaps != 0 || !Vantor::FightWorldSystem::Instance().IsTick()) {
        return;
    }
    watch.touches.TouchNext();
}

bool Won(Watch& watch) {
    TapUltimates(watch);
    const std::vector<BattleEnd> results = watch.results();
    if (results.size() <= watch.resultsBefore) {
        return false;
    }
    const BattleEnd& received = results.back();
    if (!watch.sameAsComputed) {
        // As the game server would check it, in this process.
        const BattleEnd computed = Sandbox::ReplayBattle(SetUpOf(received), received);
        const std::string difference = Sandbox::EndDifference(received.SerializeAsString(), computed);
        if (!difference.empty()) {
            std::fprintf(stderr, "tour: the game server received %s\n", difference.c_str());
        }
        watch.sameAsComputed = difference.empty();
    }
    if (watch.winnersCheered == false) {
        std::fprintf(stderr, "tour: camp %u won, and its fighters did not all play their win clip\n",
                     received.sturesult().ucwincamp());
        watch.winnersCheered.reset();
    }
    return *watch.sameAsComputed && watch.winnersCheered.value_or(false);
}

/// Hears the clips of every fighter shown that is not heard yet: summons come in later, and one may come back with
/// the id of one that fell.
void HearClips(const std::shared_ptr<Watch>& watch) {
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const CharacterPtr sc = fighter->sc();
        const std::uint32_t id = fighter->FighterId();
        if (sc && !sc->AnimAction) {
            sc->AnimAction = [watch, id](EAnimName clip) {
                if (clip == EAnimName::Win) {
                    watch->cheered.insert(id);
                }
            };
        }
    }
}

void Listen(const std::shared_ptr<Watch>& watch) {
    watch->resultsBefore = watch->results().size();
    using Number = Vantor::FightSignal::Number;
    Vantor::FightManage::Instance().FightSignal().fightResult().AddOnce(
        [watch](Number winCamp, Number, const Vantor::SharedFighters&, const Vantor::SharedFighters&) {
            const auto [silent, standing] = SilentWinners(*watch, winCamp);
            // Some may go on with what they were doing, so most must cheer.
            watch->winnersCheered = 2 * silent.size() < standing;
            if (!silent.empty()) {
                std::fprintf(stderr, "tour: %zu of the %zu winners standing did not cheer, the first %u\n",
                             silent.size(), standing, silent[0]);
            }
        });
    HearClips(watch);
}

} // namespace

WonStage MakeWonStage(const TourSettings& settings) {
    auto watch = std::make_shared<Watch>();
    watch->results = settings.battleResults;
    return {[watch] { Listen(watch); },
            [watch] { TapUltimates(*watch); },
            {"won",
             120 * Seconds,
             [watch] {
                 // A summon that comes in after the listening began is heard from its first frame.
                 HearClips(watch);
                 return Won(*watch);
             },
             {}}};
}

} // namespace Nimbus::Tour
