/*
 * Plays a short sample clip, first through the video player component and then through the
 * operation that wraps it in an effect. Callbacks append words to a shared list, so a test can
 * check which events came, in what order and how often, while frame counts show when the end was
 * reported. The operation tests also cover effects that cannot play, are destroyed in mid-play or
 * are halted. They hold the operation through a weak pointer, so they can tell whether it is
 * released afterwards.
 */
#include "engine/effects/NBU3dEffect.h"
#include "engine/look/VideoOper.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/video/FullScreenVideo.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/Near.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tests/support/video/SampleVideo.h"

namespace Nimbus {
namespace {

using namespace testing;

class VideoPlayers : public GraphicsTest {
protected:
    VideoPlayers() {
        WriteSampleVideo(folder / "clip.mkv");
        AddFlatCamera();
    }

    NBVideoPlayer& AddPlayer(Entity& holder) {
        NBVideoPlayer& player = holder.AddComponent<NBVideoPlayer>();
        player.videoName = folder / "clip.mkv";
        player.onPlayStart = [this] { told.push_back("start"); };
        player.onPlayFinish = [this] {
            told.push_back("finish");
            // The frame is noted inside the callback, because a test looks at the result some
            // steps later and could not tell when it came.
            finishedAt = Time::FrameCount();
        };
        return player;
    }

    FreshLook look;
    std::vector<std::string> told;
    int finishedAt = -1;
};

TEST_F(VideoPlayers, PlaysToItsEndAndReportsTwoFrameEndsLater) {
    Entity& holder = Entity::Create("video");
    AddPlayer(holder);
    // The first step makes the player create its FullScreenVideo and report the start; before that
    // there is no video to ask for.
    Step();
    EXPECT_THAT(told, ElementsAre("start"));
    Ref<FullScreenVideo> video = holder.GetComponent<FullScreenVideo>();
    ASSERT_TRUE(video);
    EXPECT_TRUE(StepUntil([&] { return video->Position() > 0.2; }));
    SaveScreenshot("look_video");
    // The two points share a column and differ in height, so a picture drawn upside down would
    // swap the colours and fail.
    EXPECT_THAT(PixelAt(32, 48), LooksLike(Colors::Red, 0.15f));
    EXPECT_THAT(PixelAt(32, 16), LooksLike(Colors::Blue, 0.15f));

    EXPECT_TRUE(StepUntil([&] { return !video->IsPlaying(); }));
    const int endedAt = Time::FrameCount();
    // The video has stopped, but the finish is not reported yet. If the stop is seen in frame 100,
    // the finish has to come in frame 101.
    EXPECT_TRUE(told.size() == 1);
    Step(2);
    EXPECT_THAT(told, ElementsAre("start", "finish"));
    EXPECT_EQ(finishedAt, endedAt + 1);
    // More steps must not bring a second finish.
    Step(5);
    EXPECT_THAT(told, SizeIs(2));
}

TEST_F(VideoPlayers, APlayerSwitchedOffBeforeItsFirstPassNeverPlays) {
    Entity& holder = Entity::Create("video");
    holder.SetActive(false);
    AddPlayer(holder);
    Step(5);
    EXPECT_THAT(told, IsEmpty());
    EXPECT_EQ(holder.GetComponent<FullScreenVideo>(), nullptr);
}

TEST_F(VideoPlayers, AFileThatCannotPlayStillFinishes) {
    Entity& holder = Entity::Create("video");
    AddPlayer(holder).videoName = folder / "missing.mkv";
    // Both words still arrive, so a caller waiting for the finish is not left hanging by a missing
    // file. The failure shows up as a logged error.
    EXPECT_TRUE(StepUntil([&] { return told.size() == 2; }));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
}

/// Video effects, one without a player, an asset that is no template, one that fails to load, and an unknown id.
class VideoOperations : public GraphicsTest {
protected:
    // Still, Wrong and Lost follow on as 21, 22 and 23. The values have to match the numbers at
    // the front of the asset names below, and 99 has no asset.
    enum : std::uint32_t { Movie = 20, Still, Wrong, Lost, Unknown = 99 };

    VideoOperations() {
        const std::string clip = folder / "clip.mkv";
        WriteSampleVideo(clip);
        // The player sits on a child, so the operation has to look below the root of the effect to
        // find it.
        const std::string movie = R"({"type": "Template", "name": "Movie", "children": [{"name": "Screen",
            "components": [{"type": "NBVideoPlayer", "videoName": ")" +
                                  clip + R"("}]}]})";
        const std::string still = R"({"type": "Template", "name": "Still"})";
        InstallAssets({{"prefab/20_movie.json", movie},
                       {"prefab/21_still.json", still},
                       {"prefab/22_wrong.json", R"({"type": "Material", "shader": "Nimbus/Unlit"})"},
                       {"prefab/23_lost.json", still}});
        // Being optional, look can be built here, after the assets are installed, and not before
        // the constructor body.
        look.emplace();
        // Points the resource at an asset that does not exist, so the id is known but its load
        // fails.
        NBEngine::resMgr()->GetResourceById(Lost)->SetMainAsset("absent", "prefab", "absent", 1);
        AddFlatCamera();
    }

    /// Runs and forgets an operation for `id`, with or without callbacks; `told` hears of each, and of the result.
    std::weak_ptr<VideoOper> Run(std::uint32_t id, bool withCallbacks = true) {
        // This function holds the operation just until it returns. From then on whatever runs it
        // must keep it alive, and a weak pointer that expires shows that it was let go. The
        // listeners capture the fixture and not the operation, as an operation held by its own
        // listener would not be released.
        auto oper = std::make_shared<VideoOper>(id);
        oper->pos = {0, 1, 0};
        if (withCallbacks) {
            oper->onStartPlay = [this] { told.push_back("start"); };
            oper->onFinshPlay = [this] { told.push_back("finish"); };
        }
        oper->OperationCompleteSignal().AddListener([this](const OperPtr& done) {
            const auto& video = static_cast<const VideoOper&>(*done);
            // The tests expect the plain word, so an effect that still exists when the result
            // comes makes them fail.
            told.push_back(video.m_eff->IsExist() ? "result, effect alive" : "result");
            resultAt = Time::FrameCount();
        });
        oper->OperationErrorSignal().AddListener([this](const OperPtr&) { told.push_back("fault"); });
        oper->Execute();
        holder = oper->m_eff->GameObject();
        return oper;
    }

    std::optional<FreshLook> look;
    std::vector<std::string> told;
    Ref<Entity> holder;
    int resultAt = -1;
};

TEST_F(VideoOperations, PlaysTheVideoThenDestroysTheEffectAndReports) {
    // The second pass has no callbacks, so the operation must get by without them and still report
    // its result.
    for (const bool withCallbacks : {true, false}) {
        SCOPED_TRACE(withCallbacks);
        told.clear();
        const std::weak_ptr<VideoOper> oper = Run(Movie, withCallbacks);
        ASSERT_TRUE(StepUntil([&] { return oper.lock() && oper.lock()->m_tpp; }));
        Entity& screen = oper.lock()->m_tpp->GetEntity();
        EXPECT_THAT(screen.GetTransform().Position(), IsNear(0, 1, 0));
        // The player needs a step of its own before its FullScreenVideo exists.
        Step();
        const Ref<FullScreenVideo> video = screen.GetComponent<FullScreenVideo>();
        ASSERT_TRUE(video);
        // The holder survives a level load by default.
        Engine::Current().DestroyLevel();
        EXPECT_TRUE(StepUntil([&] { return !video->IsPlaying(); }));
        const int endedAt = Time::FrameCount();
        EXPECT_TRUE(StepUntil([&] { return !told.empty() && told.back() == "result"; }));
        // The result comes in the frame after the one in which the video was seen to stop, the
        // same delay as for a bare player.
        EXPECT_EQ(resultAt, endedAt + 1);
        if (withCallbacks) {
            EXPECT_THAT(told, ElementsAre("start", "finish", "result"));
        } else {
            EXPECT_THAT(told, ElementsAre("result"));
        }
        Step();
        EXPECT_FALSE(holder);
        EXPECT_TRUE(oper.expired());
    }
}

TEST_F(VideoOperations, AnEffectWithoutInstanceOrPlayerStartsFinishesAndReports) {
    struct Row {
        std::uint32_t id;
        const char* error;
    };
    // The four ids fail in different places: no player in the template, an asset of the wrong
    // type, a failed load, and an id without an entry. The caller hears the same three events for
    // each, and the logged error tells them apart.
    for (const Row row : {Row{Still, "VideoOper not NBVideoPlayer:21"}, Row{Wrong, "NBU3dEffect, 资源出错: 22"},
                          Row{Lost, "absent"}, Row{Unknown, "cant find Effect"}}) {
        SCOPED_TRACE(row.id);
        told.clear();
        const std::weak_ptr<VideoOper> oper = Run(row.id);
        EXPECT_TRUE(StepUntil([&] { return told.size() == 3; }));
        EXPECT_THAT(told, ElementsAre("start", "finish", "result"));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(row.error)));
        Step();
        EXPECT_FALSE(holder);
        EXPECT_TRUE(oper.expired());
    }
}

TEST_F(VideoOperations, AnEffectDestroyedInMidPlayStillFinishesTheOperation) {
    const std::weak_ptr<VideoOper> oper = Run(Movie);
    ASSERT_TRUE(StepUntil([&] { return told.size() == 1; }));
    // The effect goes from under the running operation, which must still report its finish and
    // result.
    holder->Destroy();
    EXPECT_TRUE(StepUntil([&] { return told.size() == 3; }));
    EXPECT_THAT(told, ElementsAre("start", "finish", "result"));
    Step();
    EXPECT_TRUE(oper.expired());
}

TEST_F(VideoOperations, AHaltedOperationDestroysItsEffectAndTellsNothingMore) {
    const std::weak_ptr<VideoOper> oper = Run(Movie);
    ASSERT_TRUE(StepUntil([&] { return told.size() == 1; }));
    // Unlike a destroyed effect, a halt ends in silence: the list stays at the start word.
    oper.lock()->Halt();
    Step();
    // The player went with the effect, so nothing can tell more.
    EXPECT_FALSE(holder);
    EXPECT_THAT(told, ElementsAre("start"));
    EXPECT_TRUE(oper.expired());
}

} // namespace
} // namespace Nimbus
