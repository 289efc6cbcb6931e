/*
 * Makes the widget layer usable from Lua: layout and drawing classes first, then the controls with
 * their events, then a few helper tables. Classes are registered with their base, and the controls
 * build on Widget, which the graphics step registers, so BindWidgets keeps that order. Events all
 * pass through one template that turns a listener list into a pair of script methods. Lambdas
 * stand in where an argument has to be checked before it reaches the widget.
 */
#include "bindings/widgets/WidgetBindings.h"

#include "helpers/widgets/WidgetHelpers.h"
#include "lua/Binder.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"

namespace Nimbus {

namespace {

/// "Add<event>Listener" and "Remove<event>Listener".
template <class Control, class... Args>
void BindEvent(auto&& type, const std::string& event, Listeners<Args...> Control::* member) {
    using Listener = Delegate<void(Args...)>;
    // The method name is put together at run time: the event "Click" gives AddClickListener,
    // "EndEdit" gives AddEndEditListener. The member pointer is captured by value, so the lambda
    // stays valid after BindEvent has returned. The listener arrives by value and is moved into
    // the list.
    type.Method(("Add" + event + "Listener").c_str(),
                [member](Control& self, Listener listener) { (self.*member).Add(std::move(listener)); });
    // Removal hands the listener over to be matched against the list, so a script has to pass the
    // same function it added, not a new one with an equal body.
    type.Method(("Remove" + event + "Listener").c_str(),
                [member](Control& self, Listener listener) { (self.*member).Remove(listener); });
}

// Axis numbers from scripts are plain integers, so they are checked before use: 0 and 1 pass
// through unchanged, while -1 or 2 throws std::invalid_argument and the widget is left untouched.
int CheckedAxis(int axis) {
    if (axis != 0 && axis != 1) {
        throw std::invalid_argument("the axis is 0 or 1");
    }
    return axis;
}

// Bases come before the classes that name them: Widget ahead of WidgetGroup, LayoutElement and
// Graphic, and Graphic ahead of Image, RawImage and Text. A new class belongs below its base.
void BindGraphics(Lua::Binder& lua) {
    lua.Class<LayoutRect, Component>("LayoutRect")
        .Property("LocalRect", &LayoutRect::LocalRect)
        .Property("AnchoredPosition3D", &LayoutRect::AnchoredPosition3D, &LayoutRect::SetAnchoredPosition3D)
        .Property("OffsetMin", &LayoutRect::OffsetMin)
        .Property("OffsetMax", &LayoutRect::OffsetMax)
        .Method("SetOffsets", &LayoutRect::SetOffsets)
        .Method("SetSize", [](LayoutRect& self, int axis, float size) { self.SetSize(CheckedAxis(axis), size); })
        .Method("Stretch", &LayoutRect::Stretch, 0.0f)
        .Method("ScreenToLocal", &LayoutRect::ScreenToLocal);
    lua.Class<Canvas, Component>("Canvas")
        .Field("matchHeight", &Canvas::matchHeight)
        .Property("ScaleFactor", &Canvas::ScaleFactor)
        .Property("ViewCamera", &Canvas::ViewCamera);
    lua.Class<Widget, Component>("Widget").Property("Rect", &Widget::GetRect);
    lua.Class<WidgetGroup, Widget>("WidgetGroup")
        .Field("alpha", &WidgetGroup::alpha)
        .Field("takesHits", &WidgetGroup::takesHits)
        .Field("interactable", &WidgetGroup::interactable);
    lua.Class<LayoutElement, Widget>("LayoutElement").Static("MarkDirty", &LayoutElement::MarkDirty);
    lua.Class<SpriteAtlas, Asset>("SpriteAtlas").Method("Find", &SpriteAtlas::Find);
    // Color is registered once here with its getter and setter; Image, RawImage and Text name
    // Graphic as their base and do not repeat it.
    lua.Class<Graphic, Widget>("Graphic").Property("Color", &Graphic::GetColor, &Graphic::SetColor);
    lua.Class<Image, Graphic>("Image").Method("SetNativeSize", &Image::SetNativeSize);
    lua.Class<RawImage, Graphic>("RawImage").Method("SetNativeSize", &RawImage::SetNativeSize);
    lua.Class<Text, Graphic>("Text")
        .Property("PreferredWidth", &Text::PreferredWidth)
        .Property("PreferredHeight", &Text::PreferredHeight)
        .Method("LinkAt", &Text::LinkAt);
}

void BindControls(Lua::Binder& lua) {
    BindEvent(lua.Class<Button, Widget>("Button"), "Click", &Button::onClick);
    BindEvent(lua.Class<Toggle, Widget>("Toggle"), "Change", &Toggle::onChanged);
    BindEvent(lua.Class<Slider, Widget>("Slider"), "Change", &Slider::onChanged);
    BindEvent(lua.Class<Dropdown, Widget>("Dropdown"), "Change", &Dropdown::onChanged);

    // The class handle is kept in a variable because several registrations follow on it, two of
    // them events. Controls with a single event pass the temporary handle straight to BindEvent.
    auto field = lua.Class<InputField, Widget>("InputField");
    field.Property("text", &InputField::GetText, &InputField::SetText).Property("HasFocus", &InputField::HasFocus);
    BindEvent(field, "Change", &InputField::onChanged);
    BindEvent(field, "EndEdit", &InputField::onEndEdit);

    auto scroller = lua.Class<ScrollView, Widget>("ScrollView");
    scroller.Property("NormalizedPosition", &ScrollView::NormalizedPosition)
        .Method("SetNormalizedPosition", [](ScrollView& self, int axis, float position) {
            // Shares the axis check with LayoutRect's SetSize, so an axis of 2 throws before the
            // scroll position is changed.
            self.SetNormalizedPosition(CheckedAxis(axis), position);
        });
    BindEvent(scroller, "Move", &ScrollView::onMoved);

    // Every entry is read-only: a script can look at the pointer event but not alter what later
    // listeners see.
    lua.Struct<PointerEvent>("PointerEvent")
        .ReadOnly("pointerId", &PointerEvent::pointerId)
        .ReadOnly("position", &PointerEvent::position)
        .ReadOnly("delta", &PointerEvent::delta)
        .ReadOnly("scroll", &PointerEvent::scroll)
        .ReadOnly("pressPosition", &PointerEvent::pressPosition)
        .ReadOnly("clickCount", &PointerEvent::clickCount)
        .ReadOnly("dragging", &PointerEvent::dragging);
    // IsOverWidget takes PointerEvent::MouseId when the script names no pointer; a touch has to
    // pass its own id. Selected reads through one function and assigns through another, Select.
    lua.Table("Events")
        .Static("IsOverWidget", &Events::IsOverWidget, PointerEvent::MouseId)
        .StaticProperty("Selected", &Events::Selected, &Events::Select);
}

void BindHelpers(Lua::Binder& lua) {
    lua.Table("TweenHelper").Static("ToColor", &TweenHelper::ToColor).Static("DOProgress", &TweenHelper::DOProgress);
    lua.Table("Tools")
        .Static("FindCameraForLayer", &Tools::FindCameraForLayer)
        .Static("SetCameraMask", &Tools::SetCameraMask)
        .Static("SetUIDeep", &Tools::SetUIDeep);
    lua.Table("Arabo").Static("ReConstruct", &Arabo::ReConstruct);
}

} // namespace

void BindWidgets(Lua::Binder& lua) {
    BindGraphics(lua);
    BindControls(lua);
    BindHelpers(lua);
}

} // namespace Nimbus
