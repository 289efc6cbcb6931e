/*
 * Feeds the server's battle messages, live or from a recording, to the fight managers. The
 * parameters of a battle come first, then its sides and summon groups, and the end of the summon
 * groups starts the fight once the series is complete. While an error replay runs, it alone
 * receives the data; otherwise the shown battle does, along with the hidden check fight if there
 * is one. Later messages rely on the battle counters that the first one leaves in the model.
 */
#include "battle/flow/BattleHandlers.h"

#include "battle/flow/FightCheckSystem.h"
#include "battle/flow/FightErrorSystem.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightPlayback.h"
#include "battle/flow/FightPorts.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "net/messages/Battle.pb.h"

namespace Vantor {

using battle::protobuff::CBattleEnd;
using battle::protobuff::CFighterInfo;
using battle::protobuff::CMapCut;

namespace {

/// The managers that take set-up data; either may be null.
struct Receivers {
    /// The shown battle's, or the error replay's while that runs.
    FightManage* main = nullptr;
    FightManage* check = nullptr;

    static Receivers Current() {
        if (FightErrorSystem::Instance().Run()) {
            return {FightErrorSystem::Instance().FightToSetUp()};
        }
        return {&FightManage::Instance(), FightCheckSystem::Instance().FightToSetUp()};
    }

    void ForEach(auto visit) const {
        for (FightManage* fight : {main, check}) {
            if (fight) {
                visit(*fight);
            }
        }
    }
};

/// Each wave of a multi-wave mode runs as battle 1 of 1.
void SetWaveCountersAside(MapCutMessage& message, FightModel& model) {
    // Changes the message itself, so it must run before the counters are read, and once for each
    // message: wave 2 of 3 leaves 2 and 3 in the model and 1 of 1 in the message, and a second
    // call would store 1 and 1.
    if (FightModes::IsMultiWave(message.dwbatmode())) {
        model.TotalBattleTimesTemp = message.nbattletimes();
        model.CurBattleTimesTemp = message.ncurbattletimes();
        message.set_nbattletimes(1);
        message.set_ncurbattletimes(1);
    }
}

// Wanted where the battle runs without the player's hand, by its mode or by skipping, and a battle
// thread may be used.
bool NeedsCheckFight(const MapCutMessage& message) {
    return FightServices::Get().RunBattleThread() &&
           (FightManage::IsAutoPlay(message.dwbatmode()) || message.bskip()) &&
           !FightModes::IsImitate(message.dwbatmode());
}

Receivers DistributeSummons(NetPacket& packet) {
    const auto message = NetworkHelper::Deserialize<SummonsMessage>(packet);
    const Receivers receivers = Receivers::Current();
    receivers.ForEach([&](FightManage& fight) { fight.SetFightSummonObjectData(message); });
    // Returned so that the caller starts the same check fight that was just filled.
    return receivers;
}

std::vector<BigSkillActiveInfo> ReadUltimates(NetPacket& packet) {
    const auto message = NetworkHelper::Deserialize<BattleEndMessage>(packet);
    std::vector<BigSkillActiveInfo> infos;
    for (const CBattleEnd::stBattleStep& step : message.stubattlesteplist()) {
        infos.push_back({step.idhero(), step.idmagictype(), step.dwframe()});
    }
    return infos;
}

} // namespace

void BattleEnterJionHandler::HandPackage(NetPacket& packet) {
    auto message = NetworkHelper::Deserialize<MapCutMessage>(packet);
    if (FightErrorSystem::Instance().Run()) {
        Receivers::Current().ForEach([&](FightManage& replay) {
            SetWaveCountersAside(message, replay.FightModel());
            replay.FightModel().AddBattleId(message.ncurbattletimes(), message.idbattle());
            replay.SetMapCutData(message);
        });
        // A replay sets up no check fight and leaves the stage alone.
        return;
    }

    FightModel& shown = FightManage::Instance().FightModel();
    SetWaveCountersAside(message, shown);
    const std::uint32_t index = message.ncurbattletimes();
    // Battle 1 opens a series, so the check fight of the previous one goes first. Battles 2 and
    // later keep the one made here, and a recording gets none.
    if (shown.PlayBackHistory || index == 1) {
        FightCheckSystem::Instance().Reset();
        if (!shown.PlayBackHistory && NeedsCheckFight(message)) {
            FightCheckSystem::Instance().Init();
        }
    }
    shown.VedioFlag = message.bvideoflag();
    shown.RecFileName = message.szrecfilename();

    const bool isLast = index == message.nbattletimes() || shown.PlayBackHistory;
    // Asked for only after the reset and start above, so that a new check fight gets its
    // parameters too.
    Receivers::Current().ForEach([&](FightManage& fight) {
        fight.FightModel().AddBattleId(index, message.idbattle());
        if (isLast) {
            fight.SetMapCutData(message);
        } else {
            // The summon handler compares these two: battle 1 of 3 leaves 1 and 3, so its end
            // starts nothing yet.
            fight.FightModel().CurBattleTimes = index;
            fight.FightModel().TotalBattleTimes = message.nbattletimes();
        }
    });
    if (isLast) {
        FightStage::Get().OnBattleComing(message.idtemplatemap());
    }
}

void BattleObjectDataHandler_Broad::HandPackage(NetPacket& packet) {
    const auto message = NetworkHelper::Deserialize<SideMessage>(packet);
    const std::uint32_t player = FightStage::Get().LocalPlayerId();
    Receivers::Current().ForEach([&](FightManage& fight) { fight.SetFightObjectData(message, player); });
}

void BattleSummonObjectDataHandler_Broad::HandPackage(NetPacket& packet) {
    DistributeSummons(packet);
}

void BattleSummonObjectDataHandler_Over::HandPackage(NetPacket& packet) {
    FightManage* check = DistributeSummons(packet).check;
    if (FightErrorSystem::Instance().Run()) {
        FightErrorSystem::Instance().TickFight();
        return;
    }
    FightManage& shown = FightManage::Instance();
    FightModel& model = shown.FightModel();
    // A recording starts without waiting for a series; a live series waits for its last battle and
    // then goes back to battle 1.
    if (!model.PlayBackHistory) {
        if (model.CurBattleTimes != model.TotalBattleTimes) {
            return;
        }
        model.CurBattleTimes = 1;
    }
    // Started before the shown battle, which the next step may reset.
    if (check) {
        check->FightModel().CurBattleTimes = 1;
        FightCheckSystem::Instance().TickFight(*check);
    }

    if (model.BattleMode == FightModes::AutoPlay && !model.PlayBackHistory) {
        // Such a battle is never shown.
        shown.Reset(true);
    } else if (model.GetBattleData(model.CurBattleTimes, FightCamp::Atk) &&
               model.GetBattleData(model.CurBattleTimes, FightCamp::Def)) {
        shown.FightSignal().enterScene().Dispatch(FightStage::Get().FightMapId());
    } else {
        // Without both sides there is nothing to show. Only an idle live battle is called off; a
        // running one or a recording is left as it is.
        LogSystem::Error("a set-up ended without both sides of battle {0}", model.CurBattleTimes);
        if (!shown.IsRunning() && !model.PlayBackHistory) {
            shown.Reset(true);
            FightStage::Get().OnBattleCalledOff();
        }
    }
}

void BattleEndHandler::HandPackage(NetPacket& packet) {
    FightManage& shown = FightManage::Instance();
    if (FightErrorSystem::Instance().Run()) {
        Receivers::Current().ForEach([&](FightManage& replay) {
            replay.BigSkillManage().InitHistoryPlayBackData(ReadUltimates(packet));
            // With this flag the replay takes its ultimates from the list just handed over;
            // `FightBigSkillManage::IsReplaying` asks for it.
            replay.FightModel().PlayBackHistory = true;
        });
    } else if (shown.FightModel().PlayBackHistory) {
        shown.BigSkillManage().InitHistoryPlayBackData(ReadUltimates(packet));
    } else {
        // A live end is read as a bare battle id, not as a list of steps.
        shown.FightSignal().fightConcluded().Dispatch(
            NetworkHelper::Deserialize<CBattleEnd::stBattleID>(packet).idbattle());
    }
}

void BindBattleHandlers(TcpPeer1& gameSocket) {
    // Four handlers share this command and are told apart by the action.
    constexpr std::uint16_t objects = CommandOf(ES_Protocol::SC_BATTLE_OBJECT);
    gameSocket.MapHandlerPacket<BattleEnterJionHandler>(CommandOf(ES_Protocol::SC_MAPCUT), CMapCut::MAPCUTMSG_JION);
    gameSocket.MapHandlerPacket<BattleObjectDataHandler_Broad>(objects, CFighterInfo::ACTION_FIGHTGROUPINFO_BROAD);
    gameSocket.MapHandlerPacket<BattleObjectDataHandler_Over>(objects, CFighterInfo::ACTION_FIGHTGROUPINFO_OVER);
    gameSocket.MapHandlerPacket<BattleSummonObjectDataHandler_Broad>(objects,
                                                                     CFighterInfo::ACTION_SUMMONFIGHTINFO_BEGUN);
    gameSocket.MapHandlerPacket<BattleSummonObjectDataHandler_Over>(objects, CFighterInfo::ACTION_SUMMONFIGHTINFO_END);
    gameSocket.MapHandlerPacket<BattleEndHandler>(CommandOf(ES_Protocol::SC_BATTLE_END), CBattleEnd::BATTLEENDMSG_OVER);
}

void ShutDownBattles() {
    FightPlaybackMgr::DestroyInstance();
    FightErrorSystem::DestroyInstance();
    FightCheckSystem::DestroyInstance();
    FightManage::DestroyInstance();
}

} // namespace Vantor
