/*
 * Binds the visible side of a battle: the preload group, the world that runs the show, its
 * fighters and a camera helper. BindFightView is the entry point and also calls the binders for
 * skills, bullets and buffs, and hits, turns and sounds, so one call registers the whole shown
 * battle. A script typically goes from FightWorldSystem.Instance to the characters and on to each
 * one's Info.
 */
#include "bindings/fightview/FightViewBindings.h"
#include "bindings/fightview/BulletBuffBindings.h"

#include "bindings/fightview/HitTurnSoundBindings.h"

#include "battle/model/CharacterInfo.h"
#include "battle/view/FightHelper.h"
#include "battle/view/FightWorldSystem.h"
#include "bindings/fightview/SkillPresentationBindings.h"
#include "lua/Binder.h"
#include "resources/loading/ResourceGroup.h"

namespace Nimbus {

using namespace Vantor;

namespace {

/// The battle's preload group, which scripts may read and replace.
void BindResourceGroup(Lua::Binder& lua) {
    using Lua::Overload;
    // With the constructor bound, a script can build a group of its own, fill it and assign it to
    // the world's ResGroup. Add and AddFirst are overloaded in C++; the versions chosen here take
    // the resource manager and a numeric id.
    lua.Class<ResourceGroup>("ResourceGroup")
        .Constructor<>()
        .Method("Add", Overload<const NBResourceManager&, std::uint32_t>(&ResourceGroup::Add))
        .Method("AddFirst", Overload<const NBResourceManager&, std::uint32_t>(&ResourceGroup::AddFirst))
        .Method("Clear", &ResourceGroup::Clear)
        .Method("Load", &ResourceGroup::Load)
        .Method("LoadAndWait", &ResourceGroup::LoadAndWait);
}

// IsRun, ResGroup, IsImitateSceneSwitchComplete and FightMapId come with setters. IsTick and
// Center have a getter alone, so scripts can ask for them but not force them.
void BindWorld(Lua::Binder& lua) {
    using World = FightWorldSystem;
    // GetAllFightCharacter returns a container in C++, so the lambda hands scripts the result of
    // its GetTempList instead. GetAllFightCharacterList is a method of the world itself and is
    // bound directly.
    lua.Class<World>("FightWorldSystem")
        .StaticProperty("Instance", &World::Instance)
        .Method("Init", &World::Init)
        .Method("StartGame", &World::StartGame)
        .Method("GetFightCharacter", &World::GetFightCharacter)
        .Method("GetAllFightCharacter", [](const World& self) { return self.GetAllFightCharacter().GetTempList(); })
        .Method("GetAllFightCharacterList", &World::GetAllFightCharacterList)
        .Property("IsTick", &World::IsTick)
        .Property("IsRun", &World::IsRun, &World::SetIsRun)
        .Property("ResGroup", &World::ResGroup, &World::SetResGroup)
        .Property("Center", &World::Center)
        .Property("IsImitateSceneSwitchComplete", &World::IsImitateSceneSwitchComplete,
                  &World::SetIsImitateSceneSwitchComplete)
        .Property("FightMapId", &World::FightMapId, &World::SetFightMapId)
        .Method("MoveForward", &World::MoveForward)
        .Method("BossDialogEnd", &World::BossDialogEnd)
        .Method("BossDialogEndIE", &World::BossDialogEndIE)
        .Method("Tick", &World::Tick)
        .Method("LateTick", &World::LateTick)
        .Method("SpeedUp", &World::SpeedUp)
        .Method("StarBigSkill", &World::StarBigSkill)
        .Method("PauseGame", &World::PauseGame)
        .Method("EndGame", &World::EndGame)
        .Method("MultiWaveBattleNext", &World::MultiWaveBattleNext)
        .Method("Reset", &World::Reset)
        .Method("ClearAllCharacters", &World::ClearAllCharacters)
        .Method("IsResetOk", &World::IsResetOk)
        .Method("ImitateNext", &World::ImitateNext);
}

// Extends NBPlayer. Info leads back to the fighter's model and cannot be replaced, while IdType
// and the effect, time and audio of the appearance can be set by scripts.
void BindFighter(Lua::Binder& lua) {
    using Fighter = NBFightCharacter;
    lua.Class<Fighter, NBPlayer>("NBFightCharacter")
        .Static("New", &Fighter::New)
        .Property("Info", &Fighter::Info)
        .Property("IdType", &Fighter::IdType, &Fighter::SetIdType)
        .Property("AppearEffect", &Fighter::AppearEffect, &Fighter::SetAppearEffect)
        .Property("AppearTime", &Fighter::AppearTime, &Fighter::SetAppearTime)
        .Property("AppearAudio", &Fighter::AppearAudio, &Fighter::SetAppearAudio)
        .Method("Appear", &Fighter::Appear)
        .Method("DisAppear", &Fighter::DisAppear)
        .Method("Hide", &Fighter::Hide)
        .Method("Show", &Fighter::Show);
}

void BindHelper(Lua::Binder& lua) {
    // The second animation, an in-out argument, comes back as the second half of a pair.
    lua.Class<FightHelper>("FightHelper")
        .Static("ResetCameraEntryPointImmed", &FightHelper::ResetCameraEntryPointImmed)
        .Static("ResetCameraEntryPointImmed2", [](std::uint32_t animationId2) {
            // The call may overwrite animationId2, which is the lambda's own copy of the argument.
            // It stands as a separate statement so that the pair is built from the value after the
            // call. If a script passes 7 and the call returns 3 and writes 9, the script receives
            // 3 and 9.
            const std::uint32_t animationId = FightHelper::ResetCameraEntryPointImmed2(animationId2);
            return std::pair(animationId, animationId2);
        });
}

} // namespace

// The first four helpers are local to this source; the last three register the presentation
// managers kept in their own sources.
void BindFightView(Lua::Binder& lua) {
    BindResourceGroup(lua);
    BindWorld(lua);
    BindFighter(lua);
    BindHelper(lua);
    BindSkillPresentation(lua);
    BindBulletBuffPresentation(lua);
    BindHitTurnSound(lua);
}

} // namespace Nimbus
