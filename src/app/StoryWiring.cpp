/*
 * Joins the client's story runner to the scene switch and the dialogue window. Scene calls go
 * straight to `RenderClientStorySystem`, while plot rows and their run settings go to
 * `PlotManage`. The way back is the window-close signal, which `ClientPlotDialogs` hears for its
 * whole life and passes on to the stories.
 */
#include "app/StoryWiring.h"

#include "framework/util/TimeHelpers.h"
#include "story/client/ClientStorySystem.h"
#include "story/plot/PlotManage.h"
#include "story/plot/PlotSteps.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/UIManager.h"

#include <memory>

namespace Nimbus {

using StorySystem::RenderClientStorySystem;

void ClientSceneStory::Reset() {
    RenderClientStorySystem::Instance().Reset();
}

void ClientSceneStory::ClearStoryInstancePool() {
    RenderClientStorySystem::Instance().ClearStoryInstancePool();
}

void ClientSceneStory::StartStory(int storyId) {
    RenderClientStorySystem::Instance().StartStory(storyId);
}

ClientPlotDialogs::ClientPlotDialogs() {
    CommonUISignal::Instance().OnWindowClose().AddListener({this, &ClientPlotDialogs::OnWindowClose});
}

ClientPlotDialogs::~ClientPlotDialogs() {
    // Names the same object and method as the constructor did, so the signal does not call an
    // object that is gone.
    CommonUISignal::Instance().OnWindowClose().RemoveListener({this, &ClientPlotDialogs::OnWindowClose});
}

void ClientPlotDialogs::AddPlot(const CfgPlotDiaog& row) {
    PlotManage::AddPlot(std::make_shared<PlotDialog>(&row));
}

void ClientPlotDialogs::Excute(const StorySystem::PlotRunSettings& settings) {
    PlotManage::Excute(static_cast<PlotExcuteType>(settings.exeType), settings.clearRes, settings.intervalTime,
                       settings.charPerSecond, settings.touchEnd, settings.touchNext, settings.writeBg,
                       settings.hideOtherUI);
}

void ClientPlotDialogs::OnWindowClose(BaseWindow* window) {
    const UIViewPtr& view = UIManager::instance().dialogView;
    // The signal tells of other windows too. The null check on `window` keeps a view with no
    // loaded window from matching by null.
    if (window && view && view->LoadedWindow() == window) {
        RenderClientStorySystem::Instance().PlotDialogEnds().WindowClosed();
    }
}

void InitStorySystem() {
    // A local static is initialised once, even with several threads calling; if `Init` throws, the
    // next call tries again.
    static const bool registered = [] {
        RenderClientStorySystem::Instance().Init();
        return true;
    }();
    (void)registered;
}

void TickStorySystem() {
    RenderClientStorySystem::Instance().Tick(TimeUtility::GetLocalMilliseconds());
}

} // namespace Nimbus
