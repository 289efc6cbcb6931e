#include "framework/core/NBFourPath.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::Optional;

/// The first row is z = 0; "#" is a barrier.
std::shared_ptr<NBMapData> Map(const std::vector<std::string>& rows) {
    auto map = std::make_shared<NBMapData>();
    map->cellNumX = static_cast<int>(rows[0].size());
    map->cellNumZ = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        for (const char cell : row) {
            map->datas.push_back({cell == '#'});
        }
    }
    return map;
}

Vector3 At(float x, float z) {
    return {x + 0.5f, 0, z + 0.5f};
}

TEST(PathFinder, SmoothsAnOpenWayToItsEndAndStopsBesideABarrier) {
    NBFourPath finder(Map({"......#"}));
    const Vector3 goal(5.2f, 3, 0.7f);
    EXPECT_THAT(finder.FindPath(At(0, 0), At(6, 0)), Optional(ElementsAre(At(5, 0))));
    EXPECT_THAT(finder.FindPath(At(0, 0), goal), Optional(ElementsAre(goal)));
    EXPECT_FALSE(finder.FindPath(At(0, 0), At(0, 0)));
    EXPECT_FALSE(finder.FindPath(At(0, 0), At(1e20f, 0)));
    EXPECT_EQ(finder.GetLineReachablePoint(At(0, 0), At(1, 0)), At(0, 0));
    EXPECT_EQ(finder.GetLineReachablePoint(At(0, 0), At(5, 0)), At(4, 0));
    EXPECT_EQ(finder.GetLineReachablePoint(At(0, 0), At(1e20f, 0)), At(5, 0));
    EXPECT_TRUE(finder.IsTargetReachable(At(0, 0), Vector3(0)));
}

TEST(PathFinder, NoLegOfAPathPassesThroughABarrier) {
    const std::vector<std::string> rows{".#....", "..#.#.", ".#..#.", "...#..", "#....#"};
    NBFourPath finder(Map(rows));
    for (int from = 0; from < 30; ++from) {
        for (int to = 0; to < 30; ++to) {
            if (from == to || rows[from / 6][from % 6] == '#' || rows[to / 6][to % 6] == '#') {
                continue;
            }
            Vector3 position = At(from % 6, from / 6);
            const auto path = finder.FindPath(position, At(to % 6, to / 6)).value();
            for (const Vector3& corner : path) {
                for (float part = 0.0013f; part < 1; part += 0.01f) {
                    const Vector3 point = position + (corner - position) * part;
                    ASSERT_EQ(rows[int(point.z)][int(point.x)], '.') << from << " to " << to;
                }
                position = corner;
            }
            EXPECT_EQ(position, At(to % 6, to / 6));
        }
    }
}

TEST(PathFinder, CutsNoCornerAndRefusesAShortMap) {
    EXPECT_FALSE(NBFourPath(Map({".#", "#."})).FindPath(At(0, 0), At(1, 1)));
    EXPECT_TRUE(NBFourPath(Map({"..", ".."})).IsTargetReachable(At(0, 1), At(1, 0)));
    // A straight line between diagonal neighbours passes the corner of each other cell.
    for (const auto& rows :
         std::vector<std::vector<std::string>>{{"#.", ".."}, {".#", ".."}, {"..", "#."}, {"..", ".#"}}) {
        const NBFourPath finder(Map(rows));
        const bool mainDiagonalFree = rows[0][0] == '.' && rows[1][1] == '.';
        const Vector3 from = mainDiagonalFree ? At(0, 0) : At(1, 0);
        const Vector3 to = mainDiagonalFree ? At(1, 1) : At(0, 1);
        EXPECT_FALSE(finder.IsTargetReachable(from, to)) << rows[0] << "/" << rows[1];
        EXPECT_FALSE(finder.IsTargetReachable(to, from)) << rows[0] << "/" << rows[1];
    }
    EXPECT_THROW(NBFourPath(Map({"..", "."})), std::invalid_argument);
}

} // namespace
} // namespace Nimbus
