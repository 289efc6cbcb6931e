/*
 * Exercises how the explored area of the fog is cached per map, through an ini file on disk. Each
 * test writes or removes that file, loads the configuration for a map id, and then reads either
 * the FogConfig singleton or the saved text. The first load of an instance reads the file, so
 * tests destroy the singleton to play a restart. Bytes belong to one map id, and moving to another
 * id drops them.
 */
#include "tests/world/fog/FogFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Nimbus {
namespace {

using testing::HasSubstr;
using testing::Not;

using FogConfigTest = FogFixture;

TEST_F(FogConfigTest, TheFirstLoadReadsTheSavedCacheOfTheSameMap) {
    Ship("[FogCfg]\nFogDataId=0\n");
    // Two hex digits make one byte, so 0aff3c has to come back as 0x0a, 0xff, 0x3c. The shipped id
    // 0 loses to the saved 4001.
    Persist("[FogCfg]\nFogDataId=4001\nFogDatas=0aff3c\nFogAlpha=07\n");
    LoadConfig(4001);
    FogConfig& config = FogConfig::instance();
    EXPECT_TRUE(config.IsInit());
    EXPECT_EQ(config.FogDataId(), 4001);
    EXPECT_EQ(config.FogDatas(), IniBytes({0x0a, 0xff, 0x3c}));
    EXPECT_EQ(config.FogAlpha(), IniBytes({0x07}));
}

TEST_F(FogConfigTest, AnotherMapClearsTheCachedBytesInTheSameFlushAsItsId) {
    Persist("[FogCfg]\nFogDataId=4001\nFogDatas=0aff3c\n");
    LoadConfig(4002);
    EXPECT_EQ(FogConfig::instance().FogDatas(), std::nullopt);
    EXPECT_THAT(SavedText(), HasSubstr("FogDataId=4002"));
    EXPECT_THAT(SavedText(), Not(HasSubstr("0aff3c")));

    // After a restart the new map finds no explored area of the old one.
    NBSingleton<FogConfig>::DestroyInstance();
    LoadConfig(4002);
    EXPECT_EQ(FogConfig::instance().FogDataId(), 4002);
    EXPECT_EQ(FogConfig::instance().FogDatas(), std::nullopt);
}

TEST_F(FogConfigTest, ALaterLoadOnlySwitchesTheMapWithoutReadingTheFileAgain) {
    Persist("[FogCfg]\nFogDataId=4001\nFogDatas=0aff\n");
    LoadConfig(4001);
    // Changes the file behind the live instance. Had the second load read it again, the bytes
    // would be 0x12, 0x34.
    Persist("[FogCfg]\nFogDataId=4001\nFogDatas=1234\n");
    LoadConfig(4001);
    EXPECT_EQ(FogConfig::instance().FogDatas(), IniBytes({0x0a, 0xff}));
    LoadConfig(4003);
    EXPECT_EQ(FogConfig::instance().FogDatas(), std::nullopt);
    EXPECT_EQ(FogConfig::instance().FogDataId(), 4003);
}

TEST_F(FogConfigTest, AWholeGridOfExploredBytesSurvivesARestart) {
    LoadConfig(4001);
    IniBytes grid(512 * 512);
    for (std::size_t k = 0; k < grid.size(); ++k) {
        // The values run from 0 to 250 and repeat after 251 bytes, which does not line up with
        // rows of 512, so a lost or shifted row would show.
        grid[k] = static_cast<std::uint8_t>(k * 7 % 251);
    }
    FogConfig::instance().SetFogDatas(grid);
    NBSingleton<FogConfig>::DestroyInstance();
    LoadConfig(4001);
    ASSERT_TRUE(FogConfig::instance().FogDatas());
    EXPECT_EQ(FogConfig::instance().FogDatas()->size(), 262144u);
    EXPECT_TRUE(*FogConfig::instance().FogDatas() == grid);
}

TEST_F(FogConfigTest, ClearingTheCachePointsItAtNoMapInTheFile) {
    Persist("[FogCfg]\nFogDataId=4001\nFogDatas=0aff\n");
    LoadConfig(4001);
    FOWLogic::instance().ClearCache();
    EXPECT_EQ(FogConfig::instance().FogDataId(), 0);
    EXPECT_THAT(SavedText(), HasSubstr("FogDataId=0"));
    // Coming back to the map then finds nothing of it.
    FogConfig::instance().CheckFogData(4001);
    EXPECT_EQ(FogConfig::instance().FogDatas(), std::nullopt);
}

TEST_F(FogConfigTest, AMissingFileLeavesTheDefaults) {
    // The fixture's constructor has shipped an empty section, which has to go before the load can
    // miss it.
    std::filesystem::remove(folder / (std::string("package/resource/") + ConfigFile));
    LoadConfig(4001);
    TakeErrors();
    EXPECT_EQ(FogConfig::instance().FogDataId(), 4001);
    EXPECT_EQ(FogConfig::instance().FogDatas(), std::nullopt);
    EXPECT_THAT(SavedText(), HasSubstr("FogDataId=4001"));
}

} // namespace
} // namespace Nimbus
