/*
 * Feeds plot steps to the shared DialogModel and opens or closes the dialogue window that plays
 * them. A caller queues steps with AddPlot or InsertPlot and then calls Excute, which writes the
 * run settings into the same model before it opens the window. The fight-start dialogue takes
 * another path: the scripts fill an operation queue, and a routine executes it and waits frame by
 * frame until it stops running.
 */
#include "story/plot/PlotManage.h"

#include "framework/log/front/LogSystem.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Wait.h"
#include "story/plot/DialogSignal.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/DialogTables.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

void PlotManage::AddPlot(PlotPtr plot) {
    DialogModel::Instance().AddPlot(std::move(plot));
}

void PlotManage::InsertPlot(PlotPtr plot, int index) {
    DialogModel::Instance().InsertPlot(std::move(plot), index);
}

void PlotManage::Excute(PlotExcuteType excuteType, float intervalTime, float charPerSecond, bool forceEndEnable,
                        bool touchRunNextEnable) {
    // The short form passes true for both the unload flag and the writer background.
    Excute(excuteType, true, intervalTime, charPerSecond, forceEndEnable, touchRunNextEnable, true, false);
}

void PlotManage::Excute(PlotExcuteType excuteType, bool bUnloadRes, float intervalTime, float charPerSecond,
                        bool forceEndEnable, bool touchRunNextEnable, bool bWriterBg, bool /*bHideOtherUI*/) {
    // The settings go into the model before Open, so a window that reads them while opening gets
    // this run's values. They stay stored even when there is no dialogue view to open.
    DialogModel& model = DialogModel::Instance();
    model.m_showWriterBg = bWriterBg;
    model.m_intervalTime = intervalTime;
    model.m_excuteType = excuteType;
    model.m_forceEnable = forceEndEnable;
    model.m_touchRunNextEnable = touchRunNextEnable;
    model.m_writerNumPerSecond = charPerSecond;
    if (UIView* view = UIManager::instance().dialogView.get()) {
        NBWindowManager::instance().Open(*view, Value(bUnloadRes), 0, nullptr, -1);
    }
}

void PlotManage::ClosePlot() {
    UIView* view = UIManager::instance().dialogView.get();
    if (view && view->LoadedWindow()) {
        NBWindowManager::instance().Close(*view);
    }
}

void PlotManage::UnloadHoldOnRes() {
    DialogSignal::Instance().unloadHoldOnRes().Dispatch();
}

std::vector<const CfgPlotDiaog*> PlotManage::GetDialogueCfgs(std::uint32_t dialogueGroupId, std::uint32_t triggerType) {
    std::vector<const CfgPlotDiaog*> rows;
    if (dialogueGroupId == 0) {
        return rows;
    }
    const std::vector<const CfgPlotDiaog*>* group =
        DBConfigManager::Instance().cfgPlotDiaogMgr().GetGroup(dialogueGroupId);
    if (!group) {
        LogSystem::Error("cfgPlotDiaogMgr not id:{0}", dialogueGroupId);
        return rows;
    }
    for (const CfgPlotDiaog* row : *group) {
        // The match is exact: a triggerType of 0 picks rows whose trigger_type is 0, and does not
        // mean every row as it does in PopupHelper::ShowBattleDialog.
        if (row->trigger_type == triggerType) {
            rows.push_back(row);
        }
    }
    return rows;
}

Routine PlotManage::FightStartDialogue() {
    LuaScriptManager::instance().GuardedCall("DialoguePlotMgr.C_InitFightStartDialogue");
    // Taken after the script call, which may have put another queue in place. Copying the pointer
    // keeps this queue alive and watched across the frames below, even if queue() is reassigned
    // meanwhile.
    const NBQueuePtr running = queue();
    if (running) {
        running->Execute();
    }
    while (running && running->Step == Oper::RUN) {
        co_await NextFrame();
    }
    co_await NextFrame();
}

NBQueuePtr& PlotManage::queue() {
    static NBQueuePtr dialogQueue = QueueManager::Instance().CreateNBQueue("对话");
    return dialogQueue;
}

} // namespace Nimbus
