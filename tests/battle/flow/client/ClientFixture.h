/*
 * Sets up a whole battle client inside a test: services, battle handlers and a game connection to
 * a server in the same process. Tests send a request or feed packets, turn the client's loop with
 * RunUntil, and then read what reached the upper layers and which battles were entered or
 * concluded. The battle manager is a shared instance, so the destructor shuts the battles down
 * before the next test.
 */
#pragma once

#include "app/battle/EngineFightServices.h"
#include "battle/flow/BattleHandlers.h"
#include "battle/flow/FightCheckSystem.h"
#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightErrorSystem.h"
#include "config/ServiceInfo.h"
#include "framework/routines/CoroutineManager.h"
#include "net/GameClient.h"
#include "net/NetworkHelper.h"
#include "platform/core/ThreadPool.h"
#include "sandbox/server/BattleServer.h"
#include "tests/battle/flow/support/SampleBattles.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/net/GameConnection.h"

namespace Vantor {

/// Notes what the battles tell the layers above.
struct UpperLayers : FightStage, FightNotices {
    // In order of arrival, with fixed words for the wait displays and the text itself for
    // messages, so that a test can compare the whole sequence.
    std::vector<std::string> notices;
    std::string postedLog;
    // 0 while no battle is coming, which is also what calling one off restores.
    std::uint32_t map = 0;

    std::uint32_t LocalPlayerId() override { return Sandbox::PlayerId; }
    void OnBattleComing(std::uint32_t fightMapId) override { map = fightMapId; }
    void OnBattleCalledOff() override { map = 0; }
    std::uint32_t FightMapId() override { return map; }
    void ImmediatelyShowWait() override { notices.push_back("wait"); }
    void CloseWait() override { notices.push_back("close"); }
    void FlowMessage(const std::string& text) override { notices.push_back(text); }
    void ChangeWaitState(bool show, std::uint32_t, bool) override { notices.push_back(show ? "show" : "hide"); }
    void FloatWord(const std::string& text) override { notices.push_back(text); }
    void SendLogToWebImmediately(const std::string& text) override { postedLog = text; }
};

/// A client with the engine's workers, connected to the stand-in game server.
struct BattleClient : EngineTest {
    struct Host : GameClientHost {
        void BindHandlers(TcpPeer1& gameSocket) override { BindBattleHandlers(gameSocket); }
    };

    BattleClient() {
        LoadSampleData();
        ServiceInfo::RunBattleThread = true;
        CoroutineManager::Init(Entity::Create("Host").AddComponent<TestHost>());
        // The handlers go in before the server starts, and it starts before its port is used to
        // connect.
        server.AddHandlers(game);
        game.Start();
        Nimbus::ConnectGameSocket(std::make_shared<Host>(), game.Port());
        shown.Init(FightManage::StandardRenderInterval);
        shown.FightSignal().enterScene().AddListener([this](std::uint32_t map) { entered.push_back(map); });
        shown.FightSignal().fightConcluded().AddListener([this](std::uint32_t id) { concluded.push_back(id); });
    }

    ~BattleClient() override {
        // The workers have to be idle before the battles and the network they may use are taken
        // down. The log is read last, so errors from the shutdown count too; a test that provokes
        // an error must take it from the log itself.
        ThreadPool::RequestStop();
        ThreadPool::WaitUntilIdle();
        ShutDownBattles();
        NetworkHelper::Shutdown();
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }

    /// Runs the client's loop.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        return StepUntil([&] {
            NetworkHelper::Tick();
            FightCheckSystem::Instance().Tick();
            FightErrorSystem::Instance().Tick();
            return condition();
        });
    }

    /// As if the server had sent it.
    static void Feed(const Series& series) {
        for (const Sandbox::BattleSetup& setup : series) {
            NetworkHelper::GameSocket().ReadPacketsFromNetData(setup.Recording());
        }
    }

    /// Asks for the sample series, and sees it through.
    void ExpectTheNextSeriesToWork() {
        // Counted from here, so it also works after earlier battles; the sample series has three.
        const std::size_t before = concluded.size();
        GameClient::SendCreateBattle(1);
        EXPECT_TRUE(RunUntil([&] { return concluded.size() == before + 3; }));
    }

    LogCapture log;
    UpperLayers upper;
    EngineFightServices services;
    // The wirings refer to services and upper, so they are declared after them: members are built
    // in this order and destroyed in reverse.
    FightServices::Wiring wiredServices{services};
    FightStage::Wiring wiredStage{upper};
    FightNotices::Wiring wiredNotices{upper};
    Sandbox::BattleServer server;
    Sandbox::PacketServer game{"game"};
    FightManage& shown = FightManage::Instance();
    std::vector<std::uint32_t> entered;
    std::vector<std::uint32_t> concluded;
};

} // namespace Vantor
