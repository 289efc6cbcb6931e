/*
 * Builds navigation meshes from flat floors and checks paths, nearest points and a walking agent
 * on them. Most tests go from West to East, with a wall from Wall() standing across the way at the
 * origin. Changes to a wall or to the surface's mesh are followed by a query without a Step in
 * between, so queries have to pick them up themselves. The agent, in contrast, moves with the
 * frames.
 */
#include "platform/navigation/Navigation.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"
#include "tests/support/meshes/Floor.h"

#include <random>

namespace Nimbus {
namespace {

class Walking : public EngineTest {
protected:
    // The body runs after all members are initialised, so Everywhere and surface are ready
    // although they are declared further down. The mesh goes through bytes and back, which makes
    // tests that keep it check saving and loading too.
    Walking() { surface.mesh = NavMesh::FromBytes(NavMesh::Build({{FloorMesh(30)}}, Everywhere)->ToBytes()); }

    // The wall is centred on the origin, 1 thick and as long as asked along its own z axis, which
    // yaw turns in degrees.
    static NavObstacle& Wall(float length, float yaw = 0) {
        auto& wall = Entity::Create().AddComponent<NavObstacle>();
        wall.size = {1, 2, length};
        wall.GetTransform().SetEulerAngles({0, yaw, 0});
        return wall;
    }

    const Bounds Everywhere{Vector3(0), Vector3(1000)};
    const Vector3 West{-10, 0, 0};
    const Vector3 East{10, 0, 0};
    NavSurface& surface = Entity::Create().AddComponent<NavSurface>();
};

TEST_F(Walking, ObstaclesCarveWhileTheyAreActive) {
    NavObstacle& wall = Wall(10);
    const NavPath around = Navigation::FindPath(West, East);
    EXPECT_EQ(around.status, PathStatus::Complete);
    // The wall ends at z = 5 and -5, so a way round it needs a corner beyond one of these.
    EXPECT_TRUE(std::ranges::any_of(around.corners, [](Vector3 corner) { return std::abs(corner.z) > 5; }));

    wall.size.z = 40;
    const NavPath blocked = Navigation::FindPath(West, East);
    EXPECT_EQ(blocked.status, PathStatus::Partial);
    // At length 40 no way round is left. The path stops before the wall's face at x = -0.5, with
    // some room for the agent's width.
    EXPECT_NEAR(blocked.corners.back().x, -1, 0.3f);

    wall.GetEntity().SetActive(false);
    EXPECT_THAT(Navigation::FindPath(West, East).corners, testing::ElementsAre(IsNear(-10, 0, 0), IsNear(10, 0, 0)));
    // A goal far off the mesh gives no path at all, unlike a goal that is merely cut off, which
    // gives a partial one.
    EXPECT_EQ(Navigation::FindPath(West, {100, 0, 0}).status, PathStatus::Invalid);
}

TEST_F(Walking, AnObstacleAcrossManyTilesIsCarvedAndRemovedWhole) {
    surface.mesh = NavMesh::Build({{FloorMesh(70)}}, Everywhere);
    NavObstacle& wall = Wall(120, 30);
    EXPECT_EQ(Navigation::FindPath(West, East).status, PathStatus::Partial);

    wall.SetEnabled(false);
    // Points one unit apart along the wall's line must all have ground again, so a single tile
    // that kept its cut would fail here.
    for (float along = -35; along <= 35; ++along) {
        EXPECT_TRUE(Navigation::NearestPoint(wall.GetTransform().Forward() * along, 0.1f)) << along;
    }
}

TEST_F(Walking, AnObstacleTurnsWithItsTransform) {
    Wall(12, 45);
    // At 45 degrees the wall runs through (3, 3), 4.2 from its middle and within its half length
    // of 6. A turn the wrong way would block (-3, 3) instead.
    EXPECT_FALSE(Navigation::NearestPoint({3, 0, 3}, 0.3f));
    EXPECT_TRUE(Navigation::NearestPoint({-3, 0, 3}, 0.3f));
}

TEST_F(Walking, TheBoxAndTheAreaMaskLimitTheGround) {
    const auto placed = [](float x, int area) {
        return NavSource{FloorMesh(10), ComposeMatrix({x, 2, 0}, {}, Vector3(1)), area};
    };
    // Three floors lie side by side, the middle one with area 3. The box is a centre and a size,
    // so it keeps z from -3 to 3.
    surface.mesh = NavMesh::Build({placed(-10, 0), placed(0, 3), placed(10, 0)}, {Vector3(0), {100, 100, 6}});
    EXPECT_EQ(Navigation::FindPath(West, East).status, PathStatus::Complete);
    // Mask 1 has just the bit of area 0 set, which shuts out the middle floor and cuts the way.
    EXPECT_EQ(Navigation::FindPath(West, East, 1).status, PathStatus::Partial);
    const Vector3 edge = Navigation::NearestPoint({10, 2, 50}, 100).value();
    EXPECT_NEAR(edge.y, 2, 0.01f);
    // The box ends at 3, and the agent's width takes the walkable edge back to about 2.6.
    EXPECT_NEAR(edge.z, 2.6f, 0.25f);
}

TEST_F(Walking, AnAgentArrivesThroughANewObstacleAndARebuild) {
    auto& agent = Entity::Create().AddComponent<NavAgent>();
    const Transform& pose = agent.GetTransform();
    agent.GetTransform().SetPosition(West);
    agent.speed = 8;
    agent.acceleration = 160;
    agent.SetDestination(East);
    EXPECT_TRUE(agent.IsPathPending());
    Step(10);
    // Ten frames are 0.33 seconds. Top speed takes 0.05 seconds to reach, so the agent covers
    // roughly 2.6 units from -10.
    EXPECT_NEAR(pose.Position().x, -7.4f, 0.2f);
    // It starts at yaw 0 and turns towards East at 120 degrees a second.
    EXPECT_NEAR(pose.EulerAngles().y, 120 * 0.33f, 0.1f);

    agent.isStopped = true;
    Wall(10);
    const auto job = NavMesh::BuildInBackground({{FloorMesh(40)}}, Everywhere);
    ASSERT_TRUE(StepUntil([&] { return job->IsOver({}); }));
    // However many frames the build took, a stopped agent stays where it was.
    EXPECT_NEAR(pose.Position().x, -7.4f, 0.2f);
    surface.mesh = job->Result();
    agent.isStopped = false;
    // A hundred frames at speed 8 allow about 26 units, and the way round the wall is about 21.
    // The check after each frame catches a shortcut through the wall that the final position would
    // hide.
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        ASSERT_FALSE(std::abs(pose.Position().x) < 0.5f && std::abs(pose.Position().z) < 5);
    }
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_THAT(pose.Position(), IsNear(10, 0, 0));

    agent.stoppingDistance = 3;
    agent.SetDestination({10, 0, 10});
    Step(100);
    EXPECT_LE(agent.RemainingDistance(), 3);
    EXPECT_THAT(pose.Position(), IsNear(10, 0, 7));
}

TEST_F(Walking, ADamagedFileIsRefusedOrHarmless) {
    const std::string sound = NavMesh::Build({{FloorMesh(8)}}, Everywhere)->ToBytes();
    EXPECT_THROW(NavMesh::FromBytes(sound.substr(0, sound.size() - 1)), std::invalid_argument);
    // The fixed seed makes the same damage on every run.
    std::minstd_rand random(1);
    int usable = 0;
    for (int round = 0; round < 200; ++round) {
        std::string bytes = sound;
        for (int i = 0; i < 6; ++i) {
            bytes[random() % bytes.size()] ^= static_cast<char>(1 << random() % 8);
        }
        try {
            // If loading throws, the surface keeps the mesh it had.
            surface.mesh = NavMesh::FromBytes(bytes);
            usable += Navigation::FindPath({-3, 0, -3}, {3, 0, 3}).status != PathStatus::Invalid;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("navigation mesh"));
        }
    }
    // Some damaged files must still load and give a path, or the rounds would have tested nothing
    // but refusals.
    EXPECT_GT(usable, 0);
}

} // namespace
} // namespace Nimbus
