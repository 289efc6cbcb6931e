/*
 * Runs recorded battles again and reports where the outcome differs from the one received.
 * CheckRecords goes through a text line by line. For each record ReplayBattle sets up the series,
 * ticks the fight to its end and returns the computed end message, which EndDifference compares
 * with the received bytes. A failure is noted with its line, and the next line still runs.
 */
#include "sandbox/battles/BattleReplay.h"

#include "base/Format.h"
#include "base/Text.h"
#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightManage.h"
#include "net/messages/ProtoBufHelper.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>

namespace Nimbus::Sandbox {

// Needs at least one battle in the series, since the last one's parameters are read without a
// test. ReadSeries ensures this by throwing when it finds none.
void SetUpSeries(Vantor::FightManage& fight, const std::vector<BattleSetup>& series) {
    fight.Init(Vantor::FightManage::StandardRenderInterval);
    fight.SetMapCutData(series.back().parameters);
    Vantor::FightModel& model = fight.FightModel();
    for (const BattleSetup& setup : series) {
        // The model's current battle is set before the battle's id, sides and summons are handed
        // over, so that the model is at that battle's number while they load.
        model.CurBattleTimes = setup.parameters.ncurbattletimes();
        model.AddBattleId(model.CurBattleTimes, setup.parameters.idbattle());
        for (const auto& side : setup.sides) {
            fight.SetFightObjectData(side, PlayerId);
        }
        fight.SetFightSummonObjectData(setup.summons);
    }
    // The loop leaves the number of the last battle here, so it is put back to the first.
    // ReplayBattle then chooses its own and must do so after this call.
    model.CurBattleTimes = 1;
}

BattleEnd ReplayBattle(const std::vector<BattleSetup>& series, const BattleEnd& received) {
    const auto battle = std::ranges::find(series, received.idbattle(),
                                          [](const BattleSetup& setup) { return setup.parameters.idbattle(); });
    if (battle == series.end()) {
        throw std::invalid_argument(Format("battle {0} is not in the series set up", received.idbattle()));
    }
    Vantor::FightManage fight(false);
    fight.ShowActionManager().SetEnable(false);
    SetUpSeries(fight, series);
    fight.FightModel().CurBattleTimes = battle->parameters.ncurbattletimes();
    BattleEnd computed;
    // Kept in a variable, so that the same listener can be added and later removed. It is added
    // before StartGame because the computed result arrives through this signal alone.
    const Signal<Vantor::FightManage*, std::uint32_t, std::uint32_t>::Listener report =
        [&](Vantor::FightManage*, std::uint32_t winCamp, std::uint32_t elapse) {
            computed = Vantor::FightEndDataHelper::GetBattleEndData(fight, winCamp, elapse);
        };
    fight.FightSignal().fightEnd().AddListener(report);
    fight.StartGame();
    while (!fight.IsEnd()) {
        fight.Tick();
        // The skills noted in the received message are fed in again at the frames they carry. The
        // whole list is searched after each tick, so its order does not matter, and a step whose
        // fighter is not found is passed over.
        for (const auto& step : received.stubattlesteplist()) {
            Vantor::UserInfo* fighter = fight.Users().GetUser(step.idhero());
            if (step.dwframe() == fight.SyncTimeUtils().Frame() && fighter) {
                fight.BigSkillManage().StarBigSkillDirectByOut(*fighter, step.idmagictype());
            }
        }
    }
    fight.FightSignal().fightEnd().RemoveListener(report);
    return computed;
}

std::string EndDifference(std::string_view received, const BattleEnd& computed) {
    // Equal bytes settle the matter without parsing. An empty result means that there is no
    // difference.
    if (computed.SerializeAsString() == received) {
        return {};
    }
    BattleEnd parsed;
    if (!parsed.ParseFromArray(received.data(), static_cast<int>(received.size()))) {
        return "the received message does not parse";
    }
    std::string differences;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&differences);
    if (differencer.Compare(parsed, computed)) {
        // The fields can match while the bytes do not, for instance when they were written in
        // another order. This still counts as a difference.
        return "the bytes, in fields that are alike";
    }
    // One line a field, as "modified: stuResult.dwTotalTime: 358 -> 359".
    return differences.substr(0, differences.find('\n'));
}

RecordsChecked CheckRecords(std::string_view text) {
    RecordsChecked checked;
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        std::string failure;
        // An exception from decoding or from the replay becomes this line's failure, so that one
        // broken record does not keep the others from being checked.
        try {
            const BattleRecord record = BattleRecord::FromLine(lines[i]);
            const auto received = ProtoBufHelper::Deserialize<BattleEnd>(record.end);
            const std::string difference = EndDifference(record.end, ReplayBattle(record.series, received));
            failure = difference.empty() ? "" : Format("battle {0}: {1}", received.idbattle(), difference);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure.empty()) {
            ++checked.alike;
        } else {
            checked.failures.push_back(Format("line {0}: {1}", i + 1, failure));
        }
    }
    return checked;
}

} // namespace Nimbus::Sandbox
