/*
 * Exposes effect objects, effect helpers and trigger-driven scene elements to Lua. BindEffects is
 * the entry point and passes one shared Binder to two file-local functions, one for effects and
 * one for decorations. They run no effect themselves: each hands the binder names paired with
 * member pointers or small lambdas, which do their work when a script uses the name. The strings
 * are therefore the script interface, and changing one breaks scripts that use it.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/effects/EffectHelper.h"
#include "engine/effects/SceneDecorations.h"
#include "engine/scene/SceneCharacter.h"
#include "lua/Binder.h"
#include "lua/LuaTable.h"
#include "platform/animation/AnimationClip.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/tween/Tween.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

namespace {

void BindEffectObject(Lua::Binder& lua) {
    using Overrides = std::optional<MaterialOverrides>;
    // Create is overloaded, so each New spells out its parameter types; a bare
    // &NBU3dEffect::Create would be ambiguous. The three-argument forms differ only in the last
    // type: (id, callback, Vector3) against (id, callback, bool).
    lua.Class<NBU3dEffect, NBU3dDynObject>("NBU3dEffect")
        .Static("New", Lua::Overload<std::uint32_t>(&NBU3dEffect::Create))
        .Static("New", Lua::Overload<std::uint32_t, Vector3>(&NBU3dEffect::Create))
        .Static("New", Lua::Overload<std::uint32_t, OnEffectLoaded>(&NBU3dEffect::Create))
        .Static("New", Lua::Overload<std::uint32_t, OnEffectLoaded, Vector3>(&NBU3dEffect::Create))
        .Static("New", Lua::Overload<std::uint32_t, OnEffectLoaded, bool>(&NBU3dEffect::Create))
        .Method("SetResMgr", &NBU3dEffect::SetResMgr)
        .Method("RefreshDynObject",
                [](NBU3dEffect& self, std::uint32_t id, Overrides mats) {
                    // An empty optional becomes a default MaterialOverrides, so the native method
                    // always gets an object. With id 7 and no overrides the call is
                    // RefreshDynObject(7, MaterialOverrides()).
                    self.RefreshDynObject(id, mats.value_or(MaterialOverrides()));
                })
        .Method("SetDeep", &NBU3dEffect::SetDeep)
        .Method("AttachToMainGameObject", &NBU3dEffect::AttachToMainGameObject)
        .Method("AttachAnimation", &NBU3dEffect::AttachAnimation)
        .Method("AttachAnimationByID", &NBU3dEffect::AttachAnimationByID)
        .Method("FollowToPos", &NBU3dEffect::FollowToPos)
        .Method("AddLoadHandle", &NBU3dEffect::AddLoadHandle)
        .Method("Destroy", &NBU3dEffect::Destroy, false)
        .Property("BDone", &NBU3dEffect::BDone)
        .Property("BPlayOver", &NBU3dEffect::BPlayOver)
        .Property("EffectGo", &NBU3dEffect::EffectGo)
        .Property("RenderDeep", &NBU3dEffect::RenderDeep)
        .Property("Trails", &NBU3dEffect::Trails, &NBU3dEffect::SetTrails)
        .Field("OnEffectPlayOver", &NBU3dEffect::OnEffectPlayOver);
    // Create is bound here without Lua::Overload, which compiles only while the name means a
    // single function; a second overload would need the explicit form used for NBU3dEffect.
    lua.Class<NBU3dSceneEffect, NBU3dEffect>("NBU3dSceneEffect")
        .Static("New", &NBU3dSceneEffect::Create)
        .Field("isUseSceneCamera", &NBU3dSceneEffect::isUseSceneCamera);
    lua.Table("EffectHelper")
        .Static("CreateEffect", &EffectHelper::CreateEffect)
        .Static("FlyFromTo",
                Lua::Overload<NBU3dEffect*, Transform*, Transform*, float, float>(&EffectHelper::FlyFromTo))
        .Static("FlyFromTo", Lua::Overload<NBU3dEffect*, Vector3, Vector3, float, float>(&EffectHelper::FlyFromTo));
}

void BindDecorations(Lua::Binder& lua) {
    lua.Class<TDynamicElement, BaseElement>("TDynamicElement")
        .Static("New", &TDynamicElement::Create)
        .Property("displayid", &TDynamicElement::displayid, &TDynamicElement::SetDisplayid)
        .Method("GetDisplayerAni", &TDynamicElement::GetDisplayerAni)
        .Method("AddLoadHandle", &TDynamicElement::AddLoadHandle)
        .Method("SetClickListener", &TDynamicElement::SetClickListener)
        .Method("NBOnTriggerEnter", &TDynamicElement::NBOnTriggerEnter)
        .Method("NBOnTriggerStay", &TDynamicElement::NBOnTriggerStay)
        .Method("NBOnTriggerExit", &TDynamicElement::NBOnTriggerExit)
        .Method("Destroy", &TDynamicElement::Destroy, false)
        .Field("bLoadOver", &TDynamicElement::bLoadOver);
    // Unlike TDynamicElement, this type gets neither a New nor a constructor here, so through this
    // registration scripts can use an instance but not make one.
    lua.Class<NBTriggerArtist>("NBTriggerArtist")
        .Method("NBOnTriggerEnter", &NBTriggerArtist::NBOnTriggerEnter)
        .Method("NBOnTriggerStay", &NBTriggerArtist::NBOnTriggerStay)
        .Method("NBOnTriggerExit", &NBTriggerArtist::NBOnTriggerExit)
        .Field("behaviour", &NBTriggerArtist::behaviour)
        .Field("luaTable", &NBTriggerArtist::luaTable)
        .Field("luaTableName", &NBTriggerArtist::luaTableName)
        .Field("newLuaTable", &NBTriggerArtist::newLuaTable);
}

} // namespace

void BindEffects(Lua::Binder& lua) {
    BindEffectObject(lua);
    BindDecorations(lua);
}

} // namespace Nimbus
