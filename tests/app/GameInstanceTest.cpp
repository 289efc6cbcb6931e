/*
 * Checks the shared state that GameInstance hands out: the main character and its hero, the named
 * signals, and the clock figures. The main character is made on demand and made again once its
 * object has been destroyed, and the scene and the hero must follow the replacement. The time
 * tests freeze the clock, so their results do not depend on when they run.
 */
#include "app/GameInstance.h"
#include "app/LogicApp.h"
#include "base/Clock.h"
#include "engine/scene/NBScene.h"
#include "tests/support/engine/EngineTest.h"
#include "world/characters/NBPlayer.h"
#include "world/scene/NBGameScene.h"

namespace Nimbus {
namespace {

using namespace std::chrono;

class GameInstanceTest : public EngineTest {};

TEST_F(GameInstanceTest, MakesAFreshMainCharacterOnceTheOldOnesObjectIsGone) {
    // Taken by value on purpose: the copy keeps the old character alive, so that it can still be
    // compared with its replacement.
    const std::shared_ptr<SceneCharacter> first = GameInstance::mainChar();
    EXPECT_EQ(GameInstance::mainChar(), first);
    const std::shared_ptr<NBMainPlayer> firstHero = GameInstance::hero();
    ASSERT_NE(firstHero, nullptr);
    EXPECT_EQ(first->Data().AsObject<NBMainPlayer>(), firstHero);
    EXPECT_EQ(first->Name(), "主角");
    EXPECT_EQ(first->Layer(), ELayer::Layer_MainPlayer);
    // Destroys the object at once, with no frame in between, so the very next call to mainChar has
    // to notice that the character has lost it.
    first->GameObject()->DestroyNow();
    const std::shared_ptr<SceneCharacter>& second = GameInstance::mainChar();
    ASSERT_NE(second, first);
    EXPECT_NE(second->GameObject(), nullptr);
    EXPECT_EQ(GameInstance::scene().mainChar, second);
    EXPECT_NE(GameInstance::hero(), firstHero);
    EXPECT_EQ(GameInstance::hero()->sc(), second);
}

TEST_F(GameInstanceTest, GivesOneNamedSignalForEachModuleAndName) {
    SignalInstance& signals = GameInstance::signals();
    auto& registered = signals.GetSignal("StatisticsSignal", "RegisterProcess");
    EXPECT_EQ(&signals.GetSignal("StatisticsSignal", "RegisterProcess"), &registered);
    // The module and the name together form the key: changing either one alone must give another
    // signal.
    EXPECT_NE(&signals.GetSignal("OtherModule", "RegisterProcess"), &registered);
    EXPECT_NE(&signals.GetSignal("StatisticsSignal", "StartProcess"), &registered);
}

TEST_F(GameInstanceTest, RoundsTheTimeStampToTheNearestEvenSecond) {
    // Halves go to the even neighbour: 1'700'000'000.5 drops to 1'700'000'000, while
    // 1'700'000'001.5 rises to 1'700'000'002. Plain rounding up of halves would fail the second
    // case.
    const struct {
        milliseconds now;
        std::uint32_t stamp;
    } cases[] = {{1'700'000'000'400ms, 1'700'000'000},
                 {1'700'000'000'500ms, 1'700'000'000},
                 {1'700'000'001'500ms, 1'700'000'002},
                 {1'700'000'001'600ms, 1'700'000'002}};
    for (const auto& entry : cases) {
        Clock::Freeze(Clock::UtcTime(entry.now));
        EXPECT_EQ(GameInstance::CurTimeStamp(), entry.stamp) << entry.now.count();
    }
}

TEST_F(GameInstanceTest, CountsOnlineTimeFromWhenTheServerTimeWasSet) {
    Clock::Freeze(Clock::UtcTime(1'700'000'000s));
    // Setting the server time also marks the start of the online count. After 90 seconds the count
    // is 90, while ServerTime is still 42 because it does not advance by itself.
    GameInstance::SetServerTime(42);
    Clock::Advance(seconds(90));
    EXPECT_EQ(GameInstance::ServerTime(), 42u);
    EXPECT_EQ(GameInstance::OnlineTime(), 90u);
}

} // namespace
} // namespace Nimbus
