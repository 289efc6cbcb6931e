#pragma once

#include "framework/mvc/NBFacade.h"
#include "story/plot/DialogModel.h"

namespace Nimbus {

/// A plot queue with its run settings, of the dialogue model's shape but with a whole writer speed, kept for other
/// dialogue windows. Nothing attaches one to the model container; steps are only appended.
class SpareDialogModel : public NBActor {
public:
    const PlotQueue& PlotList() const { return m_plotList; }
    void AddPlot(PlotPtr plot) { m_plotList.push_back(std::move(plot)); }

    float m_intervalTime = 0;
    PlotExcuteType m_excuteType = PlotExcuteType::kManual;
    std::int32_t m_writerNumPerSecond = 0;
    bool m_forceEnable = true;
    bool m_touchRunNextEnable = true;
    bool m_showWriterBg = true;

private:
    PlotQueue m_plotList;
};

class DialogPlot1Model final : public SpareDialogModel {};
class DialogPlot2Model final : public SpareDialogModel {};

} // namespace Nimbus
