#pragma once

#include "engine/scene/BaseElement.h"
#include "engine/scene/WorldPorts.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "tests/support/lua/LuaTest.h"
#include "world/explore/LinkAppearCtrl.h"
#include "world/explore/NBLinkBehavior.h"
#include "world/explore/NBNodeBehavior.h"
#include "world/explore/RoomAppearCtrl.h"

namespace Nimbus {

/// Rooms and roads made by hand, a main character that the test moves, scripts that note each call with the time
/// it came at, and a clock of 10 ms frames.
class RevealTest : public LuaTest, public GameWorld {
protected:
    static constexpr float Frame = 0.01f;
    static constexpr std::uint32_t RoomId = 37;
    static constexpr std::uint32_t RoadId = 52;
    /// Rises from a metre below over a quarter second, in five whole frames.
    static constexpr float ShowLength = 0.25f;
    /// Sinks two metres over 0.4 s, in four whole frames.
    static constexpr float HideLength = 0.4f;

    RevealTest();
    ~RevealTest() override;

    ElementPtr MainCharacter() override { return hero; }

    /// A room whose parts are "East" at (5.5, 0, 0) with three pieces, an empty entry, and "North" at (3, 0, 3)
    /// with two.
    TreeMap::RoomAppearCtrl& MakeRoom();
    /// A road of two steps, two lanes of planks 2.5 wide, 3.5 a step along +z from the origin, with a reveal margin
    /// of 2.5. Without planks its steps are empty.
    TreeMap::LinkAppearCtrl& MakeRoad(bool planks = true);

    void PlaceHero(Vector3 position);
    /// One frame.
    void Tick(int frames = 1) { Step(frames, Frame); }
    /// Steps until the scripts have heard `count` calls in all, or three seconds have passed.
    void TickUntilCalls(std::size_t count);
    /// What the scripts heard, as "show id piece animated" or "show id", with the time since `Begin`.
    std::vector<std::pair<std::string, double>> TakeCalls();
    /// The calls alone.
    std::vector<std::string> TakeCallTexts();
    std::size_t CallCount();
    /// Starts the clock of the call times.
    void Begin();
    double Since() const;

    static int ActivePieces(const Entity& part);

    std::shared_ptr<AnimationClip> showClip;
    std::shared_ptr<AnimationClip> hideClip;
    CfgExplorationRoom roomRow{.id = RoomId};
    CfgExplorationRoad roadRow{.id = RoadId, .road_length = 2};
    Entity* roomObject = nullptr;
    Entity* roadObject = nullptr;
    std::shared_ptr<BaseElement> hero;
    double began = 0;

private:
    GameWorld::Wiring m_wiring{*this};
};

} // namespace Nimbus
