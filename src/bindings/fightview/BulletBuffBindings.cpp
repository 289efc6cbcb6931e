/*
 * Gives Lua access to the managers that show bullets, buffs and buff endings, and to the records
 * those managers keep for what is on screen. Each manager is reached through its Instance property
 * and offers Tick, SetState, Reset and OnEffectDone. Bullet and buff effect records hold the same
 * fade state, which one template binds for both.
 */
#include "bindings/fightview/BulletBuffBindings.h"

#include "battle/model/BulletInfo.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "lua/Binder.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace Nimbus {

using namespace Vantor;

namespace {

/// The fade state that bullet and buff effects share, as the properties of the record that holds it.
template <class Record>
void BindFade(Lua::ClassBinder<Record>& bound) {
    // Record must have an m_fading member with these three values. The getters return copies, so
    // adding to the list read from Renders changes nothing on the record; the script has to assign
    // the whole list back. The setters take their list by value and move it in, which spares a
    // second copy. Renders and RenderAlphas are set separately, and neither setter adjusts the
    // other.
    bound
        .Property(
            "FadeTime", [](const Record& self) { return self.m_fading.m_fadeTime; },
            [](Record& self, int value) { self.m_fading.m_fadeTime = value; })
        .Property(
            "Renders", [](const Record& self) { return self.m_fading.m_renders; },
            [](Record& self, std::vector<Ref<Renderer>> value) { self.m_fading.m_renders = std::move(value); })
        .Property(
            "RenderAlphas", [](const Record& self) { return self.m_fading.m_renderAlphas; },
            [](Record& self, std::vector<Color> value) { self.m_fading.m_renderAlphas = std::move(value); });
}

// BulletInfo is registered without members, only with CharacterInfo as its base, which
// BindFighters sets up.
void BindBullets(Lua::Binder& lua) {
    // What the manager is handed; the model's own members are not for scripts.
    lua.Class<BulletInfo, CharacterInfo>("BulletInfo");
    using Manager = RenderBulletMgr;
    using Visual = Manager::RenderBulletInfo;
    // FadeTotalTime and CacheCount are read through small lambdas and have no setter, so scripts
    // can use these limits but not change them.
    lua.Class<Manager>("RenderBulletMgr")
        .StaticProperty("Instance", &Manager::Instance)
        .StaticProperty("FadeTotalTime", [] { return Manager::FadeTotalTime; })
        .StaticProperty("CacheCount", [] { return Manager::CacheCount; })
        .Method("AddAction", &Manager::AddAction)
        .Method("RemoveAction", &Manager::RemoveAction)
        .Method("Tick", &Manager::Tick)
        .Method("SetState", &Manager::SetState)
        .Method("Reset", &Manager::Reset)
        .Method("ActionCount", &Manager::ActionCount)
        .Method("OnEffectDone", &Manager::OnEffectDone);
    // The binder is kept in a variable because BindFade adds the shared fade properties to the
    // same class below. State and Times may be written, while the effect and the two fighters it
    // links are read-only, so a script cannot point a running record at something else.
    auto visual = lua.Class<Visual>("RenderBulletInfo")
                      .Field("State", &Visual::m_state)
                      .Field("Times", &Visual::m_times)
                      .ReadOnly("Fade", &Visual::m_fade)
                      .ReadOnly("Effect", &Visual::m_effect)
                      .ReadOnly("Self", &Visual::m_self)
                      .ReadOnly("Target", &Visual::m_target)
                      .Property(
                          "ScaleAdapters",
                          [](const Visual& self) {
                              // The adapters are optional on the record. One that has not been
                              // given any reads as an empty list, so scripts need no separate
                              // check for a missing value.
                              return self.m_scaleAdapters.value_or(std::vector<Ref<EffectScaleAdapter>>());
                          },
                          [](Visual& self, std::vector<Ref<EffectScaleAdapter>> value) {
                              // Assigning always fills the optional, even with an empty list. A
                              // script sees an empty list before and after such an assignment, but
                              // C++ code that tests whether the optional is set sees the
                              // difference.
                              self.m_scaleAdapters = std::move(value);
                          });
    BindFade(visual);
}

void BindBuffs(Lua::Binder& lua) {
    using Manager = RenderBuffMgr;
    // RemoveAction has more than one overload, and Overload picks the one that takes a fighter.
    lua.Class<Manager>("RenderBuffMgr")
        .StaticProperty("Instance", &Manager::Instance)
        .StaticProperty("FadeTotalTime", [] { return Manager::FadeTotalTime; })
        // The buff actions come from the dispatcher alone: scripts hold no buff of the model.
        .Method("RemoveAction", Lua::Overload<CharacterInfo&>(&Manager::RemoveAction))
        .Method("IsAlpha", &Manager::IsAlpha)
        .Method("Tick", &Manager::Tick)
        .Method("SetState", &Manager::SetState)
        .Method("Reset", &Manager::Reset)
        .Method("OnEffectDone", &Manager::OnEffectDone);
    using Shown = Manager::RenderBuffInfo;
    lua.Class<Shown>("RenderBuffInfo")
        .ReadOnly("Character", &Shown::m_character)
        .ReadOnly("EffectId", &Shown::m_effectId);
    using Effect = Manager::RenderBuffEffectInfo;
    // Kept in a variable for the BindFade call that follows, as with the bullet record. Times
    // stays writable for scripts; the effect and its id do not.
    auto effect = lua.Class<Effect>("RenderBuffEffectInfo")
                      .Field("Times", &Effect::m_times)
                      .ReadOnly("EffectId", &Effect::m_effectId)
                      .ReadOnly("Effect", &Effect::m_effect)
                      .ReadOnly("Fade", &Effect::m_fade);
    BindFade(effect);
    using Alpha = Manager::RenderBuffAlpha;
    // Count can be written, but the Shaders list cannot be replaced.
    lua.Class<Alpha>("RenderBuffAlpha").Field("Count", &Alpha::m_count).ReadOnly("Shaders", &Alpha::m_shaders);
    using Saved = Manager::RenderBuffAlphaRender;
    // Pairs a renderer with a shader; both halves are writable. The second name starts with a
    // small letter, and scripts must spell it that way.
    lua.Class<Saved>("RenderBuffAlphaRender").Field("Render", &Saved::m_render).Field("shader", &Saved::m_shader);
}

// Buff endings have their own manager and a simpler record: a fighter, an effect and a writable
// Time. There is no fade state, so BindFade is not used here.
void BindBuffEnds(Lua::Binder& lua) {
    using Manager = RenderBuffEndMgr;
    lua.Class<Manager>("RenderBuffEndMgr")
        .StaticProperty("Instance", &Manager::Instance)
        .Method("AddAction", &Manager::AddAction)
        .Method("Tick", &Manager::Tick)
        .Method("SetState", &Manager::SetState)
        .Method("Reset", &Manager::Reset)
        .Method("OnEffectDone", &Manager::OnEffectDone);
    using Entry = Manager::RenderBuffEndInfo;
    lua.Class<Entry>("RenderBuffEndInfo")
        .ReadOnly("Character", &Entry::m_character)
        .ReadOnly("Effect", &Entry::m_effect)
        .Field("Time", &Entry::m_time);
}

} // namespace

void BindBulletBuffPresentation(Lua::Binder& lua) {
    BindBullets(lua);
    BindBuffs(lua);
    BindBuffEnds(lua);
}

} // namespace Nimbus
