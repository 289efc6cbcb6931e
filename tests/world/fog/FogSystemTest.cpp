/*
 * Follows the fog system through its whole cycle: the worker computes a grid, the main thread
 * uploads it, the blend runs and the next pass begins. In each pixel b and a hold the visible and
 * explored values of the latest pass, while r and g hold the shown values that catch up with them.
 * Queries and saves work on that grid, not on the texture. Tests load a configuration first, then
 * set the system's fields, then call FOWLogic's Init(), and mostly end with Dispose(), which stops
 * the worker and saves.
 */
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Input.h"
#include "tests/world/fog/FogFixture.h"
#include "world/fog/FOWRevealer.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

/// 10 texels over 48 units from the origin, no blur and no blending, and the offsets (−3, 3). A temporary revealer of
/// radius 16 at (21.7, 26.3) spans 4 texels: its centre (5, 5) moves to (2, 8), and (5, 5) itself stays dark, since
/// (5 − 2)² + (5 − 8)² = 18 is beyond R² = 16.
class FogSystemTest : public FogFixture {
protected:
    // A texel is 48 / 10 = 4.8 units, and positions round to the nearest one: 21.7 / 4.8 = 4.52
    // and 26.3 / 4.8 = 5.48 both give 5.
    static constexpr Vector3 Revealer{21.7f, 0, 26.3f};
    /// Texel (2, 8), the shifted centre, and texel (7, 3).
    static constexpr Vector3 ShiftedCentre{9.6f, 0, 38.4f};
    static constexpr Vector3 Cached{33.6f, 0, 14.4f};
    // The grid is stored row by row, so column 2 of row 8 is byte 82, and column 7 of row 3 is
    // byte 37.
    static constexpr std::size_t ShiftedTexel = 8 * 10 + 2;
    static constexpr std::size_t CachedTexel = 3 * 10 + 7;
    static constexpr int MapId = 4001;

    // The size must be set before Init(), which allocates the grid by it. The radius offsets keep
    // their defaults, on which the shifted centre depends. Centre (24, 24) with size 48 puts the
    // origin at (0, 0).
    void SetUpFog() {
        FOWSystem& fog = FOWSystem::instance();
        fog.textureSize = 10;
        fog.blurIterations = 0;
        fog.textureBlendTime = 0;
        FOWLogic::instance().Init(48, 24, 24);
    }

    /// A saved cache of this map whose texel (7, 3) is explored.
    void PersistCache() {
        IniBytes bytes(100);
        // 0x2a is 42, neither 0 nor the 255 of a fresh reveal, so a check can tell the cached
        // value from a new one.
        bytes[CachedTexel] = 0x2a;
        Persist("[FogCfg]\nFogDataId=4001\nFogDatas=" + ToIniText(bytes) + "\n");
    }

    FOWSystem& Fog() { return FOWSystem::instance(); }
};

TEST_F(FogSystemTest, TheWorkerRevealsAroundTheShiftedCentreAndExploredFollowsAPassLater) {
    LoadConfig(MapId);
    // Before a set-up there is no grid to answer.
    EXPECT_FALSE(Fog().IsVisible(ShiftedCentre));
    EXPECT_FALSE(Fog().IsExplored(ShiftedCentre));
    SetUpFog();
    EXPECT_EQ(Fog().mOrigin, Vector3(0));
    EXPECT_FALSE(Fog().IsVisible(ShiftedCentre));
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    RunPasses(1);
    EXPECT_TRUE(Fog().IsVisible(ShiftedCentre));
    EXPECT_FALSE(Fog().IsVisible(Revealer));
    // Explored reads the previous channel, which catches up at the next pass.
    EXPECT_FALSE(Fog().IsExplored(ShiftedCentre));
    ASSERT_TRUE(Fog().texture());
    EXPECT_EQ(Fog().texture()->Width(), 10);
    EXPECT_EQ(Fog().texture()->Sampling(),
              (TextureSampling{.filter = TextureFilter::Bilinear, .wrap = TextureWrap::Clamp, .mipmaps = false}));
    // After the first pass only the new values b and a are full. The shown r and g were moved
    // before the reveal was computed and are still 0.
    EXPECT_EQ(Fog().texture()->Pixels()[ShiftedTexel], (Pixel{0, 0, 255, 255}));
    RunPasses(1);
    EXPECT_TRUE(Fog().IsExplored(ShiftedCentre));
    EXPECT_FALSE(Fog().IsExplored(Revealer));
    // Outside the square the nearest edge texel answers: (0, 9) lies in the circle, (9, 0) does not.
    EXPECT_TRUE(Fog().IsVisible({-1000, 0, 1000}));
    EXPECT_TRUE(Fog().IsExplored({-1000, 0, 1000}));
    EXPECT_FALSE(Fog().IsVisible({1000, 0, -1000}));
    // Only x is out of range here, so texel (9, 8) answers. Its distance (9 − 2)² = 49 is beyond
    // 16.
    EXPECT_FALSE(Fog().IsVisible({1000, 0, ShiftedCentre.z}));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, TheCachedAreaComesBackAndTheDisposeSavesItWithTheNewReveal) {
    PersistCache();
    LoadConfig(MapId);
    SetUpFog();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    RunPasses(1);
    // One pass is enough here, unlike for a new reveal, because the cached value was in the grid
    // before the pass began.
    EXPECT_TRUE(FOWLogic::instance().IsExplored(Cached));
    // Without a blend time the shown channels catch up fully.
    EXPECT_EQ(Fog().FinishedGrid()[CachedTexel].g, 0x2a);
    FOWLogic::instance().Dispose();
    EXPECT_EQ(FOWSystem::Existing(), nullptr);
    const std::optional<IniBytes>& saved = FogConfig::instance().FogDatas();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 100u);
    // Texel (7, 3) lies at 25 + 25 = 50 from the shifted centre, outside R² = 16, so the new
    // reveal leaves the cached value as it was.
    EXPECT_EQ((*saved)[CachedTexel], 0x2a);
    EXPECT_EQ((*saved)[ShiftedTexel], 0xff);
    EXPECT_EQ((*saved)[5 * 10 + 5], 0);
    EXPECT_THAT(SavedText(), testing::HasSubstr(ToIniText(*saved)));
}

TEST_F(FogSystemTest, AQueryOutsideTheSquareReadsTheNearestEdgeTexel) {
    // Only the edge texels (4, 0), (4, 9), (0, 4) and (9, 4) are explored; a texel is 4.8 units, so 4 lies at 19.2.
    IniBytes bytes(100);
    for (const std::size_t texel : {4, 9 * 10 + 4, 4 * 10, 4 * 10 + 9}) {
        bytes[texel] = 0x51;
    }
    Persist("[FogCfg]\nFogDataId=4001\nFogDatas=" + ToIniText(bytes) + "\n");
    LoadConfig(MapId);
    SetUpFog();
    RunPasses(1);
    struct Case {
        Vector3 position;
        bool explored;
    };
    // The two false cases sit right beside an explored texel: 24 is column 5 of row 9, and 38.4 is
    // row 8 of column 4. Clamping must pick the one nearest texel and not a neighbour.
    const Case cases[] = {
        {{19.2f, 0, -500}, true}, {{19.2f, 0, 500}, true}, {{-500, 0, 19.2f}, true},
        {{500, 0, 19.2f}, true},  {{24, 0, 500}, false},   {{19.2f, 0, 38.4f}, false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(Fog().IsExplored(one.position), one.explored) << one.position.x << ", " << one.position.z;
    }
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, OneTexelIsTheSmallestGrid) {
    LoadConfig(MapId);
    FOWSystem& fog = Fog();
    fog.blurIterations = 0;
    fog.textureBlendTime = 0;
    fog.textureSize = 0;
    // A grid without texels is refused by an exception, and the set-up below shows that a proper
    // Init() still works afterwards.
    EXPECT_THROW(FOWLogic::instance().Init(48, 24, 24), std::invalid_argument);
    // Unshifted, a revealer of radius 30 at the centre covers the one texel: r = 30 / 48 × 1.2 = 0.75, R² = 1.
    fog.textureSize = 1;
    fog.radiusOffsetX = 0;
    fog.radiusOffsetY = 0;
    FOWLogic::instance().Init(48, 24, 24);
    FOWLogic::instance().AddTempRevealer({24, 0, 24}, 30, 100000);
    RunPasses(1);
    // Whatever the position, the query ends at the only texel there is.
    EXPECT_TRUE(fog.IsVisible({-100, 0, 100}));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, TheShownChannelsCatchUpByTheBlendReachedWhenThePassWasAskedFor) {
    // The first frame blends 0.033 / 0.33 = 0.1 of the way and asks for a pass, which moves the cached 42 by 0.1.
    PersistCache();
    LoadConfig(MapId);
    SetUpFog();
    // Changed after the set-up, which works because the blend time is read while frames run,
    // unlike the texture size.
    Fog().textureBlendTime = 0.33f;
    RunPasses(1);
    // 42 × 0.1 = 4.2 is stored as 4, while a keeps the full 42.
    EXPECT_EQ(Fog().FinishedGrid()[CachedTexel].g, 4);
    EXPECT_EQ(Fog().FinishedGrid()[CachedTexel].a, 42);
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, TheLastVisibleValueCountsAsSeenAbove64) {
    // 20 texels over 51.8 units: a character's r = 384 / 51.8 = 7.41 texels, R² = 55. Its centre is (10, 10), so
    // d = 41 gives trunc(14 / 55 × 255) = 64, and d = 34 gives 97. Once the character is gone, only the previous
    // visible value remains.
    LoadConfig(MapId);
    FOWSystem& fog = FOWSystem::instance();
    fog.textureSize = 20;
    fog.blurIterations = 0;
    fog.textureBlendTime = 0;
    fog.radiusOffsetX = 0;
    fog.radiusOffsetY = 0;
    const float worldSize = 51.8f;
    FOWLogic::instance().Init(worldSize, worldSize / 2, worldSize / 2);
    const float s = 20 / worldSize;
    // Turns a texel position into world units. The character at (10.2, 9.8) rounds to texel (10,
    // 10).
    const auto at = [s](float column, float row) { return Vector3(column / s, 0, row / s); };
    const auto scene = std::make_shared<NBScene>();
    const auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "watcher");
    character->SetPosition(at(10.2f, 9.8f));
    FOWLogic::instance().AddCharactor(Value(character));
    // Computes and uploads within the call, so the test decides exactly which passes happen: one
    // with the character and one without.
    fog.RenderImmediately();
    EXPECT_TRUE(fog.IsVisible(at(15, 14)));
    character->Destroy(true);
    Step();
    FOWLogic::instance().Update(33);
    fog.RenderImmediately();
    ASSERT_EQ(fog.FinishedGrid()[14 * 20 + 15].r, 64);
    EXPECT_EQ(fog.FinishedGrid()[14 * 20 + 15].b, 0);
    // With b at 0 only r can answer, and 64 is not above the limit. Texel (14, 15) has the same
    // distance of 41, while (15, 13) holds 97 and passes.
    EXPECT_FALSE(fog.IsVisible(at(15, 14)));
    EXPECT_FALSE(fog.IsVisible(at(14, 15)));
    EXPECT_TRUE(fog.IsVisible(at(15, 13)));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, ARevealerThatEndedIsHandedOutAgainOnceThePassHasLetItGo) {
    LoadConfig(MapId);
    SetUpFog();
    std::shared_ptr<FOWTempRevealer> first = FOWLogic::instance().AddTempRevealer(Revealer, 16, 10);
    const FOWTempRevealer* used = first.get();
    // The test lets go of its reference, leaving only the fog holding the revealer. The raw
    // pointer serves just to compare addresses.
    first.reset();
    RunPasses(1);
    Step();
    // The 10 ms are used up in the new frame, so the revealer ends here, but a running pass may
    // still hold it.
    FOWLogic::instance().Update(10);
    // A pass asked for before the upkeep may still be running; the one after it lets the revealer go.
    RunPasses(2);
    EXPECT_EQ(FOWLogic::instance().AddTempRevealer(Revealer, 16, 10).get(), used);
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, ARevealerQueuedBeforeASetUpDoesNotJoinIt) {
    LoadConfig(MapId);
    const std::shared_ptr<FOWTempRevealer> early = FOWTempRevealer::Get();
    early->InitInfo(Revealer, 16, 100000);
    // Goes straight to the system's queue, past FOWLogic's list, at a time when no fog is set up.
    // Init() has to drop what waits there.
    FOWSystem::AddRevealer(early);
    SetUpFog();
    RunPasses(1);
    EXPECT_FALSE(Fog().IsVisible(ShiftedCentre));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, ASecondInitOfTheSystemReplacesItsWorker) {
    LoadConfig(MapId);
    SetUpFog();
    // Calls the system's own Init(), with no Dispose() in between. The passes must still go round,
    // and a revealer added afterwards must still arrive.
    Fog().Init();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    RunPasses(1);
    EXPECT_TRUE(Fog().IsVisible(ShiftedCentre));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, ADisposeBeforeAnyPassKeepsTheCachedArea) {
    PersistCache();
    LoadConfig(MapId);
    SetUpFog();
    FOWLogic::instance().Dispose();
    ASSERT_TRUE(FogConfig::instance().FogDatas());
    // No pass has finished, so what is saved must still carry the loaded cache and not an empty
    // grid.
    EXPECT_EQ((*FogConfig::instance().FogDatas())[CachedTexel], 0x2a);
}

TEST_F(FogSystemTest, ADisposeSavesThePassThatWaitsForItsUpload) {
    LoadConfig(MapId);
    SetUpFog();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    FOWLogic::instance().Hide();
    // With rendering hidden, the finished grid stops at this state and is never uploaded.
    // Dispose() must save from the grid itself, or this reveal would be lost.
    ASSERT_TRUE(StepUntil([&] { return Fog().state() == FOWSystem::State::UpdateTexture; }));
    FOWLogic::instance().Dispose();
    ASSERT_TRUE(FogConfig::instance().FogDatas());
    EXPECT_EQ((*FogConfig::instance().FogDatas())[ShiftedTexel], 0xff);
}

TEST_F(FogSystemTest, AFogWhoseMapIsNoLongerTheCachedOneIsNotSaved) {
    PersistCache();
    LoadConfig(MapId);
    SetUpFog();
    RunPasses(1);
    // Moves the configuration to another map while the fog of 4001 still runs. Saving now would
    // store the area of 4001 under the id 4002.
    LoadConfig(4002);
    FOWLogic::instance().Dispose();
    EXPECT_EQ(FogConfig::instance().FogDatas(), std::nullopt);
}

// A world that reports the maze's scene type, for which the fog leaves the cache alone in both
// directions.
class WorldMaze final : public GameWorld {
public:
    std::optional<int> MainType() override { return SceneMainType::WorldMazeScene; }
};

TEST_F(FogSystemTest, AWorldMazeNeitherLoadsNorSavesTheCache) {
    PersistCache();
    LoadConfig(MapId);
    WorldMaze maze;
    // Declared after the maze, so it is destroyed first and never outlives the world it refers to.
    const GameWorld::Wiring wiring(maze);
    SetUpFog();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    RunPasses(2);
    EXPECT_FALSE(Fog().IsExplored(Cached));
    // Escape normally saves, and so does the Dispose() below. In a maze neither may change the
    // cached bytes.
    Input::InjectKey(Key::Escape, true);
    Step();
    Input::InjectKey(Key::Escape, false);
    FOWLogic::instance().Dispose();
    ASSERT_TRUE(FogConfig::instance().FogDatas());
    EXPECT_EQ((*FogConfig::instance().FogDatas())[ShiftedTexel], 0);
    EXPECT_EQ((*FogConfig::instance().FogDatas())[CachedTexel], 0x2a);
}

TEST_F(FogSystemTest, TheBackHomeAndMenuKeysSaveOncePerPress) {
    LoadConfig(MapId);
    SetUpFog();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    RunPasses(1);
    for (const Key key : {Key::Escape, Key::Home, Key::Menu}) {
        // A single byte serves as a marker: a save replaces it with the 100 bytes of the grid, and
        // without a save it stays.
        FogConfig::instance().SetFogDatas(IniBytes{1});
        Input::InjectKey(key, true);
        Step();
        ASSERT_TRUE(FogConfig::instance().FogDatas());
        EXPECT_EQ(FogConfig::instance().FogDatas()->size(), 100u);
        EXPECT_EQ((*FogConfig::instance().FogDatas())[ShiftedTexel], 0xff);
        // Held on, it saves no more.
        FogConfig::instance().SetFogDatas(IniBytes{1});
        // Five more frames with the key still down must leave the marker, since only the press
        // itself triggers a save.
        Step(5);
        EXPECT_EQ(FogConfig::instance().FogDatas(), IniBytes{1});
        // The release gets a frame of its own before the next key is pressed.
        Input::InjectKey(key, false);
        Step();
    }
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, DestroyingTheFogObjectStopsTheWorkerWithoutSaving) {
    PersistCache();
    LoadConfig(MapId);
    SetUpFog();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    RunPasses(1);
    Fog().GetEntity().Destroy();
    Step(3);
    // The reveal was computed but is absent from the cache, so destroying the entity does not save
    // as Dispose() does. The persisted cache makes sure there are bytes to look at.
    EXPECT_EQ((*FogConfig::instance().FogDatas())[ShiftedTexel], 0);
    EXPECT_EQ(FOWSystem::Existing(), nullptr);
    // A fog that runs when the engine ends goes with it.
    SetUpFog();
    // Restarts with a worker still running and no Dispose(), so the engine's own teardown has to
    // end it.
    RestartEngine();
}

TEST_F(FogSystemTest, ASecondInitTearsTheFirstFogDownAndSavesItsCache) {
    LoadConfig(MapId);
    SetUpFog();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    RunPasses(1);
    FOWLogic::instance().Init(48, 24, 24);
    EXPECT_EQ(Entity::FindAll<FOWSystem>().size(), 1u);
    EXPECT_TRUE(FOWLogic::instance().Revealers().empty());
    ASSERT_TRUE(FogConfig::instance().FogDatas());
    EXPECT_EQ((*FogConfig::instance().FogDatas())[ShiftedTexel], 0xff);
    // The new fog, of the default 512 texels, starts from that cache: byte 82 is texel (82, 0).
    RunPasses(1);
    // Texel 82 lies at 82 × 48 / 512 = 7.6875 units. Row 8, column 2 of the old grid thus turns up
    // in row 0 of the new one, since the 100 bytes are taken in order whatever the size.
    const Vector3 texel82{82 * 48 / 512.0f, 0, 0};
    EXPECT_TRUE(FOWSystem::instance().IsExplored(texel82));
    // The revealer went with the first fog, so the texel is explored but not visible.
    EXPECT_FALSE(FOWSystem::instance().IsVisible(texel82));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, WhileRenderingIsOffTheFinishedGridWaitsAndNoOtherPassStarts) {
    LoadConfig(MapId);
    SetUpFog();
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    FOWLogic::instance().Hide();
    ASSERT_TRUE(StepUntil([&] { return Fog().state() == FOWSystem::State::UpdateTexture; }));
    Step(20);
    EXPECT_EQ(Fog().state(), FOWSystem::State::UpdateTexture);
    EXPECT_FALSE(Fog().texture());
    // Queries read the finished grid, so they already know of the reveal although no texture
    // exists yet.
    EXPECT_TRUE(Fog().IsVisible(ShiftedCentre));
    FOWLogic::instance().Show();
    Step();
    EXPECT_EQ(Fog().state(), FOWSystem::State::Blending);
    EXPECT_TRUE(Fog().texture());
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, TheBlendRisesFromZeroAfterEachUploadButTheFirst) {
    LoadConfig(MapId);
    SetUpFog();
    Fog().textureBlendTime = 0.33f;
    // A long interval, so that no other pass restarts the blend during the 21 frames, 0.693
    // seconds in all, that are stepped below.
    Fog().updateFrequency = 1;
    RunPasses(1);
    EXPECT_GT(Fog().blendFactor(), 0.0f);
    RunPasses(1);
    EXPECT_EQ(Fog().blendFactor(), 0.0f);
    Step(1, 0.033f);
    EXPECT_NEAR(Fog().blendFactor(), 0.1f, 1e-5f);
    // Twenty more steps of 0.1 would reach 2.1; the factor stops at 1.
    Step(20, 0.033f);
    EXPECT_EQ(Fog().blendFactor(), 1.0f);
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, WithoutABlendTimeTheBlendIsWholeEvenInAFrameOfNoTime) {
    LoadConfig(MapId);
    SetUpFog();
    RunPasses(1);
    // As when the game's time is stopped.
    Step(1, 0);
    // Elapsed time and blend time are both 0, and 0 / 0 is not a usable factor, so a zero blend
    // time must count as a finished blend without dividing.
    EXPECT_EQ(Fog().blendFactor(), 1.0f);
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, RenderingAtOnceShowsTheRevealWithoutWaiting) {
    LoadConfig(MapId);
    SetUpFog();
    Fog().blurIterations = 1;
    FOWLogic::instance().AddTempRevealer(Revealer, 16, 100000);
    // No frame is stepped between this call and the checks, so the pass, the upload and the full
    // blend must all be done when it returns.
    Fog().RenderImmediately();
    EXPECT_EQ(Fog().blendFactor(), 1.0f);
    ASSERT_TRUE(Fog().texture());
    EXPECT_EQ(Fog().texture()->Pixels()[ShiftedTexel].b, 255);
    EXPECT_TRUE(Fog().IsVisible(ShiftedCentre));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, TheWorkerRunsBesideRevealersThatMoveComeAndGo) {
    LoadConfig(MapId);
    SetUpFog();
    // No interval between passes keeps the worker as busy as possible while the main thread
    // changes its revealers.
    Fog().updateFrequency = 0;
    Fog().blurIterations = 1;
    const auto scene = std::make_shared<NBScene>();
    const auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "runner");
    FOWLogic::instance().AddCharactor(Value(character));
    for (int x = 0; x < 48; ++x) {
        character->SetPosition({static_cast<float>(x), 0, 20});
        const std::shared_ptr<FOWTempRevealer> flash =
            FOWLogic::instance().AddTempRevealer({static_cast<float>(x), 0, 30}, 5, 66);
        // Every third flash is removed by hand. The others have 66 ms and end after two upkeeps of
        // 33, so both ways of ending happen while passes run.
        if (x % 3 == 0) {
            FOWLogic::instance().RemoveTempRevealer(flash);
        }
        // The main thread goes on with its frames while the worker computes.
        Step();
        FOWLogic::instance().Update(33);
        // The runner's centre is shifted to row 7 and reaches 4 texels, so row 0 stays dark
        // throughout. A lit texel here would mean that a revealer was read wrongly.
        EXPECT_FALSE(Fog().IsVisible({47, 0, 0}));
        RunPasses(1);
    }
    // Texel (8, 4) lies within the reveal of (7, 7), where the runner was near its end.
    RunPasses(1);
    EXPECT_TRUE(Fog().IsExplored({40, 0, 20}));
    EXPECT_FALSE(Fog().IsExplored({47, 0, 0}));
    FOWLogic::instance().Dispose();
}

TEST_F(FogSystemTest, TheFogEndsPromptlyWhateverBlurItWasAskedFor) {
    LoadConfig(MapId);
    SetUpFog();
    // Two billion rounds would keep a pass going far beyond the test. The wait below lets the pass
    // start, and Dispose() must then break into the blur instead of waiting for its end.
    Fog().blurIterations = 2000000000;
    ASSERT_TRUE(StepUntil([&] { return Fog().state() != FOWSystem::State::Blending; }));
    FOWLogic::instance().Dispose();
    EXPECT_EQ(FOWSystem::Existing(), nullptr);
}

} // namespace
} // namespace Nimbus
