/*
 * Turns table rows into dialogue steps and reports completion when the window goes away. Rows come
 * from the constructor or AddDialogue, Execute queues the matching ones and starts the run, and
 * OnDialogClose calls Result.
 */
#include "story/plot/DialogOper.h"

#include "framework/log/front/LogSystem.h"
#include "story/plot/PlotManage.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/DialogTables.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

DialogOper::DialogOper(std::uint32_t dialogId) : m_dialogId(dialogId) {
    if (const auto* group = DBConfigManager::Instance().cfgPlotDiaogMgr().GetGroup(dialogId)) {
        m_dialogueIdList = *group;
    } else {
        LogSystem::Error("cfgPlotDiaogMgr not id:{0}", dialogId);
    }
}

void DialogOper::AddDialogue(const CfgPlotDiaog* row) {
    if (!m_dialogueIdList) {
        m_dialogueIdList.emplace();
    }
    m_dialogueIdList->push_back(row);
}

void DialogOper::Execute() {
    Oper::Execute();
    if (!m_dialogueIdList) {
        LogSystem::Error("DialogOper, not dialogue");
        Result();
        return;
    }
    int added = 0;
    for (const CfgPlotDiaog* row : *m_dialogueIdList) {
        // With m_dialogType 2, just rows of trigger type 2 are queued; AllRows lets each row
        // through except null ones.
        if (row && (m_dialogType == AllRows || row->trigger_type == static_cast<std::uint32_t>(m_dialogType))) {
            PlotManage::AddPlot(std::make_shared<PlotDialog>(row));
            ++added;
        }
    }
    const UIViewPtr& view = UIManager::instance().dialogView;
    // With nothing queued there is no run whose closing could complete the operation, so it
    // completes here.
    if (added == 0 || !view) {
        Result();
        return;
    }
    // Attached before the run starts, so that a close during Excute is noticed too.
    view->removeToStage().AddListener({this, &DialogOper::OnDialogClose});
    PlotManage::Excute(static_cast<PlotExcuteType>(exeType), bClearRes, intervateTime, charPersceond, touchEnd,
                       touchNext, bWriteBg, bHideOtherUI);
}

void DialogOper::OnDialogClose(DisplayObject* /*window*/) {
    if (const UIViewPtr& view = UIManager::instance().dialogView) {
        // The window outlives this run, so the listener must go or a later close would call Result
        // again.
        view->removeToStage().RemoveListener({this, &DialogOper::OnDialogClose});
    }
    Result();
}

std::string DialogOper::ToString() const {
    return "DialogOper dialogId = " + std::to_string(m_dialogId) + " dialogType = " + std::to_string(m_dialogType);
}

} // namespace Nimbus
