/*
 * Exposes the dialogue system to Lua, from single plot steps up to the popups that show them.
 * Scripts create steps, put them into a model or hand them to PlotManage, and can reach the
 * window, its signals and its mediator. PopupHelper offers shorter calls for tips and dialogs.
 * Several C++ functions are overloaded, so casts and small lambdas pick the form that each script
 * name reaches. The strings are the names scripts look up, so changing one breaks scripts while
 * the C++ still compiles.
 */
#include "bindings/plot/PlotBindings.h"

#include "engine/objects/NBAvatar.h"
#include "lua/Binder.h"
#include "platform/core/Color.h"
#include "story/plot/DialogFacade.h"
#include "story/plot/DialogMediator.h"
#include "story/plot/DialogOper.h"
#include "story/plot/DialogSignal.h"
#include "story/plot/DialogView.h"
#include "story/plot/PlotManage.h"
#include "story/plot/PopupHelper.h"
#include "story/plot/SpareDialogModels.h"
#include "tables/records/DialogTables.h"

namespace Nimbus {

namespace {

void BindSteps(Lua::Binder& lua) {
    lua.Enum<PlotType>("PlotType", {{"kNormal", PlotType::kNormal},
                                    {"kDialog", PlotType::kDialog},
                                    {"kEvent", PlotType::kEvent},
                                    {"kIdle", PlotType::kIdle}});
    lua.Enum<PlotExcuteType>(
        "PlotExcuteType",
        {{"kAuto", PlotExcuteType::kAuto}, {"kManual", PlotExcuteType::kManual}, {"Option", PlotExcuteType::Option}});
    // Plot is the base of the three step classes below, so Start, Stop, IsDone and plotType are
    // available on each of them.
    lua.Class<Plot>("Plot")
        .Constructor<>()
        .Field("plotType", &Plot::plotType)
        .Method("Start", &Plot::Start)
        .Method("Stop", &Plot::Stop)
        .Method("IsDone", &Plot::IsDone);
    // Steps are created through shared pointers, so a script and a plot list can hold the same
    // step. New may be called without an image id, which then is 0. The properties have no setter
    // here, so a script fixes name, content and image when it creates the step. The two static
    // fields exist once for the class: a write from a script affects every dialog step.
    lua.Class<PlotDialog, Plot>("PlotDialog")
        .Static(
            "New",
            [](std::string name, std::string content, std::uint32_t imgId) {
                return std::make_shared<PlotDialog>(name, content, imgId);
            },
            0U)
        .Static("FromRow", [](const CfgPlotDiaog* row) { return std::make_shared<PlotDialog>(row); })
        .Property("Name", &PlotDialog::Name)
        .Property("Content", &PlotDialog::Content)
        .Property("OptionId", &PlotDialog::OptionId)
        .Property("BcakgroundId", &PlotDialog::BcakgroundId)
        .Property("CharPerSecond", &PlotDialog::CharPerSecond)
        .Property("IntervalTime", &PlotDialog::IntervalTime)
        .Property("AudioId", &PlotDialog::AudioId)
        .Property("IsStarted", &PlotDialog::IsStarted)
        .Property("IsUseDefaultCamera", &PlotDialog::IsUseDefaultCamera)
        .Property("Expression", &PlotDialog::Expression)
        .Property("Type", &PlotDialog::Type)
        .Property("TalkObject", &PlotDialog::TalkObject)
        .StaticField("bTimeScaleChange", &PlotDialog::bTimeScaleChange)
        .StaticField("baseTimeScale", &PlotDialog::baseTimeScale);
    // The two factories have different names because both take a single function, and a Lua
    // function carries no signature by which an overload could be chosen. WithCompletion leaves
    // the event empty and sets only the completion. Either one can still be replaced later through
    // its field.
    lua.Class<PlotEvent, Plot>("PlotEvent")
        .Static("New", [](PlotEvent::Event event) { return std::make_shared<PlotEvent>(std::move(event)); })
        .Static("WithCompletion",
                [](Action complete) { return std::make_shared<PlotEvent>(nullptr, std::move(complete)); })
        .Field("m_event", &PlotEvent::m_event)
        .Field("completeAction", &PlotEvent::completeAction)
        .Method("OnEvent", &PlotEvent::OnEvent);
    lua.Class<PlotIdle, Plot>("PlotIdle").Constructor<>();
}

// Binds one spare model under the given script name. Both spare models have the same members, so a
// member used here must exist in each of them.
template <class Model>
void BindSpareModel(Lua::Binder& lua, std::string_view name) {
    // The word template is required before Constructor because the type of the chain depends on
    // Model. PlotList copies the step pointers into a new vector: a script that adds to or removes
    // from that list leaves the model unchanged and has to use AddPlot, but the steps in it are
    // the model's own. The script name TouchEndEnable stands for the member m_forceEnable.
    lua.Class<Model>(name)
        .template Constructor<>()
        .Property("PlotList",
                  [](Model& model) { return std::vector<PlotPtr>(model.PlotList().begin(), model.PlotList().end()); })
        .Field("IntervalTime", &Model::m_intervalTime)
        .Field("ExcuteType", &Model::m_excuteType)
        .Field("WriterNumPerSecond", &Model::m_writerNumPerSecond)
        .Field("TouchEndEnable", &Model::m_forceEnable)
        .Field("TouchRunNextEnable", &Model::m_touchRunNextEnable)
        .Field("ShowWriterBg", &Model::m_showWriterBg)
        .Method("AddPlot", &Model::AddPlot);
}

// Registers the three dialogue models and then PlotManage.
void BindQueue(Lua::Binder& lua) {
    BindSpareModel<DialogPlot1Model>(lua, "DialogPlot1Model");
    BindSpareModel<DialogPlot2Model>(lua, "DialogPlot2Model");
    // Unlike the spare models, this one has no constructor for scripts. They reach the single
    // instance, returned by address so that their writes change that object and not a copy. It
    // also offers InsertPlot. PlotList is a copied list here too.
    lua.Class<DialogModel>("DialogModel")
        .StaticProperty("instance", [] { return &DialogModel::Instance(); })
        .Property(
            "PlotList",
            [](DialogModel& model) { return std::vector<PlotPtr>(model.PlotList().begin(), model.PlotList().end()); })
        .Field("IntervalTime", &DialogModel::m_intervalTime)
        .Field("ExcuteType", &DialogModel::m_excuteType)
        .Field("WriterNumPerSecond", &DialogModel::m_writerNumPerSecond)
        .Field("TouchEndEnable", &DialogModel::m_forceEnable)
        .Field("TouchRunNextEnable", &DialogModel::m_touchRunNextEnable)
        .Field("ShowWriterBg", &DialogModel::m_showWriterBg)
        .Method("AddPlot", &DialogModel::AddPlot)
        .Method("InsertPlot", &DialogModel::InsertPlot);
    using ShortRun = void (*)(PlotExcuteType, float, float, bool, bool);
    using LongRun = void (*)(PlotExcuteType, bool, float, float, bool, bool, bool, bool);
    // The casts select the two Excute overloads. The short one takes five arguments and has a
    // number in second place, the long one takes eight and has a flag there. Reading queue hands
    // out a copy of the pointer, while writing assigns through the reference that queue() returns
    // and so replaces the queue PlotManage itself holds.
    lua.Table("PlotManage")
        .Static("AddPlot", &PlotManage::AddPlot)
        .Static("InsertPlot", &PlotManage::InsertPlot)
        .Static("Excute", static_cast<ShortRun>(&PlotManage::Excute))
        .Static("Excute", static_cast<LongRun>(&PlotManage::Excute))
        .Static("ClosePlot", &PlotManage::ClosePlot)
        .Static("UnloadHoldOnRes", &PlotManage::UnloadHoldOnRes)
        .Static("GetDialogueCfgs", &PlotManage::GetDialogueCfgs)
        .StaticProperty(
            "queue", [] { return PlotManage::queue(); }, [](const NBQueuePtr& queue) { PlotManage::queue() = queue; });
}

void BindWindow(Lua::Binder& lua) {
    // The lambdas spell out a reference as their return type. Without it the type would be deduced
    // as a plain value, and a script would be given a copy of the signal instead of the one the
    // dialogue code uses.
    lua.Class<DialogSignal, SignalSet>("DialogSignal")
        .StaticProperty("instance", [] { return &DialogSignal::Instance(); })
        .Property("clearDialog", [](DialogSignal& set) -> BaseSignal& { return set.clearDialog(); })
        .Property("unloadHoldOnRes", [](DialogSignal& set) -> BaseSignal& { return set.unloadHoldOnRes(); });
    // IsClick and IsSkip are read through TakeClick and TakeSkip, while a write sets the member
    // directly. IsStartDialog is registered in two halves, first a setter and further down a
    // getter, so both entries are needed for scripts to write and read it. writerNumPerSecond and
    // writerText can only be written.
    lua.Class<DialogView, BaseWindow>("DialogView")
        .Method("OverWriter", &DialogView::OverWriter)
        .Method("SetBottomNodeActive", &DialogView::SetBottomNodeActive)
        .Method("SetWriterBg", &DialogView::SetWriterBg)
        .Method("SetName", &DialogView::SetName)
        .Method("Init", &DialogView::Init)
        .Method("SetWriterLabelSize", &DialogView::SetWriterLabelSize)
        .Method("ClearWriterLabel", &DialogView::ClearWriterLabel)
        .Method("SetWriterLabelOffsetX", &DialogView::SetWriterLabelOffsetX)
        .Method("SetBottomNodePos", &DialogView::SetBottomNodePos)
        .Method("PlayExpression", &DialogView::PlayExpression)
        .Method("SetOptionValue", &DialogView::SetOptionValue)
        .Method("Reset", &DialogView::Reset)
        .Property("IsClick", &DialogView::TakeClick, [](DialogView& view, bool click) { view.m_isClick = click; })
        .Property("IsSkip", &DialogView::TakeSkip, [](DialogView& view, bool skip) { view.m_isSkip = skip; })
        .WriteOnly("IsStartDialog", [](DialogView& view, bool started) { view.m_isStartDialog = started; })
        .WriteOnly("writerNumPerSecond", &DialogView::SetWriterNumPerSecond)
        .WriteOnly("writerText", &DialogView::SetWriterText)
        .Property("IsWriteFinished", &DialogView::IsWriteFinished)
        .Property("IsStartDialog", &DialogView::IsStartDialog)
        .Field("optionId", &DialogView::optionId)
        .Field("isOption", &DialogView::isOption);
    // No factory is registered for the mediator, so scripts only work with one that they are
    // given.
    lua.Class<DialogMediator, Mediator>("DialogMediator")
        .Method("Finish", &DialogMediator::Finish)
        .Method("Pause", &DialogMediator::Pause)
        .Method("Resume", &DialogMediator::Resume)
        .Method("WriterState", &DialogMediator::WriterState)
        .Method("AddToPool", &DialogMediator::AddToPool)
        .Method("UnloadRes", &DialogMediator::UnloadRes);
    lua.Class<DialogFacade, NBFacade>("DialogFacade");
    // A script creates the operation from a dialog id and then adjusts it through the fields.
    // DialogType goes through a setter and cannot be read back.
    lua.Class<DialogOper, Oper>("DialogOper")
        .Static("New", [](std::uint32_t dialogId) { return std::make_shared<DialogOper>(dialogId); })
        .WriteOnly("DialogType", &DialogOper::SetDialogType)
        .Method("AddDialogue", &DialogOper::AddDialogue)
        .Field("touchEnd", &DialogOper::touchEnd)
        .Field("touchNext", &DialogOper::touchNext)
        .Field("exeType", &DialogOper::exeType)
        .Field("intervateTime", &DialogOper::intervateTime)
        .Field("charPersceond", &DialogOper::charPersceond)
        .Field("bClearRes", &DialogOper::bClearRes)
        .Field("bWriteBg", &DialogOper::bWriteBg)
        .Field("bHideOtherUI", &DialogOper::bHideOtherUI);
}

// Copies the arguments of a call into a list of its own. A span owns nothing, so code that keeps
// the arguments beyond the call cannot hold on to the span.
ValueList Listed(ValueSpan arguments) {
    return {arguments.begin(), arguments.end()};
}

// Adds the tip functions to the PopupHelper table that BindPopups has already begun.
void BindTips(Lua::Binder& lua) {
    using Plain = void (*)(const std::string&, ValueSpan);
    using Completed = void (*)(const std::string&, Action, PlotExcuteType, ValueSpan);
    // A tip is named either by a numeric key or by its text. The plain text form accepts any
    // further values, so a call with a text, a function and a mode would fit it as well; the form
    // that expects a completion is registered ahead of it.
    lua.Table("PopupHelper")
        .Static("ShowBattleTip",
                [](std::uint32_t key, Action complete, ValueSpan arguments) {
                    return PopupHelper::ShowBattleTip(key, std::move(complete), Listed(arguments));
                })
        .Static("ShowBattleTip", static_cast<Completed>(&PopupHelper::ShowBattleTip))
        .Static("ShowBattleTip", static_cast<Plain>(&PopupHelper::ShowBattleTip))
        .Static("ShowBattleTipQueue",
                [](std::uint32_t key, ValueSpan arguments) {
                    // The numeric form has no completion parameter. In a call with 5, a function
                    // and 1, the function and the 1 both end up in the argument list.
                    return PopupHelper::ShowBattleTipQueue(key, Listed(arguments));
                })
        .Static("ShowBattleTipQueue",
                [](std::string text, Action complete, ValueSpan arguments) {
                    // Here the second argument is the completion, and only the values after it are
                    // listed as arguments.
                    return PopupHelper::ShowBattleTipQueue(std::move(text), std::move(complete), Listed(arguments));
                })
        .Static("ShowBattleTipQueueManual", [](std::string text, ValueSpan arguments) {
            // Takes no completion, so everything after the text is passed on as an argument.
            return PopupHelper::ShowBattleTipQueueManual(std::move(text), Listed(arguments));
        });
}

void BindPopups(Lua::Binder& lua) {
    using Typed = bool (*)(std::uint32_t, bool, std::uint32_t, Action);
    using ShortTyped = bool (*)(std::uint32_t, std::uint32_t, Action);
    using Whole = bool (*)(std::uint32_t, bool, Action);
    using Floating = void (*)(const std::string&);
    using Coloured = void (*)(const std::string&, const Color&);
    // The three ShowBattleDialog forms differ by their second and third arguments. With f as a
    // function, (7, true, 2, f) fits Typed, (7, 2, f) fits ShortTyped and (7, true, f) fits Whole.
    // A script must therefore pass a real boolean for the flag, since a 1 in its place is a
    // number. FloatWord takes a text with or without a colour.
    lua.Table("PopupHelper")
        .Static("FloatWord", static_cast<Coloured>(&PopupHelper::FloatWord))
        .Static("FloatWord", static_cast<Floating>(&PopupHelper::FloatWord))
        .Static("ChangeWaitState", &PopupHelper::ChangeWaitState)
        .Static("ChangeWaitStateNew", &PopupHelper::ChangeWaitStateNew)
        .Static("ChangeClickState", &PopupHelper::ChangeClickState)
        .Static("ChangeClickStateBit", &PopupHelper::ChangeClickStateBit)
        .Static("PopupPanel", &PopupHelper::PopupPanel)
        .Static("ShowOptionDialog", &PopupHelper::ShowOptionDialog)
        .Static("ShowBattleDialog", static_cast<Typed>(&PopupHelper::ShowBattleDialog))
        .Static("ShowBattleDialog", static_cast<ShortTyped>(&PopupHelper::ShowBattleDialog))
        .Static("ShowBattleDialog", static_cast<Whole>(&PopupHelper::ShowBattleDialog))
        .Static("FindDialog", &PopupHelper::FindDialog)
        .Static("ShowBattleDialog1", &PopupHelper::ShowBattleDialog1)
        .Static("ShowCreateRolePlot", &PopupHelper::ShowCreateRolePlot)
        .Static("ShowDuskcrewPlot", &PopupHelper::ShowDuskcrewPlot);
    BindTips(lua);
}

} // namespace

// Steps go first, as the models, the queue and the popups registered afterwards take or return
// plot steps and the execution type.
void BindPlot(Lua::Binder& lua) {
    BindSteps(lua);
    BindQueue(lua);
    BindWindow(lua);
    BindPopups(lua);
}

} // namespace Nimbus
