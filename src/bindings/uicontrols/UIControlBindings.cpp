/*
 * Registers the buttons, toggles, texts, images and pointer helpers of the UI with Lua.
 * BindUIControls calls one local function per group, all adding to the same binder. Most entries
 * bind a C++ member directly; lambdas appear where a script can't supply what the C++ call needs,
 * such as a pointer event, or where optional arguments choose the call. Classes whose base is
 * registered here come after that base.
 */
#include "bindings/uicontrols/UIControlBindings.h"

#include "lua/Binder.h"
#include "ui/framework/controls/ButtonHelpers.h"
#include "ui/framework/controls/LongPressDoubleClickButton.h"
#include "ui/framework/controls/NBControlView.h"
#include "ui/framework/controls/NBEventHelpers.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBMoveButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/controls/NBTypewriterEffect.h"
#include "ui/framework/controls/NBUIPolygon.h"
#include "ui/framework/controls/TextEffects.h"

namespace Nimbus {

namespace {

/// The pointer handlers that scripts call by hand, with an event that says nothing.
template <class Control>
void BindPointerSteps(auto&& type) {
    // Control is named by the caller because it can't be deduced, while the type of the class
    // builder can. The lambdas take only the control, so a script passes no event; each call
    // builds a default PointerEvent that dies when the call ends, so a handler must not keep a
    // reference to it.
    type.Method("OnPointerDown", [](Control& self) { self.OnPointerDown(PointerEvent{}); })
        .Method("OnPointerUp", [](Control& self) { self.OnPointerUp(PointerEvent{}); });
}

void BindButtons(Lua::Binder& lua) {
    // Held in a variable, not just chained, so that BindPointerSteps can add its two entries to
    // the same class.
    auto button = lua.Class<NBButton, Button>("NBButton");
    button.Field("onClickFunc", &NBButton::onClickFunc)
        .Field("onGuideClickFunc", &NBButton::onGuideClickFunc)
        .Field("onClickFuncParam", &NBButton::onClickFuncParam)
        .Field("IsClose", &NBButton::IsClose)
        .Field("Text", &NBButton::Text)
        .Field("_btnBg", &NBButton::_btnBg)
        .Property("IsAudioEnable", &NBButton::IsAudioEnable, &NBButton::SetIsAudioEnable)
        .Method("SetParamCallFunc", &NBButton::SetParamCallFunc)
        .Method("SetEnable", &NBButton::SetEnable)
        .Method("selfOnClick", &NBButton::selfOnClick);
    BindPointerSteps<NBButton>(button);

    using LongPress = LongPressDoubleClickButton;
    // NBButton is registered above and serves as the base. Several script names differ from their
    // members: OnLongPress, for example, is the field m_onLongPress, so a search for the script
    // name alone misses the C++ side.
    lua.Class<LongPress, NBButton>("LongPressDoubleClickButton")
        .Method("SetLongPressFunc", &LongPress::SetLongPressFunc)
        .Method("SetDoubleClickFunc", &LongPress::SetDoubleClickFunc)
        .Method("SetLongPressTime", &LongPress::SetLongPressTime)
        .Method("SetClickDownFunc", &LongPress::SetClickDownFunc)
        .Method("SetClickUpFunc", &LongPress::SetClickUpFunc)
        .Field("OnLongGuidePress", &LongPress::m_onLongGuidePress)
        .Field("OnLongPress", &LongPress::m_onLongPress)
        .Field("OnDoubleClick", &LongPress::m_onDoubleClick)
        .Field("OnGuideDoubleClick", &LongPress::m_onGuideDoubleclick)
        .Field("OnClickDown", &LongPress::OnClickDown)
        .Field("OnClickUp", &LongPress::OnClickUp);

    lua.Class<NBComponentsGet, Component>("NBComponentsGet")
        .Method("GetTransformByIndex", &NBComponentsGet::GetTransformByIndex)
        .Method("GetUISpriteByIndex", &NBComponentsGet::GetUISpriteByIndex)
        .Method("GetUILabelByIndex", &NBComponentsGet::GetUILabelByIndex)
        .Method("GetUIButtonByIndex", &NBComponentsGet::GetUIButtonByIndex)
        .Method("GetNBComponentsGetByIndex", &NBComponentsGet::GetNBComponentsGetByIndex);
    // Registered without members of its own, which gives scripts the type and its link to the
    // Widget base and nothing more. ButtonClick below does the same for Component.
    lua.Class<NBEventPenetration, Widget>("NBEventPenetration");
    lua.Class<ButtonClick, Component>("ButtonClick");

    auto moving = lua.Class<NBMoveButton, NBButton>("NBMoveButton");
    moving.Method("SetClickFunc", &NBMoveButton::SetClickFunc)
        .Method("SetMoveFunc", &NBMoveButton::SetMoveFunc)
        .Method("SetExchangFunc", &NBMoveButton::SetExchangFunc)
        .Method("SetLongPressFunc", &NBMoveButton::SetLongPressFunc)
        .Method("SetLongPressTime", &NBMoveButton::SetLongPressTime)
        .Method("SetLongPressRepetition", &NBMoveButton::SetLongPressRepetition)
        .Method("SetMoveState", &NBMoveButton::SetMoveState)
        .Method("SetRaycast", &NBMoveButton::SetRaycast)
        .Method("ActiveMoveState", &NBMoveButton::ActiveMoveState)
        .Method("Reset", &NBMoveButton::Reset)
        .Method("SetBtnGroup", &NBMoveButton::SetBtnGroup)
        .Field("longPressFunc", &NBMoveButton::longPressFunc);
    // Binds the handlers again for the derived button, so the calls are looked up in NBMoveButton
    // and reach its own versions even if the base handlers are not virtual.
    BindPointerSteps<NBMoveButton>(moving);
    lua.Class<NBMoveButtonGroup, Component>("NBMoveButtonGroup")
        .Method("GetLimitPoint", &NBMoveButtonGroup::GetLimitPoint)
        .Method("ProcessControl", &NBMoveButtonGroup::ProcessControl);
    // These names are spelled as scripts use them, ExChang included, so correcting one here means
    // changing the scripts too.
    lua.Enum<ClickType>("ClickType", {{"None", ClickType::None},
                                      {"Down", ClickType::Down},
                                      {"Move", ClickType::Move},
                                      {"Up", ClickType::Up},
                                      {"ExChang", ClickType::ExChang}});
}

void BindToggles(Lua::Binder& lua) {
    auto toggle = lua.Class<NBToggle, Toggle>("NBToggle");
    // IsAudioEnable is written through SetIsAudioEnable, while onToggleChangeParam and OnClickFunc
    // are plain fields that a script overwrites directly.
    toggle.Method("SetParamCallFunc", &NBToggle::SetParamCallFunc)
        .Field("onToggleChangeParam", &NBToggle::onToggleChangeParam)
        .Field("OnClickFunc", &NBToggle::OnClickFunc)
        .Property("IsAudioEnable", &NBToggle::IsAudioEnable, &NBToggle::SetIsAudioEnable)
        .Method("selfOnValueChanged", &NBToggle::selfOnValueChanged);
    BindPointerSteps<NBToggle>(toggle);
    lua.Class<NBToggledComponents, Component>("NBToggledComponents").Method("Toggle", &NBToggledComponents::Toggle);
}

void BindTexts(Lua::Binder& lua) {
    lua.Class<NBText, Text>("NBText")
        .Property("OriginalText", &NBText::OriginalText)
        .Property("id", &NBText::id)
        .Method("autoLayout", &NBText::autoLayout)
        .Static("ReigsterTextParsr", [](std::function<std::string(const std::string&)> parser) {
            // The parameter type makes the binder deliver the script function as a
            // string-to-string callable, which is then moved into NBText. It is static, so the
            // parser is registered for the class and not for one text object.
            NBText::ReigsterTextParsr(std::move(parser));
        });
    lua.Class<NBTextSpace, Component>("NBTextSpace");
    lua.Class<GradualColor, Component>("GradualColor").Method("ChangeColorLua", &GradualColor::ChangeColorLua);
    // The empty optional is the default for the last parameter of SetTypewriter, so a script can
    // start the effect without passing a text.
    lua.Class<NBTypewriterEffect, Component>("NBTypewriterEffect")
        .Method("SetTypewriter", &NBTypewriterEffect::SetTypewriter, std::optional<std::string>())
        .Method("Finish", &NBTypewriterEffect::Finish)
        .Field("onFinishCallBack", &NBTypewriterEffect::onFinishCallBack);
    lua.Class<NBInputField, InputField>("NBInputField");
    lua.Class<XXInputField, InputField>("XXInputField");
}

void BindImages(Lua::Binder& lua) {
    lua.Class<NBImage, Image>("NBImage");
    lua.Class<NBRawImage, RawImage>("NBRawImage");
    lua.Class<NBSlider, Slider>("NBSlider");
    lua.Class<NBCircleImage, Image>("NBCircleImage");
    lua.Class<NBUIPolygon, Image>("NBUIPolygon")
        .Method("DrawPolygon",
                [](NBUIPolygon& self, int sides, std::optional<std::vector<float>> distances,
                   std::optional<float> rotation) {
                    // Without distances the one-argument form is used and the rotation is not
                    // looked at: (6, nil, 45) becomes DrawPolygon(6).
                    if (!distances) {
                        self.DrawPolygon(sides);
                        return;
                    }
                    // With distances present, a missing rotation counts as 0, so (3, {1, 0.5, 1})
                    // becomes DrawPolygon(3, {1, 0.5, 1}, 0). The list is moved because the lambda
                    // owns its copy and has no further use for it.
                    self.DrawPolygon(sides, std::move(*distances), rotation.value_or(0));
                })
        .Method("ScreenPointContained", &NBUIPolygon::ScreenPointContained);
    lua.Table("NBImageEx")
        .Static("DOFade", &NBImageEx::DOFade)
        .Static("AlphaGetter", &NBImageEx::AlphaGetter)
        .Static("AlphaSetter", &NBImageEx::AlphaSetter);
}

void BindPointerHelpers(Lua::Binder& lua) {
    lua.Enum<EventTriggerType>("EventTriggerType", {{"PointerEnter", EventTriggerType::PointerEnter},
                                                    {"PointerExit", EventTriggerType::PointerExit},
                                                    {"PointerDown", EventTriggerType::PointerDown},
                                                    {"PointerUp", EventTriggerType::PointerUp},
                                                    {"PointerClick", EventTriggerType::PointerClick},
                                                    {"Select", EventTriggerType::Select},
                                                    {"UpdateSelected", EventTriggerType::UpdateSelected}});
    // Has no entries, but must come before NBEventTriggerListener, which names it as its base.
    lua.Class<EventTrigger, Component>("EventTrigger");
    lua.Class<NBEventTriggerListener, EventTrigger>("NBEventTriggerListener")
        .Static("Get", &NBEventTriggerListener::Get)
        .Static("AddTriggersListener", &NBEventTriggerListener::AddTriggersListener)
        .Field("onClick", &NBEventTriggerListener::onClick)
        .Field("onDown", &NBEventTriggerListener::onDown)
        .Field("onEnter", &NBEventTriggerListener::onEnter)
        .Field("onExit", &NBEventTriggerListener::onExit)
        .Field("onUp", &NBEventTriggerListener::onUp)
        .Field("onSelect", &NBEventTriggerListener::onSelect)
        .Field("onUpdateSelect", &NBEventTriggerListener::onUpdateSelect);
    // The begin, drag and end callbacks each exist in two separate fields, one plain and one
    // ending in WithTrans, so setting one does not set the other.
    lua.Class<NBDrag, Component>("NBDrag")
        .Field("onBeginDrag", &NBDrag::onBeginDrag)
        .Field("onDrag", &NBDrag::onDrag)
        .Field("onEndDrag", &NBDrag::onEndDrag)
        .Field("onBeginDragWithTrans", &NBDrag::onBeginDragWithTrans)
        .Field("onDragWithTrans", &NBDrag::onDragWithTrans)
        .Field("onEndDragWithTrans", &NBDrag::onEndDragWithTrans);
    // Lets a script raycast with just a screen point. The event is built here with only its
    // position filled in, and the call writes its results into hits, which starts out empty.
    lua.Table("NBEventSystemExt").Static("RaycastAllCheckThrough", [](Vector2 screenPoint) {
        PointerEvent event;
        event.position = screenPoint;
        std::vector<Hit> hits;
        NBEventSystemExt::RaycastAllCheckThrough(event, hits);
        std::vector<Entity*> entities;
        // Hits are reduced to their entities in the same order and without filtering, so three
        // hits give three entries and no hits give an empty list. The pointers are plain and don't
        // keep the entities alive.
        for (const Hit& hit : hits) {
            entities.push_back(hit.entity.Get());
        }
        return entities;
    });

    // OnDrag gets the same blank event as the pointer steps but is bound here, because
    // BindPointerSteps covers only down and up.
    auto joystick = lua.Class<NBControlView, Widget>("NBControlView");
    joystick.Method("Stop", &NBControlView::Stop)
        .Method("OnDrag", [](NBControlView& self) { self.OnDrag(PointerEvent{}); })
        .Field("onControlHandler", &NBControlView::onControlHandler);
    BindPointerSteps<NBControlView>(joystick);
}

} // namespace

// No group uses a class from another group as its base, so the order of these five calls is free
// in that respect; the order inside each group is not.
void BindUIControls(Lua::Binder& lua) {
    BindButtons(lua);
    BindToggles(lua);
    BindTexts(lua);
    BindImages(lua);
    BindPointerHelpers(lua);
}

} // namespace Nimbus
