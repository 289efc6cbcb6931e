#pragma once

#include "story/engine/StoryValue.h"
#include "story/engine/commands/ClonedCommand.h"

namespace Nimbus::StorySystem {

/// Queues the lines of a dialogue group and runs the dialogue window. When the window closes, every running story
/// hears "OnDialogEnd" followed by the group id, also when the story that showed it has ended meanwhile.
class ShowPlotDialogCommand final : public CommonCommands::ClonedCommand<ShowPlotDialogCommand> {
public:
    static constexpr float DefaultInterval = 3;
    /// Seconds per typed character of the short form.
    static constexpr float DefaultCharTime = 1.0f / 50;

    ShowPlotDialogCommand();
    /// A clone is a command of its own, whose groups are announced apart from this one's.
    ShowPlotDialogCommand(const ShowPlotDialogCommand& other);
    ShowPlotDialogCommand& operator=(const ShowPlotDialogCommand&) = delete;

protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadCall(const CallData& call) override;

private:
    template <class Visit>
    void ForEachValue(Visit&& visit);

    std::uint64_t m_Shower;
    StoryValue<std::uint32_t> m_Id;
    StoryValue<std::uint32_t> m_ExeType;
    StoryValue<bool> m_ClearRes;
    StoryValue<float> m_IntervateTime;
    StoryValue<float> m_CharPersceond;
    StoryValue<bool> m_TouchEnd;
    StoryValue<bool> m_TouchNext;
    StoryValue<bool> m_WriteBg;
    StoryValue<bool> m_HideOtherUI;
};

} // namespace Nimbus::StorySystem
