/*
 * Checks that constructing a ClientWiring connects the lower libraries' ports to the client's own
 * objects, and that destroying it disconnects them. Construction alone is enough for the world,
 * fight, settings and login ports, while the log, the keys file and the sockets also need Start,
 * and StartNetwork comes after that. The tests set a value on one side, such as an ID on the main
 * character, and read it back through a port on the other. Errors pass through TakeErrors, which
 * also empties the list, so each call sees just what was logged since the previous one.
 */
#include "app/ClientWiring.h"
#include "app/GameInstance.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "battle/flow/FightPorts.h"
#include "config/ConfigPorts.h"
#include "config/LanConfig.h"
#include "config/NBEncryptor.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "framework/log/front/LogSystem.h"
#include "framework/util/engine/FileHelper.h"
#include "login/LoginPorts.h"
#include "net/NetworkHelper.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Routine.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/LogControl.h"
#include "world/characters/NBPlayer.h"
#include "world/scene/NBGameScene.h"

#include <filesystem>

namespace Nimbus {
namespace {

class ClientWiringTest : public EngineTest {};

// The inner block ends the wiring's life halfway through the test. After it the scene port must
// answer null and the player port 0, not the objects of the wiring that is gone.
TEST_F(ClientWiringTest, GivesTheLowerLibrariesTheWorldAndThePlayerWhileItLives) {
    {
        ClientWiring wiring;
        EXPECT_EQ(GameWorld::Get().Scene(), &GameInstance::scene());
        EXPECT_EQ(GameWorld::Get().MainCharacter(), GameInstance::mainChar());
        // The ID is set after the wiring was built, so the two checks below pass only if the ports
        // look the player up when asked instead of keeping an ID from construction.
        GameInstance::mainChar()->SetID(1000001);
        EXPECT_EQ(Vantor::FightStage::Get().LocalPlayerId(), 1000001u);
        EXPECT_EQ(SettingsOwner::Get().MainCharacterId(), 1000001u);
    }
    EXPECT_EQ(GameWorld::Get().Scene(), nullptr);
    EXPECT_EQ(Vantor::FightStage::Get().LocalPlayerId(), 0u);
}

TEST_F(ClientWiringTest, TheLoginKeepsItsAccountOnTheMainPlayerAndReadsItsServerThere) {
    ClientWiring wiring;
    GameInstance::mainChar()->SetID(1000417);
    GameInstance::hero()->SetServerID(37);
    GameInstance::hero()->SetVIPLevel(5);
    // The account goes in through the login port and must come out on the hero. The other three
    // figures travel the opposite way, from the main character and the hero into the login's
    // Player().
    LoginGame::Get().SetAccountID(810001);
    EXPECT_EQ(GameInstance::hero()->AccountID(), 810001u);
    const LoginPlayerFigures figures = LoginGame::Get().Player();
    EXPECT_EQ(figures.accountId, 810001u);
    EXPECT_EQ(figures.serverId, 37u);
    EXPECT_EQ(figures.vipLevel, 5u);
    EXPECT_EQ(figures.roleId, 1000417u);
}

TEST_F(ClientWiringTest, LeavesTheLogOfEngineFreeCodeOffTheConsole) {
    ClientWiring wiring;
    wiring.Start();
    // Drops what Start itself logged, here the missing keys file, so that the check below concerns
    // the one LogSystem error alone.
    TakeErrors();
    LogSystem::Error("table {0} has no row {1}", "herobase", 7);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// A log control that echoes "Remote" and writes its file, as the platform configuration sets it up.
LogControl& RemoteOnConsoleAndFile() {
    // Setting the control as the instance comes last, once its targets and file logging are in
    // place.
    LogControl& control = Entity::Create("Log").AddComponent<LogControl>();
    control.Targets().NetworkLog = LogTarget::ConsoleAndFile;
    control.SetFileLogEnable(true);
    control.RegisterLog(LogLevel::INFO);
    LogControl::SetInstance(&control);
    return control;
}

TEST_F(ClientWiringTest, TheSocketsFailuresGoWhereTheRemoteSystemIsWritten) {
    ClientWiring wiring;
    wiring.Start();
    TakeErrors();
    RemoteOnConsoleAndFile();
    // One error must reach both targets of the remote system. The console line is compared by its
    // end because text may stand before it, and ElementsAre also demands that it appears there
    // exactly once.
    NetworkHelper::Ports().log->Error("[ERROR] invalid packet head, cmd:9, total length:-4");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("invalid packet head, cmd:9, total length:-4")));
    const std::string day = Clock::FormatTime(Clock::LocalNow(), "yyyy-MM-dd");
    // The file name carries the local day, and the line in the file keeps the "[ERROR]" mark that
    // was part of the message.
    EXPECT_THAT(ReadFile(PathHelper::temporaryCachePath() + "/Game_Remote_" + day + ".log"),
                testing::EndsWith("] [ERROR] invalid packet head, cmd:9, total length:-4\n"));
}

TEST_F(ClientWiringTest, AChangeOfLanguageReadsTheLanguageListAnew) {
    ClientWiring wiring;
    const ResourceManagerPtr& language = ResourceMgr::m_LanResMgr();
    const std::string list = R"(<AssetList><A Id="7" Version="1" Name="words" Level="1" Size="1"/></AssetList>)";
    // Reading the list is a routine, so it needs frames to finish; the test steps until its handle
    // stops running.
    const RoutineHandle read = Start(language->InitConfigByText(list, "zlanguage", 1, true));
    ASSERT_TRUE(StepUntil([&] { return !read.IsRunning(); }));
    // Proves that the list was really loaded. Without this, the missing entry after the change of
    // language could simply mean that it never existed.
    ASSERT_TRUE(language->GetResourceID2("words_1"));

    const RoutineHandle change = Start(LanConfig::instance().ChangeLanResource());
    ASSERT_TRUE(StepUntil([&] { return !change.IsRunning(); }));
    // The package has no list for the language, so the old one is gone and none takes its place.
    EXPECT_FALSE(language->GetResourceID2("words_1"));
    TakeErrors();
}

TEST_F(ClientWiringTest, NamesAMissingKeysFileAndLeavesTheSocketsWithoutACipher) {
    ClientWiring wiring;
    wiring.Start();
    // Start reports the missing file by its full path and still returns. Taking that error here
    // leaves the later check with the cipher message alone.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(folder / "package/config/system/keys.ini")));
    RemoteOnConsoleAndFile();
    EXPECT_FALSE(ClientWiring::StartNetwork());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cipher key")));
}

TEST_F(ClientWiringTest, StartsWithTheShippedKeys) {
    // The keys have to be in the package folder before Start runs, because Start is the call that
    // looks for them.
    std::filesystem::create_directories(folder / "package/config/system");
    std::filesystem::copy_file(SourcePath("sandbox/content/config/system/keys.ini"),
                               folder / "package/config/system/keys.ini");
    ClientWiring wiring;
    wiring.Start();
    EXPECT_TRUE(ClientWiring::StartNetwork());
    // A frame passes before the errors are taken, so that a failure reported during the next frame
    // would count too.
    Step();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // The scrambler has its keys, so the loader skips the whole prefix of a bundle.
    EXPECT_EQ(NBEncryptor::keyByte.size() + NBEncryptor::encryptOffset, 41u);
    EXPECT_EQ(NBEncryptor::defultEncryptKey.size(), 10u);
}

} // namespace
} // namespace Nimbus
