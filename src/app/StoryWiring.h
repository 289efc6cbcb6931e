#pragma once

#include "base/Trackable.h"
#include "story/client/DialogEnds.h"
#include "world/scene/WorldServices.h"

namespace Nimbus {

class BaseWindow;

/// The scene switch reaches the client's story runner through this.
class ClientSceneStory final : public SceneStory {
public:
    void Reset() override;
    void ClearStoryInstancePool() override;
    void StartStory(int storyId) override;
};

/// "showplotdialog" fills the plot queue and opens the dialogue window; when that window closes, the stories hear
/// of every group it showed.
class ClientPlotDialogs final : public StorySystem::PlotDialogs, public Trackable {
public:
    ClientPlotDialogs();
    ~ClientPlotDialogs() override;

    void AddPlot(const CfgPlotDiaog& row) override;
    void Excute(const StorySystem::PlotRunSettings& settings) override;

private:
    void OnWindowClose(BaseWindow* window);
};

/// The story system's ports, wired while it lives.
struct StoryWiring {
    ClientSceneStory sceneStory;
    ClientPlotDialogs plotDialogs;
    SceneStory::Wiring sceneStoryWiring{sceneStory};
    StorySystem::PlotDialogs::Wiring plotDialogsWiring{plotDialogs};
};

/// Registers the client's story commands; once, after the common ones. Further calls do nothing.
void InitStorySystem();
/// One frame of every running story, on the local clock.
void TickStorySystem();

} // namespace Nimbus
