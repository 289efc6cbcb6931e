/*
 * Builds dialogue steps from a table group, queues them through PlotManage and, in most cases,
 * starts the run; it also passes floating words to the scripts and wait requests to
 * WaitMsgManager. The entry points differ in which rows they take, in where the completion goes
 * and in the run settings. A completion travels as the last step of the queue, so it runs after
 * the lines before it have been played. Steps must be queued before Excute is called, and where a
 * call returns false for a missing group its completion has not been queued.
 */
#include "story/plot/PopupHelper.h"

#include "config/GameConfig.h"
#include "config/ServiceInfo.h"
#include "framework/log/front/LogSystem.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Color.h"
#include "story/plot/PlotManage.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/DialogTables.h"
#include "ui/content/waiting/WaitMsgManager.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

constexpr float Interval = 2.5F;

using Rows = std::vector<const CfgPlotDiaog*>;

const Rows* GroupOf(std::uint32_t plotGroup) {
    return DBConfigManager::Instance().cfgPlotDiaogMgr().GetGroup(plotGroup);
}

bool Spoken(const CfgPlotDiaog& row) {
    // Types 1 and 2 count as spoken; a narrator's line (type 3) does not.
    return row.type == 1 || row.type == 2;
}

void AddLine(const CfgPlotDiaog& row) {
    PlotManage::AddPlot(std::make_shared<PlotDialog>(&row));
}

void RunLong(bool touch) {
    // One flag drives three settings: forced ending, advancing by touch and the writer background.
    // Resources are not unloaded after such a run.
    PlotManage::Excute(PlotExcuteType::kManual, false, Interval, GameBattleConfig::TextScrollSpeed, touch, touch, touch,
                       false);
}

/// The spoken rows of that trigger type (0: every one), then an idle step and the completion; false when none.
bool QueueSpoken(const Rows& group, std::uint32_t dialogueType, Action complete) {
    int added = 0;
    for (const CfgPlotDiaog* row : group) {
        // Both tests must pass. With dialogueType 2, a row of type 3 and trigger 2 is skipped, as
        // is one of type 1 and trigger 1, while a row of type 1 and trigger 2 is queued.
        if (Spoken(*row) && (dialogueType == 0 || row->trigger_type == dialogueType)) {
            AddLine(*row);
            ++added;
        }
    }
    // With no line queued the completion is discarded without being run, so the caller must act on
    // the false itself.
    if (added == 0) {
        return false;
    }
    if (complete) {
        PlotManage::AddPlot(std::make_shared<PlotIdle>());
        PlotManage::AddPlot(std::make_shared<PlotEvent>(nullptr, std::move(complete)));
    }
    return true;
}

void CloseDialog() {
    UIView* view = UIManager::instance().dialogView.get();
    if (view && view->LoadedWindow()) {
        NBWindowManager::instance().Close(*view, false);
    }
}

} // namespace

void PopupHelper::FloatWord(const std::string& text) {
    FloatWord(text, Colors::White);
}

void PopupHelper::FloatWord(const std::string& text, const Color& /*colour*/) {
    if (ServiceInfo::CheckMode != 1) {
        LuaScriptManager::instance().GuardedCall("MessageViewManager.FlowMessage", text);
    }
}

void PopupHelper::ChangeWaitState(bool bShow, std::uint32_t nCmd, bool bDirect) {
    WaitMsgManager& waits = WaitMsgManager::Instance();
    if (bShow) {
        waits.Show(nCmd);
    } else {
        waits.Hide(bDirect, nCmd);
    }
}

void PopupHelper::ChangeWaitStateNew(bool bShow, std::uint32_t maxShowTime, bool bReconnect, std::uint32_t nCmd,
                                     bool bDirect) {
    WaitMsgManager& waits = WaitMsgManager::Instance();
    if (!bShow) {
        waits.Hide(bDirect, nCmd);
    } else if (bReconnect) {
        waits.ShowReconnect(nCmd, maxShowTime);
    } else {
        waits.Show(nCmd, maxShowTime);
    }
}

bool PopupHelper::ShowOptionDialog(std::uint32_t plotGroup) {
    PlotQueue& queue = DialogModel::Instance().PlotList();
    if (!queue.empty()) {
        // The line that offered the choice leaves the queue, so its voice and forced time scale end with it.
        const PlotPtr head = queue.front();
        // The local copy of the pointer keeps the step alive after the queue lets go of it, so
        // Stop can still be called.
        queue.pop_front();
        head->Stop();
    }
    // Closing makes the reopening read the run settings afresh, also without a group.
    CloseDialog();
    const Rows* group = GroupOf(plotGroup);
    int inserted = 0;
    // A missing group is handled like an empty one, so the steps left in the queue still get their
    // run below.
    for (const CfgPlotDiaog* row : group ? *group : Rows()) {
        if (Spoken(*row)) {
            // The count doubles as the insert position, which keeps table order ahead of the older
            // steps. For rows of type 1, 3 and 2, the first goes to position 0 and the third to 1;
            // inserting each at 0 would reverse them.
            PlotManage::InsertPlot(std::make_shared<PlotDialog>(row), inserted);
            ++inserted;
        }
    }
    // Runs even when nothing was inserted, because the window was closed above and older steps may
    // be waiting. The result tells only whether the option had lines of its own.
    RunLong(true);
    return inserted > 0;
}

bool PopupHelper::ShowBattleDialog(std::uint32_t plotGroup, bool isTouchRunPlot, std::uint32_t dialogueType,
                                   Action complete) {
    const Rows* group = GroupOf(plotGroup);
    if (!group || !QueueSpoken(*group, dialogueType, std::move(complete))) {
        return false;
    }
    RunLong(isTouchRunPlot);
    return true;
}

bool PopupHelper::ShowBattleDialog(std::uint32_t plotGroup, std::uint32_t dialogueType, Action complete) {
    const Rows* group = GroupOf(plotGroup);
    if (!group || !QueueSpoken(*group, dialogueType, std::move(complete))) {
        return false;
    }
    // Unlike the overload with isTouchRunPlot, this one takes its interval from the battle
    // settings and uses the short Excute, so the unload flag is true.
    PlotManage::Excute(PlotExcuteType::kManual, GameBattleConfig::TextSpaceTime, GameBattleConfig::TextScrollSpeed,
                       true, true);
    return true;
}

// The type of the second argument picks the overload: a bool comes here, a std::uint32_t goes to
// the one that filters by trigger type. A plain int converts equally well to both and does not
// compile.
bool PopupHelper::ShowBattleDialog(std::uint32_t plotGroup, bool isTouchRunPlot, Action complete) {
    const Rows* group = GroupOf(plotGroup);
    if (!group || group->empty()) {
        return false;
    }
    for (const CfgPlotDiaog* row : *group) {
        if (Spoken(*row)) {
            AddLine(*row);
        }
    }
    // It answers true, so the caller waits for the completion: it follows the spoken rows, whatever the others.
    if (complete) {
        PlotManage::AddPlot(std::make_shared<PlotEvent>(nullptr, std::move(complete)));
    }
    RunLong(isTouchRunPlot);
    return true;
}

bool PopupHelper::FindDialog(std::uint32_t plotGroup, std::uint32_t dialogueType) {
    const Rows* group = GroupOf(plotGroup);
    if (!group) {
        return false;
    }
    // Compares trigger_type alone, so a narrator's row counts as found and 0 is no wildcard. A
    // true here therefore does not promise that ShowBattleDialog has a spoken row to queue.
    return std::any_of(group->begin(), group->end(),
                       [dialogueType](const CfgPlotDiaog* row) { return row->trigger_type == dialogueType; });
}

void PopupHelper::ShowBattleDialog1(std::uint32_t plotGroup, Action complete) {
    const Rows* group = GroupOf(plotGroup);
    if (!group) {
        return;
    }
    for (const CfgPlotDiaog* row : *group) {
        AddLine(*row);
    }
    // An empty group queues nothing at all, not even the completion, and a missing one has already
    // returned. In both cases the completion does not run.
    if (complete && !group->empty()) {
        PlotManage::AddPlot(std::make_shared<PlotEvent>(nullptr, std::move(complete)));
    }
}

void PopupHelper::ShowCreateRolePlot(std::uint32_t plotGroup, bool /*touchEnabl*/, Action complete, float intervate,
                                     bool bUnloadRes) {
    const Rows* group = GroupOf(plotGroup);
    if (!group) {
        LogSystem::Error("cfgPlotDiaogMgr not id:{0}", plotGroup);
        // The completion runs at once when the group is missing, so a caller that continues from
        // it is not left waiting for a plot that cannot start.
        complete();
        return;
    }
    for (const CfgPlotDiaog* row : *group) {
        AddLine(*row);
    }
    if (complete) {
        PlotManage::AddPlot(std::make_shared<PlotEvent>(nullptr, std::move(complete)));
    }
    PlotManage::Excute(PlotExcuteType::kManual, bUnloadRes, intervate, SlowTyping, false, false, false, false);
}

void PopupHelper::ShowDuskcrewPlot(std::uint32_t plotGroup) {
    const Rows* group = GroupOf(plotGroup);
    if (!group) {
        return;
    }
    for (const CfgPlotDiaog* row : *group) {
        // Speaker and line are joined into one text, so "A" and "Hi" show as "A:Hi" under an empty
        // name. This constructor takes no row, so the step has no voice, leaves the time scale
        // alone and does not pass its text through ParseText.
        PlotManage::AddPlot(std::make_shared<PlotDialog>("", row->name + ":" + row->dialog));
    }
    PlotManage::Excute(PlotExcuteType::kManual, 2, SlowTyping, false, false);
}

} // namespace Nimbus
