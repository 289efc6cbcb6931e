#pragma once

#include "story/plot/DialogView.h"
#include "story/plot/PlotManage.h"
#include "tables/records/DialogTables.h"
#include "tables/records/ModelTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

class DialogFacade;
class NBUIAvatarContainer;

/// The queue as texts: a line by its content, any other step by its kind.
std::vector<std::string> Contents();

/// A UI root with the dialogue panel, the dialogue module started, the render-frame timers updated each frame, and
/// the groups 7101 (two lines, left then right speaker) and 7102 (a narrator's line).
class DialogWindowTest : public EngineTest {
protected:
    /// Long enough for an avatar's parts to be hung.
    static constexpr int AvatarFrames = 10;

    DialogWindowTest();
    ~DialogWindowTest() override;

    static CfgPlotDiaog Line(std::uint32_t group, std::uint8_t type, std::string name, std::string words);
    static void Queue(std::uint32_t group);
    static DialogView* View();
    static bool Shown() { return View() && View()->GetEntity().IsActive(); }
    static std::string Typed();
    static std::string Speaker();
    static void Touch();
    static PlotQueue& Steps() { return DialogModel::Instance().PlotList(); }
    /// A face row with a model for every part: 3101 the body, 3102 to 3106 mount, head, back and hands.
    static CfgModelFace EveryPartFace();
    /// The models the avatar of a side wears, by part type.
    static std::vector<std::pair<int, std::uint32_t>> Worn(const Ref<NBUIAvatarContainer>& side);
    /// Opens the window on a step that stays, so that lines put before it show one by one.
    void OpenBehindAStep();
    /// Puts a line of that type and speaker first and lets it show for that many frames.
    void Say(std::uint32_t type, std::uint32_t talkObject, int frames = 2);
    /// Two touches: the line's typing ends, then it leaves.
    void MoveOn();

    std::shared_ptr<DialogFacade> facade;
    TestTables tables;
    LogCapture logs;
};

} // namespace Nimbus
