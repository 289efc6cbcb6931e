#include "engine/objects/SafeWalk.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace Nimbus {
namespace {

using namespace testing;

using Name = std::shared_ptr<std::string>;

Name Named(const char* name) {
    return std::make_shared<std::string>(name);
}

// Each walk keeps its own record of what it has visited, so a walk inside a visit must not disturb the outer one,
// and the outer one must still pass over what was removed and visit what was added.
TEST(SafeWalk, AWalkInsideAVisitKeepsTheOuterWalksRecord) {
    const Name a = Named("a");
    const Name b = Named("b");
    const Name c = Named("c");
    const Name d = Named("d");
    std::vector<Name> outer{a, b, c};
    const std::vector<Name> inner{d, a};
    std::vector<std::string> seen;
    for (int round = 0; round < 2; ++round) {
        seen.clear();
        outer = {a, b, c};
        WalkSafely(outer, [&](const std::string& name) {
            seen.push_back(name);
            if (name == "a") {
                WalkSafely(inner, [&](const std::string& innerName) { seen.push_back("inner " + innerName); });
                // Shifts the list: b goes before its turn, d comes at the front.
                outer = {d, a, c};
            }
        });
        EXPECT_THAT(seen, ElementsAre("a", "inner d", "inner a", "d", "c")) << "round " << round;
    }
}

} // namespace
} // namespace Nimbus
