#include "bindings/uimessages/UIMessageBindings.h"

#include "lua/Binder.h"
#include "net/transport/NetPacket.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/NBRawImage.h"
#include "tables/records/SceneTables.h"
#include "ui/content/delays/Delay.h"
#include "ui/content/delays/ItemCursor.h"
#include "ui/content/delays/NBDownTime.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/content/messages/MessageManager.h"
#include "ui/content/messages/MessageView.h"
#include "ui/content/waiting/WaitMsgManager.h"
#include "ui/content/waiting/WaitOpers.h"
#include "ui/content/waiting/WaitWin.h"

namespace Nimbus {

namespace {

void BindMessages(Lua::Binder& lua) {
    lua.Class<MessageManager>("MessageManager")
        .StaticProperty("instance", []() -> MessageManager& { return MessageManager::instance(); })
        .Method("FlowMessage", &MessageManager::FlowMessage);
    lua.Class<MessageFlow, BaseWindow>("MessageFlow")
        .Method("Show", &MessageFlow::Show)
        .Method("PlayAni", &MessageFlow::PlayAni)
        .Method("OnAlpha", &MessageFlow::OnAlpha)
        .Field("m_content", &MessageFlow::m_content)
        .Field("m_canvas", &MessageFlow::m_canvas);
    lua.Class<MessageViewData>("MessageViewData")
        .Static("New",
                [](std::string title, std::string message, bool isCancel, bool isConfirm, Action onCancel,
                   Action onConfirm) {
                    return std::make_shared<MessageViewData>(std::move(title), std::move(message), isCancel, isConfirm,
                                                             std::move(onCancel), std::move(onConfirm));
                })
        .Static("New",
                [](std::string title, std::string message, bool isClose, bool isCancel, bool isConfirm, Action onCancel,
                   Action onConfirm) {
                    return std::make_shared<MessageViewData>(std::move(title), std::move(message), isClose, isCancel,
                                                             isConfirm, std::move(onCancel), std::move(onConfirm));
                })
        .Field("Title", &MessageViewData::Title)
        .Field("Message", &MessageViewData::Message)
        .Field("IsClose", &MessageViewData::IsClose)
        .Field("IsCancel", &MessageViewData::IsCancel)
        .Field("IsConfirm", &MessageViewData::IsConfirm)
        .Field("DefautWidth", &MessageViewData::DefautWidth)
        .Field("DefautHeight", &MessageViewData::DefautHeight)
        .Field("CancelCallback", &MessageViewData::CancelCallback)
        .Field("ConfirmCallback", &MessageViewData::ConfirmCallback);
    lua.Class<MessageView, BaseWindow>("MessageView")
        .Method("OnCancleClick", &MessageView::OnCancleClick)
        .Method("OnConfirmClick", &MessageView::OnConfirmClick)
        .Field("m_titleText", &MessageView::m_titleText)
        .Field("m_messageText", &MessageView::m_messageText)
        .Field("m_cancelBtn", &MessageView::m_cancelBtn)
        .Field("m_confirmBtn", &MessageView::m_confirmBtn);
}

void BindWaiting(Lua::Binder& lua) {
    lua.Class<WaitMsgManager>("WaitMsgManager")
        .Method("Show", Lua::Overload<std::uint32_t>(&WaitMsgManager::Show))
        .Method("Show", Lua::Overload<std::uint32_t, std::uint32_t>(&WaitMsgManager::Show))
        .Method("ShowReconnect", &WaitMsgManager::ShowReconnect)
        .Method("Hide", &WaitMsgManager::Hide)
        .Method("GetProcessType", &WaitMsgManager::GetProcessType)
        .Method("GetProcessText", &WaitMsgManager::GetProcessText)
        .Method("GetCurRate", &WaitMsgManager::GetCurRate)
        .Method("GetIsFinish", &WaitMsgManager::GetIsFinish)
        .Method("GetWillLoadSceneID", &WaitMsgManager::GetWillLoadSceneID)
        .Method("GetFlag", &WaitMsgManager::GetFlag);
    lua.Class<WaitWinData>("WaitWinData")
        .Constructor<std::string, std::uint32_t, bool>()
        .Field("des", &WaitWinData::des)
        .Field("delay", &WaitWinData::delay)
        .Field("imediate", &WaitWinData::imediate);
    lua.Class<WaitWin, BaseWindow>("WaitWin")
        .Method("Show", &WaitWin::Show)
        .Method("ImediateShow", &WaitWin::ImediateShow)
        .Method("Reset", &WaitWin::Reset)
        .Method("PlayImgList", &WaitWin::PlayImgList)
        .Field("isEnable", &WaitWin::isEnable)
        .Field("m_DelayShow", &WaitWin::m_DelayShow)
        .Field("m_DelayClose", &WaitWin::m_DelayClose)
        .Field("curIndex", &WaitWin::curIndex)
        .Field("playHide", &WaitWin::playHide);
    lua.Class<WaitSceneLoadOper, Oper>("WaitSceneLoadOper").Constructor<>();
    lua.Class<WaitSwitchCompleteOper, Oper>("WaitSwitchCompleteOper")
        .Constructor<std::uint32_t>()
        .Method("switchComplete", &WaitSwitchCompleteOper::switchComplete)
        .Field("m_Id", &WaitSwitchCompleteOper::m_Id);
}

void BindLoadingWindows(Lua::Binder& lua) {
    lua.Class<LoadingBase, BaseWindow>("LoadingBase")
        .Method("Show", &LoadingBase::Show)
        .Method("UpdateLoading", &LoadingBase::UpdateLoading)
        .Method("Hide", &LoadingBase::Hide)
        .Field("OldValue", &LoadingBase::OldValue)
        .Field("ProgressBoxPos", &LoadingBase::ProgressBoxPos);
    lua.Class<LoadingUI, LoadingBase>("LoadingUI")
        .Method("RotateBox", &LoadingUI::RotateBox)
        .Field("Process", &LoadingUI::Process)
        .Field("PercentText", &LoadingUI::PercentText)
        .Field("InfoText", &LoadingUI::InfoText)
        .Field("ProgressBox", &LoadingUI::ProgressBox)
        .Field("Bg", &LoadingUI::Bg)
        .Field("FirstLoad", &LoadingUI::FirstLoad)
        .Field("m_processWidth", &LoadingUI::m_processWidth);
}

void BindDelays(Lua::Binder& lua) {
    lua.Class<Delay>("Delay")
        .Method("SetTimeScale", &Delay::SetTimeScale)
        .Method("ShowSelf", &Delay::ShowSelf)
        .Method("UpdateTime", &Delay::UpdateTime)
        .Field("DelayTime", &Delay::DelayTime)
        .Field("Count", &Delay::Count)
        .Field("TimeScale", &Delay::TimeScale)
        .Field("TimeBegin", &Delay::TimeBegin);
    lua.Class<DelayDisplayManager>("DelayDisplayManager")
        .StaticProperty("instance", []() -> DelayDisplayManager& { return DelayDisplayManager::instance(); })
        .Method("AddDelayItem", &DelayDisplayManager::AddDelayItem)
        .Method("RemoveDelayItem", &DelayDisplayManager::RemoveDelayItem)
        .Method("Update", &DelayDisplayManager::Update);
    lua.Table("DelayToInvoke")
        .Static("DelayToInvokeDo", &DelayToInvoke::DelayToInvokeDo)
        .Static("DelayToInvokeDo1", &DelayToInvoke::DelayToInvokeDo1);
    lua.Class<NBDownTime>("NBDownTime")
        .Method("InitDownTime", &NBDownTime::InitDownTime)
        .Method("StartTime", &NBDownTime::StartTime)
        .Method("SetTimeText", &NBDownTime::SetTimeText)
        .Field("m_CountTime", &NBDownTime::m_CountTime)
        .Field("disableStopTime", &NBDownTime::disableStopTime)
        .Field("m_format", &NBDownTime::m_format)
        .ReadOnly("m_content", &NBDownTime::m_content)
        .Field("nbText", &NBDownTime::nbText)
        .Field("delay", &NBDownTime::delay)
        .Field("repeatCount", &NBDownTime::repeatCount)
        .Field("timerName", &NBDownTime::timerName)
        .Field("recordTimeSpan", &NBDownTime::recordTimeSpan)
        .Field("onLoopFunc", &NBDownTime::onLoopFunc)
        .Field("onCompleteFunc", &NBDownTime::onCompleteFunc)
        .Field("initTimeStarted", &NBDownTime::initTimeStarted);
    lua.Class<ItemSeal>("ItemSeal").Method("OnClick", &ItemSeal::OnClick);
    lua.Class<ItemSplit>("ItemSplit")
        .Method("OnClick", &ItemSplit::OnClick)
        .Field("SrcItemIndex", &ItemSplit::SrcItemIndex)
        .Field("SplitItemCount", &ItemSplit::SplitItemCount);
}

} // namespace

void BindUIMessages(Lua::Binder& lua) {
    BindMessages(lua);
    BindWaiting(lua);
    BindLoadingWindows(lua);
    BindDelays(lua);
}

} // namespace Nimbus
