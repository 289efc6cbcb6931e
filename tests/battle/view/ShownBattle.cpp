/*
 * Runs a whole battle offscreen for the view tests, on the manager and fight world singletons,
 * which are destroyed after each test. The constructor registers the components, loads scripts and
 * tables and gives coroutines a host. SetUp then hands one built battle to the manager, and Open
 * starts the game and waits for logic frames. From there a test advances the fight with FixedStep
 * and reads fighters, queues and clip speeds through the helpers.
 */
#include "tests/battle/view/ShownBattle.h"

#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/Widget.h"
#include "tables/records/FormationTables.h"
#include "ui/content/containers/Registration.h"
#include "ui/framework/windows/Registration.h"

namespace Vantor {

using namespace Nimbus;

ShownBattle::ShownBattle() {
    RegisterWidgetComponents();
    RegisterWindowComponents();
    RegisterContainerComponents();
    LoadSampleScripts();
    EXPECT_TRUE(Load());
    // The host outlives a level change, so routines that were started before one go on running
    // after it.
    Entity& host = Entity::Create("routines");
    host.KeepAcrossLevels();
    CoroutineManager::Init(host.AddComponent<TestHost>());
}

ShownBattle::~ShownBattle() {
    FightWorldSystem::DestroyInstance();
    RenderGameObjectMgr::Instance().Reset();
    RenderBigSkillMgr::Instance().Reset();
    RenderGameObjectMgr::Instance().ShowEffect = true;
    FightManage::DestroyInstance();
    // Checked last, so that an error logged while the world and the managers are torn down fails
    // the test too.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void ShownBattle::SetUp(std::uint32_t mode, std::vector<std::uint32_t> heroes) {
    SetUp(mode, heroes, heroes);
}

void ShownBattle::SetUp(std::uint32_t mode, std::vector<std::uint32_t> attackers,
                        std::vector<std::uint32_t> defenders) {
    Sandbox::SeriesPlan plan{.mode = mode, .seconds = 90, .battles = {{std::move(attackers), std::move(defenders)}}};
    Sandbox::BattleSetup setup = SampleCatalog().Build(plan, 1049)[0];
    setup.parameters.set_dwbatmode(mode);
    SetUpSeries(shown, {setup});
    world.SetIsRun(true);
}

bool ShownBattle::Open() {
    world.StartGame();
    return RunUntil([&] { return world.IsTick(); });
}

void ShownBattle::FixedStep(int steps) {
    for (int i = 0; i < steps; ++i) {
        world.LateTick();
    }
}

std::vector<NBFightCharacter*> ShownBattle::Visible() const {
    std::vector<NBFightCharacter*> characters;
    for (const FightCharacterPtr& character : world.GetAllFightCharacter().GetTempList()) {
        characters.push_back(character.get());
    }
    return characters;
}

std::vector<std::uint32_t> ShownBattle::CampIds(std::int32_t camp) {
    std::vector<std::uint32_t> ids;
    for (const UserInfo* fighter : shown.Users().CampUsers(camp)) {
        ids.push_back(fighter->GetId());
    }
    return ids;
}

bool ShownBattle::QueueIsEmpty() {
    // A target may stay in the map with nothing but empty lists; that does not count as a waiting
    // action.
    auto& actions = shown.ShowActionManager().GetActions();
    for (std::size_t target = 0; target < actions.Count(); ++target) {
        for (const auto& list : actions.ValueAt(target).GetTempList()) {
            if (!list.empty()) {
                return false;
            }
        }
    }
    return true;
}

std::optional<float> ShownBattle::PlayingSpeed(const SceneCharacter& sc) {
    const AvatarPartPtr body = sc.GetAvatarPartByType(NBAvatarPartType::CLOTH);
    // A missing body, a body without an object and one without an Animation all end in nullopt, as
    // does an Animation with no playing state.
    const Animation* animation =
        body && body->GameObject() ? body->GameObject()->GetComponentInChildren<Animation>() : nullptr;
    if (animation) {
        for (const auto& state : animation->States()) {
            if (state->IsPlaying()) {
                return state->speed;
            }
        }
    }
    return std::nullopt;
}

} // namespace Vantor
