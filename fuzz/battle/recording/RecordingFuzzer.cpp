/*
 * Feeds arbitrary bytes to the battle code as a recording and then demands that an ordinary battle
 * still works. InlineClient plays both the services and the stage, running queued work before the
 * call returns, so no thread is involved. The managers are singletons that outlive an input, which
 * is why the sample battle is played after each one and everything is shut down at the end. A
 * missing or wrong result aborts.
 */
#include "battle/flow/BattleHandlers.h"
#include "battle/flow/FightCheckSystem.h"
#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightErrorSystem.h"
#include "battle/flow/FightPlayback.h"
#include "battle/flow/FightPorts.h"
#include "battle/flow/HiddenFight.h"
#include "net/NetworkHelper.h"
#include "tests/battle/flow/support/SampleBattles.h"

#include <cstdlib>

using namespace Vantor;

namespace {

constexpr int FrameBudget = 300;

/// Works at once on the caller's thread, and "quits" when an input has used up its frames.
struct InlineClient : FightServices, FightStage {
    std::string recording;
    // Shared by IsQuitting and the loop in RunHiddenBattles, so one tick may use up more than one.
    // From 300, if only IsQuitting counts, the 301st question is the first answered with true.
    int framesLeft = FrameBudget;

    bool RunBattleThread() override { return true; }
    void QueueWorkItem(std::function<void()> work) override { work(); }
    bool IsQuitting() override { return --framesLeft < 0; }
    void DownloadRecording(const std::string& /*url*/, std::function<void(const RecordingDownload&)> onEnd) override {
        onEnd({.bytes = recording});
    }
    std::uint32_t LocalPlayerId() override { return Sandbox::PlayerId; }
};

void RunHiddenBattles(InlineClient& client) {
    do {
        // Ticks at least once, even with nothing running yet. The budget is charged only while a
        // check still runs.
        FightCheckSystem::Instance().Tick();
    } while (FightCheckSystem::Instance().IsRuning() && client.framesLeft-- > 0);
    FightCheckSystem::Instance().Tick();
    FightErrorSystem::Instance().Tick();
}

/// Whatever came before, a small live battle gets its result.
bool TheNextBattleWorks(InlineClient& client) {
    static const std::string next =
        SampleCatalog().Build({.mode = 1, .seconds = 1, .battles = {{{{1}, {2}}}}}, 77)[0].Recording();
    // The input may have left the budget below zero, and IsQuitting would then be true from the
    // start.
    client.framesLeft = FrameBudget;
    NetworkHelper::GameSocket().ReadPacketsFromNetData(next);
    RunHiddenBattles(client);
    const BattleEndMessage* result = FightManage::Instance().FightModel().GetBattleEndData(1);
    return result && result->idbattle() == 77;
}

} // namespace

/// The first byte says whether the rest arrives live, as a playback or as an error replay.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const google::protobuf::LogSilencer quietAboutBadUtf8;
    [[maybe_unused]] static const bool isLoaded =
        (LoadSampleData(), BindBattleHandlers(NetworkHelper::GameSocket()), true);
    if (size == 0) {
        return 0;
    }
    InlineClient client;
    client.recording.assign(data + 1, data + size);
    // Declared after the client, so both wirings are destroyed before the object they refer to.
    const FightServices::Wiring services(client);
    const FightStage::Wiring stage(client);
    FightManage& shown = FightManage::Instance();
    shown.Init(FightManage::StandardRenderInterval);

    // A first byte of 7 gives 1, a playback. Only the live way is handed the bytes here;
    // DownloadRecording supplies them to whoever asks, whatever the url.
    if (data[0] % 3 == 0) {
        NetworkHelper::GameSocket().ReadPacketsFromNetData(client.recording);
    } else if (data[0] % 3 == 1) {
        FightPlaybackMgr::instance().Playback("", "", 0, "");
    } else {
        FightErrorSystem::Instance().PlayErrorback("", "", "");
    }
    RunHiddenBattles(client);
    if (ComputeHiddenFight(shown)) {
        SendBattleEnd(shown, shown.CalResult(), shown.GetFightElapseTime());
    }
    shown.Reset(true);

    if (!TheNextBattleWorks(client)) {
        std::abort();
    }
    ShutDownBattles();
    return 0;
}
