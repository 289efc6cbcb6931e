#pragma once

#include "framework/mvc/NBFacade.h"
#include "story/plot/PlotSteps.h"

#include <list>

namespace Nimbus {

using PlotPtr = std::shared_ptr<Plot>;
using PlotQueue = std::list<PlotPtr>;

/// The plot queue and the settings of the run. The dialogue window works on this very list, so what it removes is
/// gone for every caller.
class DialogModel final : public NBActor {
public:
    /// The one the model container holds, made on first use.
    static DialogModel& Instance();

    PlotQueue& PlotList() { return m_plotList; }
    void AddPlot(PlotPtr plot) { m_plotList.push_back(std::move(plot)); }
    /// Positions as in an ordinary list: 0 to the count. Any other throws `std::out_of_range` and inserts nothing.
    void InsertPlot(PlotPtr plot, int index);

    float m_intervalTime = 0;
    PlotExcuteType m_excuteType = PlotExcuteType::kManual;
    /// Seconds per typed character.
    float m_writerNumPerSecond = 0;
    /// A touch completes a line that is still being typed.
    bool m_forceEnable = true;
    /// A touch on a completed line moves on.
    bool m_touchRunNextEnable = true;
    /// Stored for readers; the window shows its text background whatever it holds.
    bool m_showWriterBg = true;

private:
    PlotQueue m_plotList;
};

} // namespace Nimbus
