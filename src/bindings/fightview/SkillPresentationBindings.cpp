/*
 * Binds the managers that show skill effects and ultimates, each with the record it keeps per
 * fighter. Both managers are reached through Instance, take work through AddAction and give a
 * record back through GetAction. BindSkillPresentation registers the ordinary skills first and the
 * ultimates second.
 */
#include "bindings/fightview/SkillPresentationBindings.h"

#include "battle/model/UserInfo.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "battle/view/render/RenderSkillMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "lua/Binder.h"
#include "platform/render/Renderer.h"

namespace Nimbus {

using namespace Vantor;

namespace {

void BindSkills(Lua::Binder& lua) {
    using Info = RenderSkillMgr::RenderSkillInfo;
    // The script name includes the manager because both managers nest a record called
    // RenderSkillInfo. Without the prefix the two classes would be registered under the same name.
    lua.Class<Info>("RenderSkillMgr.RenderSkillInfo")
        .Property("Character", &Info::Character)
        .Property("Effect", &Info::Effect)
        .Property("WeaponEffect", &Info::WeaponEffect)
        .Property("Init", &Info::Init, &Info::SetInit)
        .Property("Fade", &Info::Fade)
        .Property("FadeTime", &Info::FadeTime, &Info::SetFadeTime)
        .Property("Renders", &Info::Renders, &Info::SetRenders)
        .Property("RenderAlphas", &Info::RenderAlphas, &Info::SetRenderAlphas)
        .Property("OldEffectLayer", &Info::OldEffectLayer, &Info::SetOldEffectLayer);

    using Skills = RenderSkillMgr;
    // The two limits are bound as constants, so scripts receive their values and not a way to
    // alter them.
    lua.Class<Skills>("RenderSkillMgr")
        .StaticProperty("Instance", &Skills::Instance)
        .Constant("FadeTotalTime", Skills::FadeTotalTime)
        .Constant("CacheCount", Skills::CacheCount)
        .Method("AddAction", &Skills::AddAction)
        .Method("RemoveAction", &Skills::RemoveAction)
        .Method("Tick", &Skills::Tick)
        .Method("Reset", &Skills::Reset)
        .Method("SetState", &Skills::SetState)
        .Method("ReSetSpeed", &Skills::ReSetSpeed)
        .Method("SetLayer", &Skills::SetLayer)
        .Method("GetAction", &Skills::GetAction);
}

void BindUltimates(Lua::Binder& lua) {
    using Info = RenderBigSkillMgr::RenderSkillInfo;
    // A leaner record than the one for ordinary skills: it has no fade, renderer or layer values,
    // and Init is its single writable property.
    lua.Class<Info>("RenderBigSkillMgr.RenderSkillInfo")
        .Property("Character", &Info::Character)
        .Property("Effect", &Info::Effect)
        .Property("Init", &Info::Init, &Info::SetInit);

    using Ultimates = RenderBigSkillMgr;
    // Unlike RenderSkillMgr, this manager has no Tick bound; it offers OnEffectDone and ResetLayer
    // instead.
    lua.Class<Ultimates>("RenderBigSkillMgr")
        .StaticProperty("Instance", &Ultimates::Instance)
        .Method("AddAction", &Ultimates::AddAction)
        .Method("ResetLayer", &Ultimates::ResetLayer)
        .Method("SetState", &Ultimates::SetState)
        .Method("RemoveAction", &Ultimates::RemoveAction)
        .Method("Reset", &Ultimates::Reset)
        .Method("OnEffectDone", &Ultimates::OnEffectDone)
        .Method("GetAction", &Ultimates::GetAction);
}

} // namespace

void BindSkillPresentation(Lua::Binder& lua) {
    BindSkills(lua);
    BindUltimates(lua);
}

} // namespace Nimbus
