/*
 * Exposes the battle's logic to Lua: the records that describe fighters and waves, the model that
 * stores them, the signals, the subsystems and the manager that runs them all. Scripts enter
 * through FightManage.Instance, hand over battle data as encoded messages, start the game and then
 * listen to FightSignal or read the model. Replays and the error system have managers of their
 * own. BindBattleFlow registers the plain records first and the classes that hand them out
 * afterwards.
 */
#include "bindings/flow/FlowBindings.h"

#include "battle/buffs/BuffSystem.h"
#include "battle/flow/FightCharacterPropertyManage.h"
#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightErrorSystem.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightPlayback.h"
#include "battle/skills/GfxSkillSystem.h"
#include "lua/Binder.h"
#include "net/GameClient.h"
#include "net/messages/ProtoBufHelper.h"

namespace Nimbus {

using namespace Vantor;

namespace {

using Lua::Overload;
using ProtoBufHelper::Deserialize;

// Describes one fighter as it enters the battle. Its values are read-only, so scripts can show a
// fighter's starting figures but not change them here.
void BindFighterRecord(Lua::Binder& lua) {
    using Data = FightObjectEudData;
    lua.Struct<FightObjectEudSkillData>("FightObjectEudSkillData")
        .Field("Id", &FightObjectEudSkillData::Id)
        .Field("Pos", &FightObjectEudSkillData::Pos);
    // Kept in a variable because the two loops below go on adding attributes to the same class.
    auto data = lua.Class<Data>("FightObjectEudData");
    data.Method("GetMagics", &Data::GetMagics)
        .ReadOnly("Id", &Data::Id)
        .ReadOnly("Camp", &Data::Camp)
        .ReadOnly("OwnId", &Data::OwnId)
        .ReadOnly("IdType", &Data::IdType)
        .ReadOnly("WaveIndex", &Data::WaveIndex)
        .ReadOnly("EudType", &Data::EudType)
        .ReadOnly("Pos", &Data::Pos)
        .ReadOnly("Name", &Data::Name)
        .ReadOnly("Level", &Data::Level)
        .ReadOnly("Power", &Data::Power)
        .ReadOnly("HP", &Data::HP)
        .ReadOnly("MaxHp", &Data::MaxHp)
        .ReadOnly("Atk", &Data::Atk)
        .ReadOnly("Def", &Data::Def)
        .ReadOnly("Speed", &Data::Speed)
        .ReadOnly("BigSkillTimes", &Data::BigSkillTimes)
        .ReadOnly("ArtifactEquipLv", &Data::ArtifactEquipLv);
    // The names and member pointers come from a shared table, so an attribute added to
    // BasicAttributes becomes readable in Lua without a change here. An entry's name is the one
    // scripts use, so renaming it in the table renames it for them as well.
    for (const auto& attribute : BasicAttributes) {
        data.ReadOnly(attribute.name, attribute.field);
    }
    // The second table works in the same way, and its names land on the same class. They must
    // therefore differ from those in the first table and from the fields listed above.
    for (const auto& attribute : ExtendedAttributes) {
        data.ReadOnly(attribute.name, attribute.field);
    }
}

/// Scripts get copies of these, and may change them.
void BindRecords(Lua::Binder& lua) {
    // The list of fighters is reached through GetObjectDatas, while the wave count, camp and owner
    // are plain writable fields.
    lua.Class<FightObjectData>("FightObjectData")
        .Method("GetObjectDatas", &FightObjectData::GetObjectDatas)
        .Field("WaveCount", &FightObjectData::WaveCount)
        .Field("Camp", &FightObjectData::Camp)
        .Field("OwnId", &FightObjectData::OwnId);
    // Carries a summoned fighter's own data in ObjectData, next to the limits and lifetime that
    // apply to the summon.
    lua.Class<FightSummonObjectEudData>("FightSummonObjectEudData")
        .Field("IDRole", &FightSummonObjectEudData::IDRole)
        .Field("IDGroup", &FightSummonObjectEudData::IDGroup)
        .Field("HurtAdd", &FightSummonObjectEudData::HurtAdd)
        .Field("LimitNum", &FightSummonObjectEudData::LimitNum)
        .Field("CurNum", &FightSummonObjectEudData::CurNum)
        .Field("SurviveType", &FightSummonObjectEudData::SurviveType)
        .Field("SurviveTime", &FightSummonObjectEudData::SurviveTime)
        .Field("ObjectData", &FightSummonObjectEudData::ObjectData);
    lua.Class<FightWaveData>("FightWaveData").Method("GetFormation", &FightWaveData::GetFormation);
    // Formation and HaloList are the exception among these records: they are bound as read-only.
    lua.Class<FightFormationData>("FightFormationData")
        .ReadOnly("Formation", &FightFormationData::Formation)
        .ReadOnly("HaloList", &FightFormationData::HaloList);
    lua.Struct<FightBuffCard>("FightBuffCard").Field("ID", &FightBuffCard::ID).Field("WinNum", &FightBuffCard::WinNum);
    // Links an id and a skill to a Frame; the model takes such entries through
    // AddBigSkillActiveInfo and returns them through GetBigSkillActiveInfos.
    lua.Struct<BigSkillActiveInfo>("BigSkillActiveInfo")
        .Field("ID", &BigSkillActiveInfo::ID)
        .Field("SkillId", &BigSkillActiveInfo::SkillId)
        .Field("Frame", &BigSkillActiveInfo::Frame);
}

// The model is the battle's store of settings and data. Its flags and counters are writable
// fields, so a script can set the mode, skipping or playback before a fight. A write goes straight
// to the member without any check or notification. The magic lists and the buff card list are
// read-only members, while battle, wave, summon and end data are fetched by method.
void BindModel(Lua::Binder& lua) {
    lua.Class<FightModel>("FightModel")
        .Field("InstanceId", &FightModel::InstanceId)
        .Field("SecondLimit", &FightModel::SecondLimit)
        .Field("TotalBattleTimes", &FightModel::TotalBattleTimes)
        .Field("CurBattleTimes", &FightModel::CurBattleTimes)
        .Field("TotalBattleTimesTemp", &FightModel::TotalBattleTimesTemp)
        .Field("CurBattleTimesTemp", &FightModel::CurBattleTimesTemp)
        .Field("BattleMode", &FightModel::BattleMode)
        .Field("Skip", &FightModel::Skip)
        .Field("Param1", &FightModel::Param1)
        .Field("Param2", &FightModel::Param2)
        .Field("RemainTime", &FightModel::RemainTime)
        .Field("VedioFlag", &FightModel::VedioFlag)
        .Field("RecFileName", &FightModel::RecFileName)
        .Field("PlayBackHistory", &FightModel::PlayBackHistory)
        .Field("PlayBackError", &FightModel::PlayBackError)
        .Field("PlayBack", &FightModel::PlayBack)
        .Field("IsAutoActiveBigSkill", &FightModel::IsAutoActiveBigSkill)
        .ReadOnly("AtkMagicList", &FightModel::AtkMagicList)
        .ReadOnly("DefMagicList", &FightModel::DefMagicList)
        .ReadOnly("MultiWaveBuffCardList", &FightModel::MultiWaveBuffCardList)
        .Method("Clear", &FightModel::Clear)
        .Method("AddBattleId", &FightModel::AddBattleId)
        .Method("GetBattleId", &FightModel::GetBattleId)
        .Method("GetBattleData", &FightModel::GetBattleData)
        .Method("GetWaveData", &FightModel::GetWaveData)
        .Method("GetBattleSummonData", &FightModel::GetBattleSummonData)
        .Method("AddBigSkillActiveInfo", &FightModel::AddBigSkillActiveInfo)
        .Method("GetBigSkillActiveInfos", &FightModel::GetBigSkillActiveInfos)
        .Method("GetBattleEndData", &FightModel::GetBattleEndData);
}

// Registers what the signals carry before the signal set itself.
void BindSignals(Lua::Binder& lua) {
    using Type = CharacterPropertyUpdateType;
    // Tells a listener which figure of a fighter changed. Scripts use these names in place of the
    // enum's numbers, so reordering the enum in C++ does not affect a script that compares by
    // name.
    lua.Enum<Type>("CharacterPropertyUpdateType", {{"Blood", Type::Blood},
                                                   {"MaxBlood", Type::MaxBlood},
                                                   {"Power", Type::Power},
                                                   {"Kill", Type::Kill},
                                                   {"Buff", Type::Buff},
                                                   {"Doge", Type::Doge},
                                                   {"Block", Type::Block},
                                                   {"SkillState", Type::SkillState},
                                                   {"Shield", Type::Shield}});
    // The payload of one property change: the frame, the fighter's id, the kind of change and its
    // values. A listener looks at updateType first, since that decides how the rest is to be read.
    lua.Struct<CharacterPropertyUpdateInfo>("CharacterPropertyUpdateInfo")
        .Field("frame", &CharacterPropertyUpdateInfo::frame)
        .Field("id", &CharacterPropertyUpdateInfo::id)
        .Field("updateType", &CharacterPropertyUpdateInfo::updateType)
        .Field("val", &CharacterPropertyUpdateInfo::val)
        .Field("valType", &CharacterPropertyUpdateInfo::valType)
        .Field("extra", &CharacterPropertyUpdateInfo::extra);
    // These three types have no class binding in this function. Boxed registers them as values
    // that can be passed to scripts; FightObjectEudData also has its full binding in
    // BindFighterRecord.
    lua.Boxed<SharedFighters>();
    lua.Boxed<FightObjectEudData>();
    lua.Boxed<CfgHeroBase>();
    // The signals are bound as properties without setters, so a script can use a signal but cannot
    // swap it for another one and cut off the listeners it already has.
    lua.Class<FightSignal, SignalSet>("FightSignal")
        .Property("enterScene", &FightSignal::enterScene)
        .Property("fightStart", &FightSignal::fightStart)
        .Property("fightEnd", &FightSignal::fightEnd)
        .Property("waitFightEnd", &FightSignal::waitFightEnd)
        .Property("dealFightEnd", &FightSignal::dealFightEnd)
        .Property("fightConcluded", &FightSignal::fightConcluded)
        .Property("fightCharacterAppear", &FightSignal::fightCharacterAppear)
        .Property("fightCharacterDisappear", &FightSignal::fightCharacterDisappear)
        .Property("startBigSkill", &FightSignal::startBigSkill)
        .Property("createFightCharacter", &FightSignal::createFightCharacter)
        .Property("setBigSkillState", &FightSignal::setBigSkillState)
        .Property("setAnimSpeed", &FightSignal::setAnimSpeed)
        .Property("onImitateEnd", &FightSignal::onImitateEnd)
        .Property("characterUpdateProperty", &FightSignal::characterUpdateProperty)
        .Property("fightResult", &FightSignal::fightResult);
}

// Binds the subsystems that FightManage hands out. Scripts get a narrow part of each, mostly
// getters and a few controls.
void BindComponents(Lua::Binder& lua) {
    using Formations = FightFormationManage;
    // Both camps can be set by scripts, while BattlePos is read through its getter.
    lua.Class<Formations>("FightFormationManage")
        .Property("HeroCamp", &Formations::HeroCamp, &Formations::SetHeroCamp)
        .Property("EnemyCamp", &Formations::EnemyCamp, &Formations::SetEnemyCamp)
        .Property("BattlePos", &Formations::BattlePos);
    // BigSkillCharacter shows whose ultimate is concerned, and StarBigSkillDirectByOut lets a
    // script start one.
    lua.Class<FightBigSkillManage>("FightBigSkillManage")
        .Property("BigSkillCharacter", &FightBigSkillManage::BigSkillCharacter)
        .Method("StarBigSkillDirectByOut", &FightBigSkillManage::StarBigSkillDirectByOut);
    lua.Class<FightCharacterManage>("FightCharacterManage")
        .Property("AtkNpc", &FightCharacterManage::AtkNpc)
        .Property("DefNpc", &FightCharacterManage::DefNpc);
    lua.Class<FightCharacterPropertyManage>("FightCharacterPropertyManage")
        .Method("Tick", &FightCharacterPropertyManage::Tick);
    lua.Class<GfxSkillSystem>("GfxSkillSystem")
        .Method("StopSkill", &GfxSkillSystem::StopSkill)
        .Method("ClearSkill", &GfxSkillSystem::ClearSkill);
    // AddNew is a switch that scripts can both read and set; no other part of the buff system is
    // bound.
    lua.Class<BuffSystem>("BuffSystem").Property("AddNew", &BuffSystem::AddNew, &BuffSystem::SetAddNew);
    // Next draws from the battle's own random sequence and moves it on, so an extra draw by a
    // script shifts the numbers that later battle code receives. State can be read without
    // drawing.
    lua.Class<BattleRandomHelper>("BattleRandomHelper")
        .Method("Next", &BattleRandomHelper::Next)
        .Property("State", &BattleRandomHelper::State);
    lua.Class<ShowActionManager>("ShowActionManager").Method("SetEnable", &ShowActionManager::SetEnable);
    // Frame, time and the two intervals have getters alone; the clock is not for scripts to move.
    lua.Class<SyncTimeUtils>("SyncTimeUtils")
        .Property("Frame", &SyncTimeUtils::Frame)
        .Property("CurTime", &SyncTimeUtils::CurTime)
        .Property("RenderInterval", &SyncTimeUtils::RenderInterval)
        .Property("LogicInterval", &SyncTimeUtils::LogicInterval);
    // GetUser and CampUsers are shortcuts: the lambdas walk from the context through Characters()
    // to its UserMgr(), so scripts need no binding for those two steps. GetUser looks up a single
    // id, CampUsers a whole camp.
    lua.Class<SceneContextInfo>("SceneContextInfo")
        .Property("FightMode", &SceneContextInfo::FightMode)
        .Property("IsBossFight", &SceneContextInfo::IsBossFight)
        .Property("IsNormalBossFight", &SceneContextInfo::IsNormalBossFight)
        .Property("HighQualityBuffCard", &SceneContextInfo::HighQualityBuffCard)
        .Method("GetUser",
                [](SceneContextInfo& self, std::uint32_t id) { return self.Characters().UserMgr().GetUser(id); })
        .Method("CampUsers",
                [](SceneContextInfo& self, int camp) { return self.Characters().UserMgr().CampUsers(camp); });
}

// Brings together the objects registered by the helpers before it, and is the object scripts use
// to run a battle from Init to Reset.
void BindManager(Lua::Binder& lua) {
    // The FightModel, SyncTimeUtils and GfxSkillSystem lambdas spell out a reference as their
    // return type. Without it the lambda would return by value, and a script setting a field on
    // FightModel would change a copy the battle never sees. SyncTimeUtils is const as well, in
    // line with its getters. IsThread, FrameTick and Speed are the properties with setters.
    // IsAutoPlay exists twice: as a method it asks about this battle, as a static function about
    // the mode it is given.
    lua.Class<FightManage>("FightManage")
        .StaticProperty("Instance", &FightManage::Instance)
        .Constant("FrameInterval", FightManage::FrameInterval)
        .Property("FightModel", [](FightManage& self) -> FightModel& { return self.FightModel(); })
        .Property("SyncTimeUtils", [](FightManage& self) -> const SyncTimeUtils& { return self.SyncTimeUtils(); })
        .Property("ContextInfo", &FightManage::ContextInfo)
        .Property("FightSignal", &FightManage::FightSignal)
        .Property("FormationManage", &FightManage::FormationManage)
        .Property("BigSkillManage", &FightManage::BigSkillManage)
        .Property("CharacterManage", &FightManage::CharacterManage)
        .Property("GfxSkillSystem", [](FightManage& self) -> GfxSkillSystem& { return self.GfxSkillSystem(); })
        .Property("BuffSystem", &FightManage::BuffSystem)
        .Property("RandomHelper", &FightManage::RandomHelper)
        .Property("ShowActionManager", &FightManage::ShowActionManager)
        .Property("CharacterPropertyManage", &FightManage::CharacterPropertyManage)
        .Property("IsEnd", &FightManage::IsEnd)
        .Property("IsRunning", &FightManage::IsRunning)
        .Property("IsWaitImitate", &FightManage::IsWaitImitate)
        .Property("BattleMode", &FightManage::BattleMode)
        .Property("AtkNpc", &FightManage::AtkNpc)
        .Property("DefNpc", &FightManage::DefNpc)
        .Method("ShareCamp", &FightManage::ShareCamp)
        .Property("IsThread", &FightManage::IsThread, &FightManage::SetIsThread)
        .Property("FrameTick", &FightManage::FrameTick, &FightManage::SetFrameTick)
        .Property("Speed", &FightManage::Speed, &FightManage::SetSpeed)
        .Method("Init", &FightManage::Init)
        .Method("ResetDisplayData", &FightManage::ResetDisplayData)
        .Method("StartGame", &FightManage::StartGame)
        .Method("Tick", &FightManage::Tick)
        .Method("CalResult", &FightManage::CalResult)
        .Method("EndGame", &FightManage::EndGame)
        .Method("UpdateRemainTime", &FightManage::UpdateRemainTime)
        .Method("GetFightElapseTime", &FightManage::GetFightElapseTime)
        .Method("TickAnimSpeed", &FightManage::TickAnimSpeed)
        .Method("SetState", &FightManage::SetState)
        .Method("IsSkip", &FightManage::IsSkip)
        .Method("ImitateReset", &FightManage::ImitateReset)
        .Method("Reset", &FightManage::Reset)
        .Method("IsAutoPlay", [](const FightManage& self) { return self.IsAutoPlay(); })
        .Static("IsAutoPlay", [](std::uint32_t mode) { return FightManage::IsAutoPlay(mode); })
        // Scripts encode their own messages.
        .Method("SetMapCutData", [](FightManage& self,
                                    std::string_view bytes) { self.SetMapCutData(Deserialize<MapCutMessage>(bytes)); })
        .Method("SetFightObjectData",
                [](FightManage& self, std::string_view bytes, std::uint32_t heroId) {
                    // The script passes the encoded message as a byte string, which is decoded
                    // into a SideMessage before the manager gets it. The hero id travels beside
                    // the message as a separate argument. The view only borrows the script's
                    // string, so decoding takes place within this call.
                    self.SetFightObjectData(Deserialize<SideMessage>(bytes), heroId);
                })
        .Method("SetFightSummonObjectData", [](FightManage& self, std::string_view bytes) {
            // Decodes the bytes as a SummonsMessage. Each of the three setters expects its own
            // message type, so a script must match the encoding to the setter it calls.
            self.SetFightSummonObjectData(Deserialize<SummonsMessage>(bytes));
        });

    // SendBattleEnd is a free function in C++, but scripts find it as a static of GameClient. Both
    // overloads share that name: one takes the manager and two numbers, the other a single number.
    lua.Class<GameClient>("GameClient")
        .Static("SendBattleEnd", Overload<FightManage&, std::uint32_t, std::uint32_t>(&SendBattleEnd))
        .Static("SendBattleEnd", Overload<std::uint32_t>(&SendBattleEnd));
}

// A FightPlayback describes one replay and is released by the script; FightPlaybackMgr creates,
// plays and stops them.
void BindReplays(Lua::Binder& lua) {
    lua.Class<FightPlayback>("FightPlayback")
        .Property("Url", &FightPlayback::Url)
        .Property("Name", &FightPlayback::Name)
        .Property("WinFlag", &FightPlayback::WinFlag)
        .Method("Release", &FightPlayback::Release);
    // The property is spelled instance, with a small first letter, unlike on the other managers
    // here.
    lua.Class<FightPlaybackMgr>("FightPlaybackMgr")
        .StaticProperty("instance", &FightPlaybackMgr::instance)
        .Method("Playback", &FightPlaybackMgr::Playback)
        .Method("StopAll", &FightPlaybackMgr::StopAll)
        .Method("GetNewPlayBack", &FightPlaybackMgr::GetNewPlayBack);
    // Fight is null for as long as Run is true, so scripts have to check it before use. Once Run
    // is false again, the same property returns the manager. This keeps the script thread from
    // reading a battle that the worker is advancing at the same time.
    lua.Class<FightErrorSystem>("FightErrorSystem")
        .StaticProperty("Instance", &FightErrorSystem::Instance)
        .Method("PlayErrorback", &FightErrorSystem::PlayErrorback)
        .Property("Run", &FightErrorSystem::Run)
        // During a replay the manager belongs to a worker.
        .Property("Fight", [](const FightErrorSystem& self) { return self.Run() ? nullptr : self.Fight(); });
}

} // namespace

// The order runs from the records through the model, signals and subsystems to the manager that
// returns them, with the replays last.
void BindBattleFlow(Lua::Binder& lua) {
    BindFighterRecord(lua);
    BindRecords(lua);
    BindModel(lua);
    BindSignals(lua);
    BindComponents(lua);
    BindManager(lua);
    BindReplays(lua);
}

} // namespace Nimbus
