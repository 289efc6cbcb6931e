/*
 * Pins down how NameIndex maps whole, case-sensitive names to 32-bit ids. The first id given to a
 * name stays, growth past the reserved room loses nothing, and a cleared index can be filled
 * again. The tests share no state, as each one builds its own index.
 */
#include "resources/loading/NameIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace Nimbus {
namespace {

// Gives 0 both for a missing name and for a stored id of 0, so a name stored with 0 has to be
// checked through Contains.
std::uint32_t IdOf(const NameIndex& index, std::string_view name) {
    const std::uint32_t* id = index.Find(name);
    return id ? *id : 0;
}

TEST(NameIndex, TheFirstIdOfANameStaysAndOnlyWholeNamesMatch) {
    NameIndex index;
    EXPECT_FALSE(index.Contains("hero"));
    EXPECT_TRUE(index.TryAdd("hero", 41));
    EXPECT_FALSE(index.TryAdd("hero", 97));
    EXPECT_TRUE(index.TryAdd("her", 0));
    EXPECT_TRUE(index.TryAdd("", 13));
    EXPECT_TRUE(index.TryAdd("heroes", 58));
    EXPECT_EQ(index.Size(), 4u);
    EXPECT_EQ(IdOf(index, "hero"), 41u);
    EXPECT_EQ(IdOf(index, "heroes"), 58u);
    EXPECT_EQ(IdOf(index, ""), 13u);
    // An id of 0 is an id like any other.
    EXPECT_TRUE(index.Contains("her"));
    EXPECT_FALSE(index.Contains("he"));
    EXPECT_FALSE(index.Contains("Hero"));
    const std::string text = "a heroic hero";
    EXPECT_EQ(IdOf(index, std::string_view(text).substr(9)), 41u);
    // The view is "heroi", cut from the middle of a longer text: one letter more than the stored
    // "hero", and with no terminator behind it.
    EXPECT_FALSE(index.Contains(std::string_view(text).substr(2, 5)));
}

TEST(NameIndex, NamesFarBeyondItsRoomAreAllFoundWithTheirIds) {
    NameIndex index;
    index.Reserve(3);
    constexpr std::uint32_t Count = 5003;
    for (std::uint32_t number = 0; number < Count; ++number) {
        // The ids run from 2 to 35016 and are never 0, so a lost name cannot pass as found through
        // IdOf.
        ASSERT_TRUE(index.TryAdd("prefab/hero" + std::to_string(number) + "_3", 7 * number + 2));
    }
    EXPECT_EQ(index.Size(), Count);
    for (std::uint32_t number = 0; number < Count; ++number) {
        ASSERT_EQ(IdOf(index, "prefab/hero" + std::to_string(number) + "_3"), 7 * number + 2) << number;
        ASSERT_FALSE(index.Contains("prefab/hero" + std::to_string(number) + "_4")) << number;
    }
}

TEST(NameIndex, AClearedIndexForgetsItsNamesAndTakesThemAgain) {
    NameIndex index;
    for (const char* name : {"words", "sign", "menu"}) {
        index.TryAdd(name, 5);
    }
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_FALSE(index.Contains("words"));
    EXPECT_FALSE(index.Contains("sign"));
    EXPECT_TRUE(index.TryAdd("sign", 23));
    EXPECT_EQ(IdOf(index, "sign"), 23u);
    // Adding "sign" again must not bring back a name that was cleared along with it.
    EXPECT_FALSE(index.Contains("menu"));
}

} // namespace
} // namespace Nimbus
