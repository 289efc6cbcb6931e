#pragma once

#include "story/plot/DialogView.h"
#include "story/plot/PlotManage.h"
#include "tables/records/DialogTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

class DialogFacade;

/// The queue as texts: a line by its content, any other step by its kind.
std::vector<std::string> Contents();

/// A UI root with the dialogue panel, the dialogue module started, the render-frame timers updated each frame, and
/// the groups 7101 (two lines, left then right speaker) and 7102 (a narrator's line).
class DialogWindowTest : public EngineTest {
protected:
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

    std::shared_ptr<DialogFacade> facade;
    TestTables tables;
    LogCapture logs;
};

} // namespace Nimbus
