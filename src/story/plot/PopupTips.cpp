/*
 * Shows short battle tips as a dialogue line without a speaker and lets routines wait for them to
 * finish. Behind the line, most forms queue a PlotEvent whose completion sets a shared flag;
 * AwaitTip watches that flag and the event's place in the queue, so it ends whether the tip was
 * played or dropped. The forms that take a key look up the text first and start the text form as a
 * coroutine of its own. The plain form with only a text and arguments queues no event and cannot
 * be awaited.
 */
#include "config/GameConfig.h"
#include "framework/log/front/LogSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "helpers/StringTable.h"
#include "story/plot/PlotManage.h"
#include "story/plot/PopupHelper.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/TextTables.h"

#include <algorithm>

namespace Nimbus {
namespace {

constexpr char MissingKeyText[] = "CfgStringMgr读取不到key:";

void QueueLine(const std::string& text) {
    PlotManage::AddPlot(std::make_shared<PlotDialog>("", text));
}

void RunTips(PlotExcuteType mode, bool touch) {
    PlotManage::Excute(mode, GameBattleConfig::TextSpaceTime, GameBattleConfig::TextScrollSpeed, touch, touch);
}

/// The tip's line and the step that ends it; the step is handed back so that its routine can watch it.
PlotPtr QueueTip(const std::string& text, Action complete, PlotExcuteType mode, ValueSpan arguments) {
    // References are expanded before the arguments go in, so text that comes from an argument is
    // not itself parsed for references.
    QueueLine(StringHelper::FormatValues(StringHelper::ParseText(text), arguments));
    auto step = std::make_shared<PlotEvent>(nullptr, std::move(complete));
    PlotManage::AddPlot(step);
    RunTips(mode, true);
    return step;
}

bool IsQueued(const PlotPtr& step) {
    const PlotQueue& queue = DialogModel::Instance().PlotList();
    // Compares pointers, not contents, so two tips with the same text are told apart by their own
    // steps.
    return std::find(queue.begin(), queue.end(), step) != queue.end();
}

/// Yields until the step has run or has been dropped unrun, then once more.
Routine AwaitTip(std::shared_ptr<bool> done, PlotPtr step) {
    // Both conditions are needed: the flag alone would wait forever once a skip removes the step
    // unrun. The parameters are held by value, so the flag and the step stay alive while the
    // routine is suspended.
    while (!*done && IsQueued(step)) {
        co_await NextFrame();
    }
    co_await NextFrame();
}

/// The flag is set before `complete` runs, so that a completion that throws still ends the routine.
Action Flagging(std::shared_ptr<bool> done, Action complete) {
    return [done = std::move(done), complete = std::move(complete)] {
        *done = true;
        complete();
    };
}

const CfgString* FindString(std::uint32_t key) {
    return DBConfigManager::Instance().cfgStringMgr().GetConfig(key);
}

} // namespace

void PopupHelper::ShowBattleTip(const std::string& text, ValueSpan arguments) {
    QueueLine(StringHelper::FormatValues(text, arguments));
    RunTips(PlotExcuteType::kManual, true);
}

void PopupHelper::ShowBattleTip(const std::string& text, Action complete, PlotExcuteType mode, ValueSpan arguments) {
    QueueTip(text, std::move(complete), mode, arguments);
}

Routine PopupHelper::ShowBattleTip(std::uint32_t key, Action complete, ValueList arguments) {
    const CfgString* row = FindString(key);
    // Only the chosen branch is evaluated, so the completion is moved once. An unknown key such as
    // 1205 shows "1205" without arguments, and its completion is still queued.
    Routine tip = row ? ShowBattleTipQueue(row->Content, std::move(complete), std::move(arguments))
                      : ShowBattleTipQueue(std::to_string(key), std::move(complete), {});
    // On the host that goes with the level.
    const RoutineHandle running = CoroutineManager::StartCoroutine(std::move(tip), true);
    co_await running;
}

Routine PopupHelper::ShowBattleTipQueue(std::uint32_t key, ValueList arguments) {
    const CfgString* row = FindString(key);
    // Here an unknown key shows the missing-key message followed by its number, where the form
    // with a completion shows the bare number.
    Routine tip = row ? ShowBattleTipQueue(row->Content, {}, std::move(arguments))
                      : ShowBattleTipQueue(MissingKeyText + std::to_string(key), {}, {});
    // On the host that goes with the level.
    const RoutineHandle running = CoroutineManager::StartCoroutine(std::move(tip), true);
    co_await running;
}

Routine PopupHelper::ShowBattleTipQueue(std::string text, Action complete, ValueList arguments) {
    LogSystem::Info("ShowBattleTipQueue:{0}", text);
    auto done = std::make_shared<bool>(false);
    // The flag is copied into the completion here and moved into AwaitTip below. Sharing it lets
    // the queued step and the waiting routine end in either order.
    PlotPtr step = QueueTip(text, Flagging(done, std::move(complete)), PlotExcuteType::kManual, arguments);
    co_await NextFrame();
    const Routine waiting = AwaitTip(std::move(done), std::move(step));
    co_await waiting;
}

Routine PopupHelper::ShowBattleTipQueueManual(std::string text, ValueList arguments) {
    auto done = std::make_shared<bool>(false);
    // The text is formatted without ParseText, so string-table references in it are not expanded,
    // unlike in QueueTip.
    const std::string shown = StringHelper::FormatValues(text, arguments);
    LogSystem::Info("显示ShowBattleTip:{0}", shown);
    QueueLine(shown);
    // With no completion to run, this step serves as the marker that AwaitTip looks for; when it
    // leaves the queue, the wait ends.
    PlotPtr step = std::make_shared<PlotEvent>(nullptr, Flagging(done, {}));
    PlotManage::AddPlot(step);
    RunTips(PlotExcuteType::kManual, false);
    co_await NextFrame();
    const Routine waiting = AwaitTip(std::move(done), std::move(step));
    co_await waiting;
}

} // namespace Nimbus
