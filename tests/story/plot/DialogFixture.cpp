/*
 * Builds a UI with a small dialogue panel and three table lines, and gives tests short calls to
 * queue lines, let frames pass, press the button and read what the window shows. Lines travel from
 * a table row or from Say into the plot list of DialogModel, which Contents reads, while Typed and
 * Speaker read the labels of the loaded window. That list, the time scale and the window framework
 * outlive a test, so the destructor resets them. The calls that go through View need the window to
 * be open.
 */
#include "tests/story/plot/DialogFixture.h"

#include "framework/core/NBTimer.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"
#include "story/plot/DialogFacade.h"
#include "story/plot/DialogOper.h"
#include "story/plot/DialogSignal.h"
#include "story/plot/DialogView.h"
#include "story/plot/PlotManage.h"
#include "story/plot/PopupHelper.h"
#include "tables/records/DialogTables.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/containers/NBUIAvatarContainer.h"
#include "ui/content/containers/Registration.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

/// The dialogue panel with every part the window names, without pictures.
constexpr char Panel[] = R"({"type": "Template", "layer": 5, "name": "Dialog", "components": [{"type": "LayoutRect"},
  {"type": "DialogView", "isFullScreen": false,
   "writer": {"object": "Bottom/Content/Writer", "component": "NBTypewriterEffect"},
   "writerBg": {"object": "Bottom/WriterBg"},
   "writerLabel": {"object": "Bottom/Content/Writer", "component": "Text"},
   "nameLabel": {"object": "Bottom/Content/Name", "component": "Text"},
   "optionTran": {"object": "Options"}, "optionImage": {"object": "Options/Option"},
   "nextButton": {"object": "Next", "component": "Button"}, "skipButton": {"object": "Skip", "component": "Button"},
   "bottomNode": {"object": "Bottom"}, "direction": {"object": "Bottom/Direction", "component": "LayoutRect"},
   "leftPoint": {"object": "Left", "component": "NBUIAvatarContainer"},
   "rightPoint": {"object": "Right", "component": "NBUIAvatarContainer"},
   "contentGroup": {"object": "Bottom/Content", "component": "LayoutRect"},
   "contentLeftPoint": [130, 0], "contentRightPoint": [-130, 0]}],
 "children": [
  {"name": "Next", "components": [{"type": "LayoutRect"}, {"type": "Image"}, {"type": "Button"}]},
  {"name": "Left", "active": false, "components": [{"type": "LayoutRect"}, {"type": "NBUIAvatarContainer"}]},
  {"name": "Right", "active": false, "components": [{"type": "LayoutRect"}, {"type": "NBUIAvatarContainer"}]},
  {"name": "Bottom", "active": false, "components": [{"type": "LayoutRect"}], "children": [
    {"name": "WriterBg", "active": false, "components": [{"type": "LayoutRect"}, {"type": "Image"}]},
    {"name": "Direction", "components": [{"type": "LayoutRect"}]},
    {"name": "Content", "components": [{"type": "LayoutRect"}], "children": [
      {"name": "Name", "components": [{"type": "LayoutRect"}, {"type": "Text"}]},
      {"name": "Writer", "components": [{"type": "LayoutRect"}, {"type": "Text"}, {"type": "NBTypewriterEffect"}]}]}]},
  {"name": "Skip", "components": [{"type": "LayoutRect"}, {"type": "Image"}, {"type": "Button"}]},
  {"name": "Options", "active": false, "components": [{"type": "LayoutRect"}], "children": [
    {"name": "Option", "components": [{"type": "LayoutRect", "sizeDelta": [300, 60]}, {"type": "Image"},
     {"type": "Button"}], "children": [
      {"name": "option", "components": [{"type": "LayoutRect"}, {"type": "Text"}]}]}]}]})";

/// Updates the render-frame timers each frame, as the application does.
class TimerPump final : public Component {
protected:
    void OnFrame() override { NBTimerManage::renderTimer().Update(); }
};

} // namespace

DialogWindowTest::DialogWindowTest() : facade(NBFacade::Create<DialogFacade>()) {
    // The panel names its components by type, so the types are registered before it is loaded.
    RegisterRenderComponents();
    RegisterWidgetComponents();
    RegisterControlComponents();
    RegisterContainerComponents();
    RegisterDialogComponents();
    BuildUiRoot(Entity::Create("Canvas"));
    InstallAssets({{"uiresources/11_dialog.json", Panel}});
    StartResources();
    Step(3);
    UIManager::instance().Init();
    facade->Startup();
    Entity::Create("timers").AddComponent<TimerPump>();
    // Two rows share group 7101 and one stands alone in 7102, so tests have both a conversation
    // and a single line to queue.
    tables.Add(Line(7101, 1, "老爹", "出发吧"), Line(7101, 2, "阿澈", "好的"), Line(7102, 3, "旁白", "风起了"));
    // Drops what the setup logged, so that a test sees only lines of its own.
    logs.Take();
}

DialogWindowTest::~DialogWindowTest() {
    // Steps left in the list would be waiting there when the next test starts.
    DialogModel::Instance().PlotList().clear();
    PlotDialog::bTimeScaleChange = false;
    // A line may have changed the time scale, which would alter the pace of whatever runs next.
    Time::SetScale(1);
    ResetWindowFramework();
}

// Fields that aren't named here keep their defaults, so a test that needs more sets them on the
// returned row.
CfgPlotDiaog DialogWindowTest::Line(std::uint32_t group, std::uint8_t type, std::string name, std::string words) {
    return CfgPlotDiaog{
        .nGroup = group, .type = type, .name = std::move(name), .dialog = std::move(words), .bTimeScale = 1};
}

// Each row that the group yields becomes a step of its own, in the order in which the rows are
// returned.
void DialogWindowTest::Queue(std::uint32_t group) {
    for (const CfgPlotDiaog* row : PlotManage::GetDialogueCfgs(group, 0)) {
        PlotManage::AddPlot(std::make_shared<PlotDialog>(row));
    }
}

// No two parts share a model id, so a model that ends up on the wrong part shows in the pairs that
// Worn returns.
CfgModelFace DialogWindowTest::EveryPartFace() {
    return CfgModelFace{.id = 3001,
                        .bodyModelId = 3101,
                        .backModelId = 3104,
                        .headModelId = 3103,
                        .mountId = 3102,
                        .lHandModelId = 3105,
                        .rHandModelId = 3106};
}

// Gives the part type and model id of each part, in the avatar's own order. A side without an
// avatar gives an empty list, just like an avatar without parts.
std::vector<std::pair<int, std::uint32_t>> DialogWindowTest::Worn(const Ref<NBUIAvatarContainer>& side) {
    std::vector<std::pair<int, std::uint32_t>> models;
    if (side->TAvatar()) {
        for (const AvatarPartPtr& part : side->TAvatar()->AvatarParts) {
            models.emplace_back(part->Apd()->Type(), part->Apd()->ModelID);
        }
    }
    return models;
}

// The step is a plain Plot and not a PlotDialog, so Contents lists it as "event" for as long as it
// is in the list.
void DialogWindowTest::OpenBehindAStep() {
    PlotManage::AddPlot(std::make_shared<Plot>());
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(2);
}

void DialogWindowTest::Say(std::uint32_t type, std::uint32_t talkObject, int frames) {
    // The line is made from a speaker and words rather than a table row, so it needs no entry in
    // the tables.
    auto line = std::make_shared<PlotDialog>("老爹", "走");
    line->m_dialogType = type;
    line->m_talkObject = talkObject;
    // Position 0 puts the line ahead of whatever the list still holds, such as the step from
    // OpenBehindAStep. Its type and talk object are set beforehand, so the list never holds a
    // half-filled line.
    PlotManage::InsertPlot(line, 0);
    Step(frames);
}

// A frame passes after each touch, so the window can react to the first before the second arrives.
void DialogWindowTest::MoveOn() {
    Touch();
    Step();
    Touch();
    Step();
}

// Null if no window is loaded or it is of another type. Touch, Typed and Speaker use the result
// unchecked, so they may be called only while the dialogue is open. The window is looked up on
// every call, which keeps a test from holding on to one that was closed.
DialogView* DialogWindowTest::View() {
    return dynamic_cast<DialogView*>(UIManager::instance().dialogView->LoadedWindow());
}

void DialogWindowTest::Touch() {
    // Calls the button's handler directly, so neither its place on the screen nor anything that
    // covers it matters.
    View()->nextButton->onClick();
}

std::string DialogWindowTest::Typed() {
    return View()->writerLabel->GetText();
}

std::string DialogWindowTest::Speaker() {
    return View()->nameLabel->GetText();
}

// Reads the model and not the window, so it also works while no dialogue is open. A step that
// isn't a PlotDialog has no words and appears as "event", which keeps its position in the list
// visible.
std::vector<std::string> Contents() {
    std::vector<std::string> contents;
    for (const PlotPtr& step : DialogModel::Instance().PlotList()) {
        const auto* line = dynamic_cast<const PlotDialog*>(step.get());
        contents.push_back(line ? line->Content() : "event");
    }
    return contents;
}

} // namespace Nimbus
