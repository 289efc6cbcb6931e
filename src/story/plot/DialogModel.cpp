/*
 * Owns the plot queue of the run and guards insertion by position.
 */
#include "story/plot/DialogModel.h"

#include <stdexcept>

namespace Nimbus {

DialogModel& DialogModel::Instance() {
    static DialogModel model;
    return model;
}

void DialogModel::InsertPlot(PlotPtr plot, int index) {
    // A negative index is caught before the unsigned cast. With three steps queued, 3 appends and
    // 4 throws.
    if (index < 0 || static_cast<std::size_t>(index) > m_plotList.size()) {
        throw std::out_of_range("InsertPlot: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(m_plotList.size()));
    }
    m_plotList.insert(std::next(m_plotList.begin(), index), std::move(plot));
}

} // namespace Nimbus
