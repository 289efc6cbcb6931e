/*
 * Tests the settings layer on real files in a temporary folder: shipped and saved ini files,
 * per-player settings, platform and language choices, channel bundles and the server clock. The
 * fixture stands in for the game by supplying the player ID, memory size and system language, and
 * it records setting changes and quality switches in one list. Tests usually ship a file, run a
 * load routine to its end, and then compare values, file contents and the errors taken from the
 * log. Several load a second object afterwards, to prove that a value came from disk and not from
 * memory.
 */
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "config/ConfigPorts.h"
#include "config/GameConfig.h"
#include "config/LanConfig.h"
#include "config/ModuleSignals.h"
#include "config/PlatformABHelper.h"
#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/Texture.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/disk/Damage.h"
#include "tests/support/disk/SmallDisk.h"
#include "tests/support/engine/EngineTest.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture implements the three interfaces itself, and the Wiring members connect it to the
// code under test. A test can therefore change what the game reports, for instance by assigning
// player.
class Configuration : public EngineTest, SettingsOwner, DeviceReport, QualitySwitch {
protected:
    Configuration() {
        ServiceInfo::RunModeConfig = true;
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        const auto note = [this](const std::string& key, const Value& value) {
            // Entries read key=value, as in CompareNotes8=True. Quality switches go into the same
            // vector, so a test can check the order between the two kinds.
            changes.push_back(key + "=" + value.ToString());
        };
        NBConfig::signal().ValueChange().AddListener({&m_listener, note});
    }

    // Writes into the package layer, as opposed to the writable copy whose path Saved returns.
    void Ship(const std::string& path, std::string_view text) const {
        WriteFile(folder / ("package/resource/" + path), text);
    }
    std::string Saved(const std::string& path) const { return folder / ("data/resource/" + path); }

    void Run(Routine routine) {
        // Loads are routines that advance only while the engine steps, so results may be read only
        // after the handle stops running.
        const RoutineHandle handle = Start(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    }

    std::uint32_t MainCharacterId() override { return player; }
    // 4096 * 1024 kilobytes is 4 GiB.
    std::int64_t TotalMemoryKilobytes() override { return 4096 * 1024; }
    std::optional<std::string> SystemLanguage() override { return "fr_ca"; }
    void SwitchQuality(int level) override { changes.push_back("quality " + std::to_string(level)); }

    std::uint32_t player = 7;
    std::vector<std::string> changes;
    Shared m_steps;

private:
    Shared m_listener;
    SettingsOwner::Wiring m_owner{*this};
    DeviceReport::Wiring m_report{*this};
    QualitySwitch::Wiring m_quality{*this};
};

// ReadValue looks in the saved file first, then the shipped one, then takes the default. A saved
// value that does not parse goes straight to the default: broken=abc gives 9, not the shipped 1.
// ReadSectionValues returns the shipped section, so both is "1" there while ReadValue gives 2.
TEST_F(Configuration, SavedValuesWinButShippedSectionsDo) {
    Ship("a.ini", "[S]\nshipped=1\nboth=1\nbroken=1\n");
    WriteFile(Saved("a.ini"), "[S]\nboth=2\nbroken=abc\n");
    NBConfig store;
    store.Open("a.ini", true);
    EXPECT_EQ(store.ReadValue("a.ini", "S", "shipped", 9), 1);
    EXPECT_EQ(store.ReadValue("a.ini", "S", "both", 9), 2);
    EXPECT_EQ(store.ReadValue("a.ini", "S", "broken", 9), 9);
    EXPECT_FALSE(store.IsKeyExists("a.ini", "S", "shipped", true));
    EXPECT_EQ(*store.ReadSectionValues("a.ini", "S")->Find("both"), "1");

    store.WriteValue("a.ini", "S", "new", true);
    store.Close("a.ini", true);
    // After Close the store no longer takes writes for this file: late never reaches the disk and
    // Flush reports false.
    store.WriteValue("a.ini", "S", "late", true);
    EXPECT_FALSE(store.Flush("a.ini"));
    EXPECT_EQ(ReadFile(Saved("a.ini")), "[S]\nboth=2\nbroken=abc\nnew=True\n");

    // A name that climbs out of the resource folder is refused with one logged error, and there is
    // nothing to flush.
    store.Open("../../outside.ini", true);
    EXPECT_FALSE(store.Flush("../../outside.ini"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outside.ini")));
}

TEST_F(Configuration, TheShippedLayerIsWhereTheFlagsSayAndTheSavedOneUnderResource) {
    Folders::SetInstallation(folder / "install");
    // The installation folder is global state, so it is reset even when an assertion ends the test
    // early.
    const ScopeExit restore([] { Folders::SetInstallation(""); });
    const std::map<std::string, std::string> copies{{"install/[Resources]/v.ini", "development"},
                                                    {"package/resource/v.ini", "package"},
                                                    {"package/v.ini", "package root"},
                                                    {"data/resource/v.ini", "saved"},
                                                    {"data/v.ini", "saved root"}};
    struct Row {
        bool runModel;
        bool findInPersistent;
        bool isResourcePath;
        const char* removed;
        const char* shipped;
    };
    // The shipped layer comes from the installation when runModel is false. Otherwise it is the
    // persistent copy, if findInPersistent is set and that file exists, else the package copy.
    // Clearing isResourcePath moves this lookup from the resource folders to their parents.
    const Row rows[] = {
        {false, true, true, "", "development"}, {true, false, true, "", "package"},
        {true, true, true, "", "saved"},        {true, true, true, "data/resource/v.ini", "package"},
        {true, true, false, "", "saved root"},  {true, true, false, "data/v.ini", "package root"},
    };
    for (const Row& row : rows) {
        // Each row starts with all five copies, because an earlier row may have deleted one.
        for (const auto& [file, text] : copies) {
            WriteFile(folder / file, "[S]\nfrom=" + text + "\n");
        }
        if (*row.removed) {
            std::filesystem::remove(folder / row.removed);
        }
        NBConfig store;
        store.Load("v.ini", row.runModel, row.findInPersistent, row.isResourcePath);
        ASSERT_TRUE(StepUntil([&] { return store.IsLoadDone(); }));
        EXPECT_EQ(*store.ReadSectionValues("v.ini", "S")->Find("from"), row.shipped) << row.shipped;
        // The saved layer is data/resource/v.ini whatever the flags say, even when the shipped
        // text comes from the root. Only the row that removes this file falls through to the
        // shipped value.
        const bool saved = std::string_view(row.removed) != "data/resource/v.ini";
        EXPECT_EQ(store.ReadValue<std::string>("v.ini", "S", "from", ""), saved ? "saved" : row.shipped);
    }
}

TEST_F(Configuration, PlatformSettingsHaveDefaultsAndHideTheirSecret) {
    PlatformConfig platform;
    Run(platform.LoadConfig());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("platformcfg.ini")));
    EXPECT_EQ(platform.UpdateMode(), 1);
    EXPECT_EQ(platform.SDKChannelID, "60001");

    // A mode that was set by hand outlasts the next load, although the shipped file says 1.
    platform.SetUpdateMode(0);
    Ship(PlatformConfig::PLATFORM_CONFIG_FILE,
         "[PlatformCfg]\nUpdateMode=1\nSpecialOptions=110\n[StatisticsCfg]\nStsSecret=hush\n");
    Run(platform.LoadConfig());
    EXPECT_EQ(platform.UpdateMode(), 0);
    // The text is read as binary digits: 110 is 4 + 2 = 6.
    EXPECT_EQ(platform.SpecialOptions, 6);
    EXPECT_EQ(platform.StsSecret, "hush");
    // The kept ini text still names the entry but no longer holds its value.
    EXPECT_THAT(platform.GetStreamingInis().begin()->second->Text(),
                AllOf(HasSubstr("StsSecret"), Not(HasSubstr("hush"))));

    // 1000 gives 8. The same object then loads 12, which is not binary, and an empty text; both
    // reset the options to 0 and log the rejected text in quotes.
    for (const auto& [text, bits] : {std::pair("1000", 8), {"12", 0}, {"", 0}}) {
        Ship(PlatformConfig::PLATFORM_CONFIG_FILE, std::string("[PlatformCfg]\nSpecialOptions=") + text + "\n");
        Run(platform.LoadConfig());
        EXPECT_EQ(platform.SpecialOptions, bits) << text;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"12\""), HasSubstr("\"\"")));
}

TEST_F(Configuration, StepsReachTheStatisticsSignals) {
    std::vector<std::string> raised;
    for (const char* name : {"RegisterProcess", "StartProcess"}) {
        ModuleSignals::instance()
            .GetSignal("StatisticsSignal", name)
            .AddListener({&m_steps, [&raised, name](const ValueList& values) {
                              // Both arguments are read with at(), so a signal with fewer than two
                              // values throws instead of passing unnoticed. A step reported
                              // without detail carries 0 as its second value.
                              raised.push_back(name + (": " + values.at(0).ToString()) + "," + values.at(1).ToString());
                          }});
    }
    ReportStep(ERegisterProcessSts::InitSDKComplete);
    ReportStep(EStsStartProcess::LoadGameConfigDone, "detail");
    EXPECT_THAT(raised, ElementsAre("RegisterProcess: 24,0", "StartProcess: 12,detail"));
}

TEST_F(Configuration, PlayersHaveTheirOwnSettings) {
    Ship(GameConfig::OTHER_SAVE_CONFIG_FILE, "[OtherSaveCfg]\nIsOpenBgMusic=False\n");
    GameConfig game;
    Run(game.LoadOtherConfig());
    // The load writes its own default to the saved file, not the shipped False.
    EXPECT_THAT(ReadFile(Saved(GameConfig::OTHER_SAVE_CONFIG_FILE)), HasSubstr("IsOpenBgMusic=True"));
    game.SetSpecialEffectsQuality(3);

    changes.clear();
    player = 8;
    game.LoadGameSaveCfg();
    // Keys end in the player ID, so player 8 gets fresh defaults under names such as CompareNotes8
    // and does not see the quality 3 that player 7 chose. The quality switch is recorded before
    // its value is stored.
    EXPECT_THAT(changes, ElementsAre("IsOpenBgBattleAni8=True", "CompareNotes8=True", "ScreenPersonCount8=20",
                                     "quality 2", "SpecialEffectsQuality8=2"));
    player = 7;
    Run(game.LoadOtherConfig());
    game.LoadGameSaveCfg();
    // Player 7 gets the stored level back, and it is the last entry because no setting is written
    // after it.
    EXPECT_EQ(changes.back(), "quality 3");
}

TEST_F(Configuration, AVersionThatCannotBeSavedIsNotTaken) {
    Ship(GameConfig::OTHER_SAVE_CONFIG_FILE, "");
    GameConfig game;
    Run(game.LoadOtherConfig());
    // Saving must create the missing folder again, so version 5 is still accepted.
    std::filesystem::remove_all(folder / "data/resource");
    EXPECT_TRUE(game.SetRealResVer(5));

    // A directory sitting on the path of the temporary .writing file makes the save fail, which is
    // how the test provokes a refusal.
    const std::string blocker = Saved(GameConfig::OTHER_SAVE_CONFIG_FILE) + ".writing";
    std::filesystem::create_directory(blocker);
    EXPECT_FALSE(game.SetRealResVer(6));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("othersavecfg.ini")));
    std::filesystem::remove(blocker);
    // This setting triggers another save of the same file. Had the refused version 6 stayed in
    // memory, it would be written now, and the reload below would not read 5.
    game.SetSoundVolume(0.5);
    Run(game.LoadOtherConfig());
    EXPECT_EQ(game.RealResVer(), 5);
    EXPECT_EQ(game.SoundVolume(), 0.5);
}

TEST_F(Configuration, ADamagedSavedConfigurationIsSetAsideAndTheDefaultsAreSavedAgain) {
    Ship(GameConfig::OTHER_SAVE_CONFIG_FILE, "");
    const std::string saved = Saved(GameConfig::OTHER_SAVE_CONFIG_FILE);
    // The explicit length keeps the bytes beyond the NUL, where a plain C string would end.
    const std::string damaged("[OtherSaveCfg]\nRealResVer=21\0\xff\xfe", 30);
    WriteFile(saved, damaged);
    GameConfig game;
    Run(game.LoadOtherConfig());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(saved), HasSubstr(saved + ".damaged"))));
    EXPECT_EQ(ReadFile(saved + ".damaged"), damaged);
    // The damaged file is moved aside byte for byte, and nothing is salvaged from it: the version
    // is 0, although 21 stood readable before the broken bytes.
    EXPECT_EQ(game.RealResVer(), 0);
    ASSERT_TRUE(game.SetRealResVer(2103));

    GameConfig next;
    Run(next.LoadOtherConfig());
    EXPECT_EQ(next.RealResVer(), 2103);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Configuration, ASavedConfigurationThatCannotBeReadIsSetAsideAndTheVersionSavedAgain) {
    Ship(GameConfig::OTHER_SAVE_CONFIG_FILE, "");
    const std::string saved = Saved(GameConfig::OTHER_SAVE_CONFIG_FILE);
    for (const UnreadableFile& damage : UnreadableFiles()) {
        // Some kinds of damage cannot be produced in every environment and are passed over.
        if (!damage.Applies()) {
            continue;
        }
        // remove_all also clears a folder with content and accepts a missing path, so the result
        // of the previous round cannot be mistaken for this one's.
        std::filesystem::remove_all(saved + ".damaged");
        damage.make(saved);
        GameConfig game;
        Run(game.LoadOtherConfig());
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(testing::AllOf(HasSubstr(saved + " cannot be read"), HasSubstr(saved + ".damaged"))))
            << damage.name;
        EXPECT_TRUE(std::filesystem::exists(saved + ".damaged")) << damage.name;
        EXPECT_EQ(game.RealResVer(), 0) << damage.name;
        ASSERT_TRUE(game.SetRealResVer(1931)) << damage.name;

        GameConfig next;
        Run(next.LoadOtherConfig());
        EXPECT_EQ(next.RealResVer(), 1931) << damage.name;
        // Clears the path so that the next kind of damage can be put there.
        std::filesystem::remove(saved);
    }
}

TEST_F(Configuration, OnAFullDiskTheSettingsWaitAndAreSavedOnceThereIsRoom) {
    const SmallDisk disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a small disk is mounted only by root";
    }
    Folders::SetWritable(disk.Path());
    Ship(GameConfig::OTHER_SAVE_CONFIG_FILE, "");
    GameConfig game;
    // This first load saves the defaults while there is still room, which is why SoundVolume=1 can
    // be found on the full disk later.
    Run(game.LoadOtherConfig());
    disk.Fill();
    game.SetSoundVolume(0.35);
    game.SetBgMusicVolume(0.6);
    EXPECT_EQ(game.SoundVolume(), 0.35);
    const std::string saved = disk / ("resource/" + std::string(GameConfig::OTHER_SAVE_CONFIG_FILE));
    // Two settings changed on the full disk, yet just one error is logged. The new values count in
    // memory at once, while the file keeps its old, complete content.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(saved)));
    EXPECT_THAT(ReadFile(saved), HasSubstr("SoundVolume=1\n"));

    disk.MakeRoom();
    // Stepping the engine is enough to write both waiting values; no setter is called again.
    Step(1, 5.1f);
    EXPECT_THAT(ReadFile(saved), testing::AllOf(HasSubstr("SoundVolume=0.35\n"), HasSubstr("BgMusicVolume=0.6\n")));
    GameConfig next;
    Run(next.LoadOtherConfig());
    EXPECT_EQ(next.BgMusicVolume(), 0.6);
}

TEST_F(Configuration, AModuleFileIsDeletedOnlyInsideTheResourceFolder) {
    WriteFile(Saved("level1.zip"), "x");
    WriteFile(folder / "data/kept.zip", "x");
    GameConfig game;
    // The three names cover a file that exists, one that does not, which passes silently, and one
    // outside the resource folder, which is kept and logged.
    for (const char* module : {"level1.zip", "absent.zip", "../kept.zip"}) {
        Run(game.DeleteModuleFile(module));
    }
    EXPECT_FALSE(FileExists(Saved("level1.zip")));
    EXPECT_TRUE(FileExists(folder / "data/kept.zip"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("../kept.zip")));
}

TEST_F(Configuration, TheLanguageIsTheChoiceElseTheFirstUsableGroup) {
    // The system language is fr_ca. Group broken lists it but has no check entry, so it is
    // skipped; french comes next and matches through its second area. Group other would match too,
    // but comes later.
    Ship(LanConfig::LAN_CONFIG_FILE, "[LanCfg]\nDefaultLan=de\nEnableLan=broken,french,other\n[broken]\narea=fr_ca\n"
                                     "[french]\narea=fr_fr,fr_ca\ncheck=fr\n[other]\narea=fr_ca\ncheck=en\n");
    LanConfig& language = LanConfig::instance();
    Run(language.LoadConfig());
    EXPECT_EQ(DBConfigManager::Instance().CurLanguage(), "fr");
    // A language found by matching is not stored as the player's choice. InitLocalDefaultLan then
    // makes DefaultLan, de, win over the match on the next load.
    EXPECT_FALSE(Preferences::Has("Language"));
    language.InitLocalDefaultLan();
    Run(language.LoadConfig());
    EXPECT_EQ(language.CurLanguage(), "de");

    UpdateContentConfig texts;
    Ship("zlanguage/de/updatecontentcfg.ini", "[RandContentCfg]\nRandStart=1\nRandEnd=2\n1=Tipp\n2=nie\n");
    Run(texts.LoadConfig());
    // RandEnd is exclusive: with a range from 1 to 2 only entry 1 can be drawn, so the result is
    // certain. Without RandEnd the text is empty and the missing entry is logged.
    EXPECT_EQ(texts.GetRollUpdateContent(), "Tipp");
    Ship("zlanguage/de/updatecontentcfg.ini", "[RandContentCfg]\nRandStart=1\n1=Tipp\n");
    Run(texts.LoadConfig());
    EXPECT_EQ(texts.GetRollUpdateContent(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RandEnd")));
}

TEST_F(Configuration, AFailedChannelBundleIsNotRemembered) {
    EXPECT_FALSE(PlatformABHelper::LoadFromFile("logo.asset", true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bundle is empty")));
    const BundleEntry picture{"logo.png", Texture(2, 2).ToPng()};
    Ship("platformres/logo.asset", BundleFile::Write({&picture, 1}));
    // The same name failed a moment ago, so a remembered failure would return null here. A
    // successful load is remembered, and the last call gets the identical object.
    const auto logo = PlatformABHelper::LoadFromFile("logo.asset", true);
    EXPECT_TRUE(std::dynamic_pointer_cast<Texture>(logo));
    EXPECT_EQ(PlatformABHelper::LoadFromFile("logo.asset", false), logo);
}

TEST_F(Configuration, TheServerClockIsUnixTimeInAnyZone) {
    using namespace std::chrono;
    // The frozen moment is midnight UTC with a local zone five hours behind. The seconds ignore
    // that zone, and the text shows 08:00, eight hours ahead of UTC, not 19:00 of the day before.
    Clock::Freeze(sys_days(2024y / 1 / 1), -5h);
    EXPECT_EQ(ServiceInfo::CurrentServerTimeSec(), 1704067200u);
    EXPECT_EQ(ServiceInfo::CurrentServerDataTimeStr(), "2024-01-01 08:00:00");
}

} // namespace
} // namespace Nimbus
