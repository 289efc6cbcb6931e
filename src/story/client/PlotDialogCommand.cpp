/*
 * Plays a dialogue group from a story call. The parameters are loaded in a short or a long form
 * and evaluated through one shared visitor. Execution queues the group's rows, then adds the group
 * under this command's shower number, and starts the window last with the collected settings. The
 * command finishes in the tick it runs, so the story does not wait here for the window.
 */
#include "story/client/PlotDialogCommand.h"

#include "framework/script/SyntaxTree.h"
#include "story/client/ClientStorySystem.h"
#include "story/client/SceneCommands.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/DialogTables.h"

namespace Nimbus::StorySystem {

namespace {

constexpr int ShortForm = 2;
constexpr int LongForm = 9;

} // namespace

ShowPlotDialogCommand::ShowPlotDialogCommand() : m_Shower(DialogEnds::NewShower()) {}

// The shower number is newly drawn instead of copied. A field left out of this list would start at
// its default in each clone, without a compile error.
ShowPlotDialogCommand::ShowPlotDialogCommand(const ShowPlotDialogCommand& other)
    : ClonedCommand(other),
      m_Shower(DialogEnds::NewShower()),
      m_Id(other.m_Id),
      m_ExeType(other.m_ExeType),
      m_ClearRes(other.m_ClearRes),
      m_IntervateTime(other.m_IntervateTime),
      m_CharPersceond(other.m_CharPersceond),
      m_TouchEnd(other.m_TouchEnd),
      m_TouchNext(other.m_TouchNext),
      m_WriteBg(other.m_WriteBg),
      m_HideOtherUI(other.m_HideOtherUI) {}

// The order of the visits is the order of the script's parameters, because LoadCall matches them
// by position.
template <class Visit>
void ShowPlotDialogCommand::ForEachValue(Visit&& visit) {
    visit(m_Id);
    visit(m_ExeType);
    visit(m_ClearRes);
    visit(m_IntervateTime);
    visit(m_CharPersceond);
    visit(m_TouchEnd);
    visit(m_TouchNext);
    visit(m_WriteBg);
    visit(m_HideOtherUI);
}

void ShowPlotDialogCommand::LoadCall(const CallData& call) {
    const int count = call.GetParamNum();
    if (count < ShortForm) {
        return;
    }
    // Counts between the two forms fall back to the short one: 5 parameters load the first two,
    // while 11 load nine and leave the last two unread.
    const int loaded = count >= LongForm ? LongForm : ShortForm;
    int index = 0;
    ForEachValue([&](auto& value) {
        if (index < loaded) {
            value.InitFromDsl(*call.GetParam(index));
        }
        ++index;
    });
}

void ShowPlotDialogCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    ForEachValue([&](auto& value) { value.Evaluate(iterator, arguments); });
}

void ShowPlotDialogCommand::UpdateVariables(StoryInstance& instance) {
    ForEachValue([&](auto& value) { value.Evaluate(instance); });
}

bool ShowPlotDialogCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    const std::uint32_t groupId = m_Id.Value();
    const auto* rows = DBConfigManager::Instance().cfgPlotDiaogMgr().GetGroup(groupId);
    // An unknown or empty group ends here, before anything is queued or added to the dialogue
    // ends.
    if (!rows || rows->empty()) {
        ReportMissing("story error CfgPlotDiaog is null id:", groupId);
        return false;
    }
    PlotDialogs& dialogs = PlotDialogs::Get();
    for (const CfgPlotDiaog* row : *rows) {
        dialogs.AddPlot(*row);
    }
    RenderClientStorySystem::Instance().PlotDialogEnds().Add(m_Shower, groupId);
    PlotRunSettings settings{
        .exeType = m_ExeType.Value(), .intervalTime = DefaultInterval, .charPerSecond = DefaultCharTime};
    // The third parameter is loaded in the long form only, so it stands for that whole form.
    // Without it the default interval and character time stay.
    if (m_ClearRes.HaveValue()) {
        settings.clearRes = m_ClearRes.Value();
        settings.intervalTime = m_IntervateTime.Value();
        settings.charPerSecond = m_CharPersceond.Value();
        settings.touchEnd = m_TouchEnd.Value();
        settings.touchNext = m_TouchNext.Value();
        settings.writeBg = m_WriteBg.Value();
        settings.hideOtherUI = m_HideOtherUI.Value();
    }
    dialogs.Excute(settings);
    return false;
}

} // namespace Nimbus::StorySystem
