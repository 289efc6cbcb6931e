#pragma once

#include "base/Port.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Nimbus {
struct CfgPlotDiaog;
}

namespace Nimbus::StorySystem {

/// How a dialogue runs: the plot queue's run settings. Times are in seconds, the typing setting per character.
struct PlotRunSettings {
    std::uint32_t exeType = 0;
    bool clearRes = true;
    float intervalTime = 0;
    float charPerSecond = 0;
    bool touchEnd = true;
    bool touchNext = true;
    bool writeBg = true;
    bool hideOtherUI = false;
};

/// What "showplotdialog" needs of the plot queue and its dialogue window. The wiring calls
/// `ClientStorySystem::PlotDialogEnds().WindowClosed()` when the window leaves the stage. Unwired, no dialogue shows.
class PlotDialogs : public Port<PlotDialogs> {
public:
    /// Queues a dialogue line made from the row.
    virtual void AddPlot(const CfgPlotDiaog& /*row*/) {}
    virtual void Excute(const PlotRunSettings& /*settings*/) {}
};

/// The dialogue groups waiting for the window to close, kept apart from the stories that showed them, since those
/// may be stopped or reset before it closes. Each showing command counts a group once; two commands count it twice.
class DialogEnds {
public:
    using Send = std::function<void(const std::string& msgId)>;

    explicit DialogEnds(Send send) : m_Send(std::move(send)) {}

    /// A number for each showing command, never reused. Any thread, since templates may load on any.
    static std::uint64_t NewShower();
    void Add(std::uint64_t shower, std::uint32_t groupId);
    /// Sends "OnDialogEnd" followed by the group id once for each pending group, in the order shown, and forgets
    /// them.
    void WindowClosed();
    std::size_t PendingCount() const { return m_Pending.size(); }

private:
    struct Pending {
        std::uint64_t shower;
        std::uint32_t groupId;
    };

    Send m_Send;
    std::vector<Pending> m_Pending;
};

} // namespace Nimbus::StorySystem
