#include "bindings/ui/UiBindings.h"

#include "engine/objects/IAudioManager.h"
#include "framework/oper/NBQueue.h"
#include "lua/Binder.h"
#include "platform/assets/Texture.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/Selectable.h"
#include "ui/framework/windows/BangPhoneAdapt.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

/// The hooks that scripts may call on a component or window of theirs.
template <class T>
void BindHooks(auto&& type) {
    type.Method("onAwake", &T::onAwake)
        .Method("onStart", &T::onStart)
        .Method("onUpdate", &T::onUpdate)
        .Method("onEnable", &T::onEnable)
        .Method("onDisable", &T::onDisable)
        .Method("onDestroy", &T::onDestroy)
        .Method("OnRenderDeep", &T::OnRenderDeep);
}

void BindDisplayList(Lua::Binder& lua) {
    lua.Class<DisplayObjectContainer, DisplayObject>("DisplayObjectContainer")
        .Property("numChildren", &DisplayObjectContainer::numChildren)
        .Field("startRenderDeep", &DisplayObjectContainer::startRenderDeep)
        .Method("AddChild", &DisplayObjectContainer::AddChild)
        .Method("AddChildAt", &DisplayObjectContainer::AddChildAt)
        .Method("AddChildAfter", &DisplayObjectContainer::AddChildAfter)
        .Method("RemoveChild", &DisplayObjectContainer::RemoveChild)
        .Method("GetChildByIndex", &DisplayObjectContainer::GetChildByIndex)
        .Method("GetTargetDeep", &DisplayObjectContainer::GetTargetDeep)
        .Method("Contains", &DisplayObjectContainer::Contains)
        .Method("GetBelongWindow", &DisplayObjectContainer::GetBelongWindow);
    lua.Class<NBWindowGroup, DisplayObjectContainer>("NBWindowGroup");
    lua.Class<NBWindowsContainer, DisplayObjectContainer>("NBWindowsContainer")
        .Field("startDeep", &NBWindowsContainer::startDeep);
    BindHooks<NBComponent>(lua.Class<NBComponent, DisplayObjectContainer>("NBComponent")
                               .Property("data", &NBComponent::data, &NBComponent::SetData)
                               .Property("DataChangeSignal", &NBComponent::DataChangeSignal)
                               .Method("SetLayer", &NBComponent::SetLayer));

    using Presets = BaseWindow::AnchorPresets;
    lua.Enum<Presets>("AnchorPresets", {{"TopLeft", Presets::TopLeft},
                                        {"TopCenter", Presets::TopCenter},
                                        {"TopRight", Presets::TopRight},
                                        {"MiddleLeft", Presets::MiddleLeft},
                                        {"MiddleCenter", Presets::MiddleCenter},
                                        {"MiddleRight", Presets::MiddleRight},
                                        {"BottomLeft", Presets::BottomLeft},
                                        {"BottonCenter", Presets::BottonCenter},
                                        {"BottomRight", Presets::BottomRight},
                                        {"BottomStretch", Presets::BottomStretch},
                                        {"VertStretchLeft", Presets::VertStretchLeft},
                                        {"VertStretchRight", Presets::VertStretchRight},
                                        {"VertStretchCenter", Presets::VertStretchCenter},
                                        {"HorStretchTop", Presets::HorStretchTop},
                                        {"HorStretchMiddle", Presets::HorStretchMiddle},
                                        {"HorStretchBottom", Presets::HorStretchBottom},
                                        {"StretchAll", Presets::StretchAll}});
    lua.Class<BaseWindow, NBComponent>("BaseWindow")
        .Static("SetAnchor", &BaseWindow::SetAnchor)
        .Property("ShowMask", &BaseWindow::ShowMask, &BaseWindow::SetShowMask)
        .Property("UIFlag", &BaseWindow::UIFlag, &BaseWindow::SetUIFlag)
        .Property("id", &BaseWindow::id)
        .Method("HideOnCreate", &BaseWindow::HideOnCreate)
        .Method("OnShow", &BaseWindow::OnShow)
        .Method("OnHide", &BaseWindow::OnHide)
        .Method("RenderDeep", &BaseWindow::RenderDeep)
        .Method("SetAdaptMask",
                Lua::Overload<std::shared_ptr<Material>, float, float, float, float>(&BaseWindow::SetAdaptMask))
        .Field("CloseButton", &BaseWindow::CloseButton)
        .Field("WindowMask", &BaseWindow::WindowMask)
        .Field("windowBg", &BaseWindow::windowBg)
        .Field("adaptMask", &BaseWindow::adaptMask)
        .Field("mCanvas", &BaseWindow::mCanvas)
        .Field("isAdaptMask", &BaseWindow::isAdaptMask)
        .Field("isFullScreen", &BaseWindow::isFullScreen)
        .Field("isDestory", &BaseWindow::isDestory)
        .Field("Optimize", &BaseWindow::Optimize);
    lua.Class<UIZoomPopup, BaseWindow>("UIZoomPopup");
}

void BindScriptWindows(Lua::Binder& lua) {
    BindHooks<NBLuaComponent>(lua.Class<NBLuaComponent, NBComponent>("NBLuaComponent")
                                  .Field("luaTableString", &NBLuaComponent::luaTableString)
                                  .Property("luaTransfer", &NBLuaComponent::luaTransfer)
                                  .Property("luaTable", &NBLuaComponent::luaTable, &NBLuaComponent::SetLuaTable));
    lua.Class<LuaComponent, NBLuaComponent>("LuaComponent");
    BindHooks<NBLuaWindow>(lua.Class<NBLuaWindow, BaseWindow>("NBLuaWindow")
                               .Property("is3DView", &NBLuaWindow::is3DView, &NBLuaWindow::SetIs3DView)
                               .Property("luaTransfer", &NBLuaWindow::luaTransfer)
                               .Property("luaTable", &NBLuaWindow::luaTable, &NBLuaWindow::SetLuaTable));
    lua.Class<NBFixDeepWindow, NBLuaWindow>("NBFixDeepWindow").Field("fixDeep", &NBFixDeepWindow::fixDeep);
    lua.Class<NBBaseWindow, NBLuaWindow>("NBBaseWindow").Field("m_atlasId", &NBBaseWindow::m_atlasId);
    lua.Class<BangPhoneAdapt>("BangPhoneAdapt")
        .Field("window", &BangPhoneAdapt::window)
        .Field("minOffset", &BangPhoneAdapt::minOffset)
        .Field("maxOffset", &BangPhoneAdapt::maxOffset)
        .ReadOnly("_isBangPhone", &BangPhoneAdapt::_isBangPhone);
}

void BindRoot(Lua::Binder& lua) {
    lua.Class<AppRoot>("AppRoot");
    lua.Class<NBApplication>("NBApplication")
        .Property("ScaleRate", &NBApplication::ScaleRate)
        .Method("Init", &NBApplication::Init)
        .Method("CalculateScale", &NBApplication::CalculateScale)
        .Field("root", &NBApplication::root)
        .Field("popuplayer", &NBApplication::popuplayer)
        .Field("alertlayer", &NBApplication::alertlayer)
        .Field("baselayer", &NBApplication::baselayer)
        .Field("headlayer", &NBApplication::headlayer)
        .Field("removelayer", &NBApplication::removelayer)
        .Field("alwayslayer", &NBApplication::alwayslayer)
        .Field("uiCamera", &NBApplication::uiCamera)
        .Field("defaultGraphicTexture", &NBApplication::defaultGraphicTexture);
    lua.Table("NBUIGlobals")
        .StaticProperty("app", [] { return NBUIGlobals::app; })
        .StaticProperty("audioMgr", &NBUIGlobals::audioMgr)
        .StaticField("RequestAtlas", &NBUIGlobals::RequestAtlas)
        .Static("RegiestAudioManager", &NBUIGlobals::RegiestAudioManager);
    lua.Table("UITools")
        .Static("addChild", Lua::Overload<Entity&, std::string>(&UITools::addChild))
        .Static("addChild", Lua::Overload<Entity*, Entity*, bool>(&UITools::addChild));
    lua.Table("UIStyle").StaticField("alertSkin", &UIStyle::alertSkin);
    lua.Class<WindowEffectGroup, SignalSet>("WindowEffectGroup")
        .Constructor<DisplayObject*, OperPtr, OperPtr, OperPtr, OperPtr>()
        .Method("create", &WindowEffectGroup::create)
        .Method("show", &WindowEffectGroup::show)
        .Method("close", &WindowEffectGroup::close)
        .Method("closeHandler", &WindowEffectGroup::closeHandler)
        .Method("hide", &WindowEffectGroup::hide)
        .Field("target", &WindowEffectGroup::target);
    lua.Class<WindowOper, Oper>("WindowOper").Constructor<>();
    lua.Class<ZoomPopup, TweenOper>("ZoomPopup")
        .Constructor<DisplayObject*, Vector3, float, float>()
        .Field("center", &ZoomPopup::center)
        .Field("scale", &ZoomPopup::scale);
    lua.Class<CommonUISignal, SignalSet>("CommonUISignal")
        .StaticProperty("Instance", &CommonUISignal::Instance)
        .Property("LockUI", &CommonUISignal::LockUI)
        .Property("UnLockUI", &CommonUISignal::UnLockUI)
        .Property("OnWindowOpen", &CommonUISignal::OnWindowOpen)
        .Property("OnWindowClose", &CommonUISignal::OnWindowClose)
        .Property("OnWindowActive", &CommonUISignal::OnWindowActive)
        .Property("OnWindowDisActive", &CommonUISignal::OnWindowDisActive)
        .Property("OnWindowRefresh", &CommonUISignal::OnWindowRefresh)
        .Property("FlowMsgEnd", &CommonUISignal::FlowMsgEnd)
        .Property("SetUIModelCamera", &CommonUISignal::SetUIModelCamera)
        .Property("MouseDrag", &CommonUISignal::MouseDrag)
        .Property("DoubleTouchDrag", &CommonUISignal::DoubleTouchDrag);
}

void BindWindowManager(Lua::Binder& lua) {
    using Manager = NBWindowManager;
    using Cell = Manager::UICell;
    lua.Class<Cell>("UICell")
        .Method("OpenAt", &Cell::OpenAt)
        .Method("Open", &Cell::Open)
        .Method("Close", &Cell::Close)
        .Method("RefreshWindows", &Cell::RefreshWindows)
        .Field("ui", &Cell::ui)
        .Field("data", &Cell::data)
        .Field("addLayer", &Cell::addLayer)
        .Field("isShow", &Cell::isShow);
    using Layer = DisplayObjectContainer*;
    lua.Class<Manager>("NBWindowManager")
        .StaticProperty("instance", &Manager::instance)
        .Property("topFullScreenWindown", &Manager::topFullScreenWindown)
        .Method("Open", Lua::Overload<BaseWindow*, Value, int, Layer, int>(&Manager::Open), Value(), 0, nullptr, -1)
        .Method("Open", Lua::Overload<UIView&, Value, int, Layer, int>(&Manager::Open), Value(), 0, nullptr, -1)
        .Method("OpenWithUIFlag", &Manager::OpenWithUIFlag)
        .Method("SetUIFlag", &Manager::SetUIFlag)
        .Method("Close", Lua::Overload<BaseWindow*, bool>(&Manager::Close), false)
        .Method("Close", Lua::Overload<UIView&, bool>(&Manager::Close), false)
        .Method("Close", &Manager::CloseByFlag)
        .Method("CloseAll", &Manager::CloseAll)
        .Method("GetUICell", &Manager::GetUICell)
        .Method("IsWindowOpened", Lua::Overload<BaseWindow*>(&Manager::IsWindowOpened))
        .Method("IsWindowOpened", Lua::Overload<UIView&>(&Manager::IsWindowOpened))
        .Method("IsContains", Lua::Overload<BaseWindow*, Layer>(&Manager::IsContains), nullptr)
        .Method("IsContains", Lua::Overload<UIView&, Layer>(&Manager::IsContains), nullptr)
        .Method("RefreshWindows", &Manager::RefreshWindows);
    lua.Table("NBWindowDeepManager")
        .Constant("MaxValue", NBWindowDeepManager::MaxValue)
        .Constant("Count", NBWindowDeepManager::Count)
        .Constant("PopupDeep", NBWindowDeepManager::PopupDeep);
}

void BindPanels(Lua::Binder& lua) {
    auto manager = lua.Class<UIManager>("UIManager");
    manager.StaticProperty("instance", &UIManager::instance)
        .Property("mIsLock", &UIManager::IsLock)
        .Method("Init", &UIManager::Init)
        .Method("LockUI", &UIManager::LockUI)
        .Method("UnLockUI", &UIManager::UnLockUI)
        .Method("CreateUI", Lua::Overload<std::uint32_t>(&UIManager::CreateUI))
        .Method("CreateUI", Lua::Overload<std::uint32_t, UIManager::Created>(&UIManager::CreateUI))
        .Method("DestoryUI", &UIManager::DestoryUI)
        .Method("GetUIByResID", &UIManager::GetUIByResID)
        .Method("GetAllUIByResID", &UIManager::GetAllUIByResID)
        .Method("GetResIDByObject", &UIManager::GetResIDByObject)
        .Method("InitLoginUI", &UIManager::InitLoginUI);
    const std::pair<const char*, UIViewPtr UIManager::*> views[] = {
        {"emptyUI", &UIManager::emptyUI},
        {"loginUI", &UIManager::loginUI},
        {"serverListUI", &UIManager::serverListUI},
        {"accountManagerUI", &UIManager::accountManagerUI},
        {"loadingUI", &UIManager::loadingUI},
        {"dialogView", &UIManager::dialogView},
        {"loadingS", &UIManager::loadingS},
        {"eMWChangeACC", &UIManager::eMWChangeACC},
        {"eMWAccountEnter", &UIManager::eMWAccountEnter},
        {"eMWRegister", &UIManager::eMWRegister},
        {"eMWLogin", &UIManager::eMWLogin},
        {"eMWAccCenter", &UIManager::eMWAccCenter},
        {"eMWBind", &UIManager::eMWBind},
        {"eMWWelcomeUI", &UIManager::eMWWelcomeUI},
        {"eMWLoginType", &UIManager::eMWLoginType},
        {"waitWin", &UIManager::waitWin},
        {"messageView", &UIManager::messageView},
        {"ePrivacyClauseUI", &UIManager::ePrivacyClauseUI},
        {"fightCenterView", &UIManager::fightCenterView},
        {"fightFlowTextView", &UIManager::fightFlowTextView},
        {"dialogView2", &UIManager::dialogView2},
        {"dialogView3", &UIManager::dialogView3}};
    for (const auto& [name, view] : views) {
        manager.Field(name, view);
    }
    lua.Class<UIView, NBView>("UIView")
        .Constructor<std::uint32_t>()
        .Static("New", &UIView::Create)
        .Property("viewComponet", &UIView::viewComponet)
        .Property("viewWindow", &UIView::viewWindow)
        .Method("Load", &UIView::Load);

    lua.Class<PopupManager>("PopupManager")
        .StaticProperty("instance", &PopupManager::instance)
        .Method("Register", &PopupManager::Register)
        .Method("ShowPopup", &PopupManager::ShowPopup, nullptr, false, std::string())
        .Method("QueuePopup", &PopupManager::QueuePopup, nullptr, false, std::string(), NBQueuePtr())
        .Method("RemovPopup", &PopupManager::RemovPopup)
        .Method("ClearAllPopup", &PopupManager::ClearAllPopup)
        .Method("GetPopQueue", &PopupManager::GetPopQueue);
    lua.Class<PopupOper, Oper>("PopupOper").Constructor<DisplayObject*, DisplayObject*, bool, std::string>();
    lua.Class<UIPanelOper, Oper>("UIPanelOper")
        .Constructor<std::uint32_t, ValueList, int>()
        .Constructor<std::uint32_t, std::uint32_t, ValueList, int>()
        .Method("OnUIBehavior", &UIPanelOper::OnUIBehavior);
    lua.Class<WaitUIPanelHideOper, Oper>("WaitUIPanelHideOper")
        .Constructor<std::uint32_t, int>()
        .Method("OnUIBehavior", &WaitUIPanelHideOper::OnUIBehavior);
    lua.Class<UIClickOper, Oper>("UIClickOper")
        .Constructor<Entity*>()
        .Constructor<std::string>()
        .Method("OnClick", &UIClickOper::OnClick);
}

void BindAtlases(Lua::Binder& lua) {
    using Done = UIDynamicAtlas::Done;
    lua.Class<NBAtlas>("NBAtlas")
        .Property("altasName", &NBAtlas::altasName)
        .Method("Load", &NBAtlas::Load)
        .Method("GetSprite", &NBAtlas::GetSprite)
        .Method("Clear", &NBAtlas::Clear);
    lua.Class<NBAtlasImage, Image>("NBAtlasImage").Method("SetImage", &NBAtlasImage::SetImage);
    lua.Class<UIDynamicAtlas>("UIDynamicAtlas")
        .StaticProperty("instance", [] { return Lua::Permanent<UIDynamicAtlas>{&UIDynamicAtlas::instance()}; })
        .Method("SetSprite", Lua::Overload<Image*, int, std::string, Done>(&UIDynamicAtlas::SetSprite), Done())
        .Method("SetSprite", Lua::Overload<Image*, std::uint32_t>(&UIDynamicAtlas::SetSprite))
        .Method("SetPreAtlasSprite", &UIDynamicAtlas::SetPreAtlasSprite, Done())
        .Method("SetSpriteRender", &UIDynamicAtlas::SetSpriteRender, Done())
        .Method("Load", &UIDynamicAtlas::Load, Done())
        .Method("SetGrey", &UIDynamicAtlas::SetGrey)
        .Method("Dispose", &UIDynamicAtlas::Dispose);
}

} // namespace

void BindUi(Lua::Binder& lua) {
    BindDisplayList(lua);
    BindScriptWindows(lua);
    BindRoot(lua);
    BindWindowManager(lua);
    BindPanels(lua);
    BindAtlases(lua);
}

} // namespace Nimbus
