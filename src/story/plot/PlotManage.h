#pragma once

#include "framework/oper/NBQueue.h"
#include "platform/core/Routine.h"
#include "story/plot/DialogModel.h"

#include <vector>

namespace Nimbus {

struct CfgPlotDiaog;

/// The one way in to fill and run the plot queue, for the scripts, the stories and the popup helpers.
class PlotManage {
public:
    /// The dialogue window's panel.
    static constexpr std::uint32_t DialogPanel = 11;

    static void AddPlot(PlotPtr plot);
    static void InsertPlot(PlotPtr plot, int index);
    /// Fill the queue first; steps added while the window is open are taken in turn.
    static void Excute(PlotExcuteType excuteType, float intervalTime, float charPerSecond, bool forceEndEnable,
                       bool touchRunNextEnable);
    /// Stores the run settings and opens the dialogue window with the unload flag as its data. The last flag is
    /// accepted and changes nothing.
    static void Excute(PlotExcuteType excuteType, bool bUnloadRes, float intervalTime, float charPerSecond,
                       bool forceEndEnable, bool touchRunNextEnable, bool bWriterBg, bool bHideOtherUI);
    /// Closes the window, keeping it and the queue.
    static void ClosePlot();
    static void UnloadHoldOnRes();
    /// The group's rows of that trigger type, in table order; empty for group 0 or a missing group.
    static std::vector<const CfgPlotDiaog*> GetDialogueCfgs(std::uint32_t dialogueGroupId, std::uint32_t triggerType);
    /// Lets the scripts fill `queue`, runs it, and ends once it has stopped running.
    static Routine FightStartDialogue();

    /// The operation queue "对话", kept in the queue manager's pool. The scripts may replace it.
    static NBQueuePtr& queue();
};

} // namespace Nimbus
