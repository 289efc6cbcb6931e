#include "bindings/uilists/UIListBindings.h"

#include "lua/Binder.h"
#include "platform/widgets/controls/Toggle.h"
#include "ui/framework/lists/NBCircleScroll.h"
#include "ui/framework/lists/NBGrid.h"
#include "ui/framework/lists/NBLuaGridRender.h"
#include "ui/framework/lists/NBScrollRect.h"

namespace Nimbus {

namespace {

void BindDataList(Lua::Binder& lua) {
    using List = NBGridDataList;
    lua.Class<List, SignalSet>("NBGridDataList")
        .Constructor<std::string>("")
        .Field("m_owner", &List::m_owner)
        .Property("Count", &List::Count)
        .Method("__len", &List::Count)
        .Method("Get", &List::Get)
        .Method("Set", &List::Set)
        .Method("Contains", &List::Contains)
        .Method("IndexOf", &List::IndexOf)
        .Method("ForEach", &List::ForEach)
        .Method("Find", &List::Find)
        .Method("FindAll", &List::FindAll)
        .Method("Exists", &List::Exists)
        .Method("Add", &List::Add)
        .Method("Insert", &List::Insert)
        .Method("Remove", &List::Remove)
        .Method("RemoveAt", &List::RemoveAt)
        .Method("Clear", &List::Clear)
        .Method("Move", &List::Move)
        .Method("Front", &List::Front)
        .Method("FrontItem", &List::FrontItem)
        .Method("Back", &List::Back)
        .Method("BackItem", &List::BackItem)
        .Method("Swap", &List::Swap)
        .Method("SwapItems", &List::SwapItems)
        .Method("Replace", &List::Replace)
        .Method("ReplaceItem", &List::ReplaceItem)
        .Method("Updata", &List::Updata)
        .Method("UpdataItem", &List::UpdataItem)
        .Method("SetList",
                [](List& self, List::Items items) { self.SetList(std::make_shared<List::Items>(std::move(items))); })
        .Method("Sort", &List::Sort)
        .Property("AddSignal", &List::AddSignal)
        .Property("InsertSignal", &List::InsertSignal)
        .Property("RemoveSignal", &List::RemoveSignal)
        .Property("RemoveAtSignal", &List::RemoveAtSignal)
        .Property("ClearSignal", &List::ClearSignal)
        .Property("MoveSignal", &List::MoveSignal)
        .Property("SwapSignal", &List::SwapSignal)
        .Property("ReplaceSignal", &List::ReplaceSignal)
        .Property("UpdataSignal", &List::UpdataSignal)
        .Property("DataChangeSignal", &List::DataChangeSignal)
        .Property("SetIndexValueSignal", &List::SetIndexValueSignal)
        .Property("SetListSignal", &List::SetListSignal)
        .Property("SortSignal", &List::SortSignal);
}

void BindRenders(Lua::Binder& lua) {
    lua.Class<NBGridRender, Widget>("NBGridRender")
        .Field("m_renderData", &NBGridRender::m_renderData)
        .Field("m_bSelect", &NBGridRender::m_bSelect)
        .Field("m_owner", &NBGridRender::m_owner)
        .Field("m_longPressTime", &NBGridRender::m_longPressTime)
        .Method("SetData", &NBGridRender::SetData)
        .Method("RemoveAllHandler", &NBGridRender::RemoveAllHandler)
        .Property("toggle", [](NBGridRender& self) { return Ref<Toggle>(self.toggle()); })
        .Method("AddPointerClickListener",
                [](NBGridRender& self, NBGridRender::RenderCallback::Listener listener) {
                    self.onPointerClick.Add(std::move(listener));
                })
        .Method("RemovePointerClickListener",
                [](NBGridRender& self, NBGridRender::RenderCallback::Listener listener) {
                    self.onPointerClick.Remove(listener);
                })
        .Method("AddPointerLongPressListener",
                [](NBGridRender& self, NBGridRender::RenderCallback::Listener listener) {
                    self.onPointerLongPress.Add(std::move(listener));
                })
        .Method("RemovePointerLongPressListener",
                [](NBGridRender& self, NBGridRender::RenderCallback::Listener listener) {
                    self.onPointerLongPress.Remove(listener);
                });
    lua.Class<NBLuaGridRender, NBGridRender>("NBLuaGridRender")
        .Field("luaTableString", &NBLuaGridRender::luaTableString)
        .Property("luaTable", &NBLuaGridRender::luaTable, &NBLuaGridRender::SetLuaTable)
        .Method("OnDestory", &NBLuaGridRender::OnDestory);
}

void BindGrid(Lua::Binder& lua) {
    lua.Class<NBGrid, Widget>("NBGrid")
        .Field("useLoopItems", &NBGrid::useLoopItems)
        .Field("useClickEvent", &NBGrid::useClickEvent)
        .Field("useLongPressEvent", &NBGrid::useLongPressEvent)
        .Field("autoSelectFirst", &NBGrid::autoSelectFirst)
        .Field("multipleSelect", &NBGrid::multipleSelect)
        .Field("useToggle", &NBGrid::useToggle)
        .Field("useSelect", &NBGrid::useSelect)
        .Field("itemRender", &NBGrid::itemRender)
        .Field("isItemize", &NBGrid::isItemize)
        .Field("itemizeCount", &NBGrid::itemizeCount)
        .Field("alwaysItemize", &NBGrid::alwaysItemize)
        .Field("onItemClick", &NBGrid::onItemClick)
        .Field("onItemLongPress", &NBGrid::onItemLongPress)
        .Field("onItemSelected", &NBGrid::onItemSelected)
        .Field("onItemUnSelected", &NBGrid::onItemUnSelected)
        .Field("onLoadOver", &NBGrid::onLoadOver)
        .Field("waitLoaded", &NBGrid::waitLoaded)
        .Field("Resolution", &NBGrid::Resolution)
        .Property("AllowSwitchOff", &NBGrid::AllowSwitchOff, &NBGrid::SetAllowSwitchOff)
        .Property("DataList", &NBGrid::DataList, &NBGrid::SetDataList)
        .Property("SelectedData", &NBGrid::SelectedData)
        .Property("SelectedList", &NBGrid::SelectedList)
        .Property("ItemRenders", &NBGrid::ItemRenders)
        .Property("verticalPos", &NBGrid::verticalPos, &NBGrid::SetVerticalPos)
        .Property("horizonPos", &NBGrid::horizonPos, &NBGrid::SetHorizonPos)
        .Method("UpdateView", &NBGrid::UpdateView, false)
        .Method("ResetScrollPosition", Lua::Overload<bool>(&NBGrid::ResetScrollPosition))
        .Method("ResetScrollPosition", Lua::Overload<int>(&NBGrid::ResetScrollPositionTo))
        .Method("Remove", &NBGrid::Remove)
        .Method("Select", [](NBGrid& self, const Value& item) { self.Select(item); })
        .Method("SelectAt", &NBGrid::SelectAt)
        .Method("UnSelect", [](NBGrid& self, const Value& item) { self.UnSelect(item); })
        .Method("UnSelectAt", &NBGrid::UnSelectAt)
        .Method("UnSelectAll", &NBGrid::UnSelectAll)
        .Method("Enable", &NBGrid::Enable)
        .Method("SetItemRender", &NBGrid::SetItemRender)
        .Method("ResetItemRender", &NBGrid::ResetItemRender);
}

void BindScrollers(Lua::Binder& lua) {
    lua.Class<NBScrollRect, ScrollView>("NBScrollRect").Field("onDragEnd", &NBScrollRect::onDragEnd);
    lua.Class<PartScrollRect, NBScrollRect>("PartScrollRect")
        .Method("OnLeftClick", &PartScrollRect::OnLeftClick)
        .Method("OnRightClick", &PartScrollRect::OnRightClick)
        .Method("OnUpClick", &PartScrollRect::OnUpClick)
        .Method("OnDownClick", &PartScrollRect::OnDownClick)
        .Method("SetPage", &PartScrollRect::SetPage);
    lua.Class<NBCircleScroll, Widget>("NBCircleScroll")
        .Field("item", &NBCircleScroll::item)
        .Field("grid", &NBCircleScroll::grid)
        .Field("circlePos", &NBCircleScroll::circlePos)
        .Field("cellWidth", &NBCircleScroll::cellWidth)
        .Field("cellHeight", &NBCircleScroll::cellHeight)
        .Field("col", &NBCircleScroll::col)
        .Field("row", &NBCircleScroll::row)
        .Field("offsetAngle", &NBCircleScroll::offsetAngle)
        .Field("enableRotate", &NBCircleScroll::enableRotate)
        .Field("enableDrag", &NBCircleScroll::enableDrag)
        .Field("m_RotateSpeed", &NBCircleScroll::m_RotateSpeed)
        .Method("Init", &NBCircleScroll::Init)
        .Method("OnRender", &NBCircleScroll::OnRender);
}

} // namespace

void BindUILists(Lua::Binder& lua) {
    BindDataList(lua);
    BindRenders(lua);
    BindGrid(lua);
    BindScrollers(lua);
    BindRichText(lua);
}

} // namespace Nimbus
