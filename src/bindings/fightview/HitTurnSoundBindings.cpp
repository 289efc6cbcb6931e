/*
 * Binds the managers that play hit effects, turn fighters and play battle sounds, together with
 * the small records they work on. Each manager is a C++ singleton that scripts reach through
 * Instance and drive with AddAction, Tick and Reset. The records mostly offer getters, with
 * setters just for the values that change while an action runs.
 */
#include "bindings/fightview/HitTurnSoundBindings.h"

#include "battle/model/CharacterInfo.h"
#include "battle/view/render/RenderAudioMgr.h"
#include "battle/view/render/RenderDamageMgr.h"
#include "battle/view/render/RenderFaceToMgr.h"
#include "engine/audio/NBU3dAudio.h"
#include "engine/effects/NBU3dEffect.h"
#include "lua/Binder.h"
#include "platform/audio/AudioSource.h"

namespace Nimbus {

using namespace Vantor;

namespace {

// Time is the one value of a damage record that scripts may set; the fighter and its effect are
// fixed.
void BindHits(Lua::Binder& lua) {
    lua.Struct<RenderDamageInfo>("RenderDamageInfo")
        .Property("Character", &RenderDamageInfo::Character)
        .Property("Effect", &RenderDamageInfo::Effect)
        .Property("Time", &RenderDamageInfo::Time, &RenderDamageInfo::SetTime);
    // Instance() gives a reference, so the lambda takes its address and wraps it in Permanent,
    // which hands scripts the singleton itself rather than a copy of it. The turn and sound
    // managers below do the same.
    lua.Class<RenderDamageMgr>("RenderDamageMgr")
        .StaticProperty("Instance", [] { return Lua::Permanent<RenderDamageMgr>{&RenderDamageMgr::Instance()}; })
        .Constant("CacheCount", RenderDamageMgr::CacheCount)
        .Method("AddAction", &RenderDamageMgr::AddAction)
        .Method("RemoveAction", &RenderDamageMgr::RemoveAction)
        .Method("Tick", &RenderDamageMgr::Tick)
        .Method("SetState", &RenderDamageMgr::SetState)
        .Method("Reset", &RenderDamageMgr::Reset);
}

// A turn record ties a fighter to the rotation it should reach, and only that rotation can be set.
// This manager has no RemoveAction or SetState bound, unlike those for hits and sounds.
void BindTurns(Lua::Binder& lua) {
    lua.Struct<RenderFaceToInfo>("RenderFaceToInfo")
        .Property("Character", &RenderFaceToInfo::Character)
        .Property("TargetRotation", &RenderFaceToInfo::TargetRotation, &RenderFaceToInfo::SetTargetRotation);
    lua.Class<RenderFaceToMgr>("RenderFaceToMgr")
        .StaticProperty("Instance", [] { return Lua::Permanent<RenderFaceToMgr>{&RenderFaceToMgr::Instance()}; })
        .Method("AddAction", &RenderFaceToMgr::AddAction)
        .Method("Tick", &RenderFaceToMgr::Tick)
        .Method("Reset", &RenderFaceToMgr::Reset);
}

void BindSounds(Lua::Binder& lua) {
    // Registered ahead of the records below, two of which carry a value of this enum.
    lua.Enum<BattleAudioType>("BattleAudioType", {{"Skill", BattleAudioType::Skill}, {"Hurt", BattleAudioType::Hurt}});
    // The one record here with a constructor and writable fields: a script creates it, fills in
    // the sound, volume and type, and uses it as a request.
    lua.Struct<ShowActionAudioInfo>("ShowActionAudioInfo")
        .Constructor<>()
        .Field("AudioID", &ShowActionAudioInfo::AudioID)
        .Field("Volume", &ShowActionAudioInfo::Volume)
        .Field("BattleAudioType", &ShowActionAudioInfo::BattleAudioType);
    // Represents a sound that has its source and audio; Init and Sleep are the two values scripts
    // can change.
    lua.Struct<RenderAudioInfo>("RenderAudioInfo")
        .Property("Character", &RenderAudioInfo::Character)
        .Property("AudioSource", &RenderAudioInfo::AudioSource)
        .Property("BattleAudioType", &RenderAudioInfo::BattleAudioType)
        .Property("Audio", &RenderAudioInfo::Audio)
        .Property("Init", &RenderAudioInfo::Init, &RenderAudioInfo::SetInit)
        .Property("Sleep", &RenderAudioInfo::Sleep, &RenderAudioInfo::SetSleep);
    // Holds a fighter and a requested sound together with a settable Delay.
    lua.Struct<RenderAudioDelayInfo>("RenderAudioDelayInfo")
        .Property("Character", &RenderAudioDelayInfo::Character)
        .Property("ShowAction", &RenderAudioDelayInfo::ShowAction)
        .Property("Delay", &RenderAudioDelayInfo::Delay, &RenderAudioDelayInfo::SetDelay);
    lua.Class<RenderAudioMgr>("RenderAudioMgr")
        .StaticProperty("Instance", [] { return Lua::Permanent<RenderAudioMgr>{&RenderAudioMgr::Instance()}; })
        .Method("AddAction", &RenderAudioMgr::AddAction)
        .Method("RemoveAction", &RenderAudioMgr::RemoveAction)
        .Method("Tick", &RenderAudioMgr::Tick)
        .Method("SetState", &RenderAudioMgr::SetState)
        .Method("Reset", &RenderAudioMgr::Reset)
        .Method("OnAudioDone", &RenderAudioMgr::OnAudioDone);
}

} // namespace

void BindHitTurnSound(Lua::Binder& lua) {
    BindHits(lua);
    BindTurns(lua);
    BindSounds(lua);
}

} // namespace Nimbus
