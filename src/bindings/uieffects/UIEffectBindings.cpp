/*
 * Registers the UI motion components, the guide highlight mask and the touch effect with Lua.
 * BindUIEffects is the entry point: it runs the local tween function first, then adds the mask and
 * the touch effect to the same binder.
 */
#include "bindings/uieffects/UIEffectBindings.h"

#include "lua/Binder.h"
#include "platform/render/Camera.h"
#include "ui/content/guide/GuideHighlightMask.h"
#include "ui/content/input/TouchEffect.h"
#include "ui/content/tweens/AutoMotions.h"
#include "ui/content/tweens/BreathColor.h"
#include "ui/content/tweens/UIMotions.h"

namespace Nimbus {

namespace {

void BindTweens(Lua::Binder& lua) {
    // The empty Action after MoveIn and MoveOut is the default for their last parameter, so a
    // script can leave out the callback. OnAlpha has no default and needs its full argument list.
    lua.Class<NBUIMoveAnimation, Component>("NBUIMoveAnimation")
        .Method("MoveIn", &NBUIMoveAnimation::MoveIn, Action())
        .Method("MoveOut", &NBUIMoveAnimation::MoveOut, Action())
        .Method("OnAlpha", &NBUIMoveAnimation::OnAlpha);
    // Only Show, Hide and OnRotate have an optional callback.
    lua.Class<NBUIRotateScale, Component>("NBUIRotateScale")
        .Method("Show", &NBUIRotateScale::Show, Action())
        .Method("Hide", &NBUIRotateScale::Hide, Action())
        .Method("Reset", &NBUIRotateScale::Reset)
        .Method("OnAlpha", &NBUIRotateScale::OnAlpha)
        .Method("OnScale", &NBUIRotateScale::OnScale)
        .Method("OnRotate", &NBUIRotateScale::OnRotate, Action())
        .Method("OnPunch", &NBUIRotateScale::OnPunch);
    lua.Class<BreathColor, Component>("BreathColor")
        .Method("SetValue", &BreathColor::SetValue)
        .Method("StarBreath", &BreathColor::StarBreath)
        .Method("StopBreath", &BreathColor::StopBreath);
    lua.Class<AutoScale, Component>("AutoScale")
        .Method("SetState", &AutoScale::SetState)
        .Method("SetValue", &AutoScale::SetValue);
}

} // namespace

void BindUIEffects(Lua::Binder& lua) {
    BindTweens(lua);
    // Bound with Image as its base, unlike the other components here, so it also offers scripts
    // what Image registers.
    lua.Class<GuideHighlightMask, Image>("GuideHighlightMask")
        .Method("DoUpdate", &GuideHighlightMask::DoUpdate)
        .Method("IsRaycastLocationValid", &GuideHighlightMask::IsRaycastLocationValid);
    lua.Class<TouchEffect, Component>("TouchEffect").Method("Play", &TouchEffect::Play);
}

} // namespace Nimbus
