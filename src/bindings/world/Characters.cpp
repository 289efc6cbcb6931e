/*
 * Registers the game characters with Lua in three steps: the signal sets, the common base
 * character, and then the concrete kinds. The order follows the types, since the base hands out a
 * signal set and the kinds derive from the base. Whatever is registered on the base is shared by
 * the kinds, which add their own New and the few members that only they have.
 */
#include "bindings/world/WorldBindings.h"
#include "lua/Binder.h"
#include "resources/loading/NBResourceManager.h"
#include "tables/records/BuildingTables.h"
#include "tables/records/CharacterTables.h"
#include "world/characters/NBBuild.h"
#include "world/characters/NBGuidePlayer.h"
#include "world/characters/NBNPC.h"
#include "world/characters/NBPlayer.h"
#include "world/characters/NBRiskEvent.h"
#include "world/explore/tables/ExplorationTables.h"

namespace Nimbus {

namespace {

using Signal32 = Signal<std::uint32_t>;

// The lambdas spell out a reference as their return type. Without it, a lambda returns by value,
// and a script would connect to a copy of the signal instead of the one the character dispatches.
void BindSignals(Lua::Binder& lua) {
    lua.Class<NBGameObjectSignal, SignalSet>("NBGameObjectSignal")
        .Property("Appear", [](NBGameObjectSignal& self) -> Signal32& { return self.Appear(); })
        .Property("DisAppear", [](NBGameObjectSignal& self) -> Signal32& { return self.DisAppear(); })
        .Property("MainModelFinish", [](NBGameObjectSignal& self) -> Signal32& { return self.MainModelFinish(); });
    // Adds no members of its own, but the type still has to be known to the binder with its base,
    // so that the three signals above can be reached through it.
    lua.Class<CharacterSignal, NBGameObjectSignal>("CharacterSignal");
}

// Two kinds of access are mixed on purpose here: entries with a setter run code on assignment,
// while the Field entries write the member directly. Moving one from Property to Field would skip
// its setter. Some script names also differ from the member, as mountId stands for mMountId.
void BindBase(Lua::Binder& lua) {
    lua.Class<NBBaseCharacter, SignalSet>("NBBaseCharacter")
        .Static("New", &NBBaseCharacter::New)
        .Property("ID", &NBBaseCharacter::ID, &NBBaseCharacter::SetID)
        .Property("name", &NBBaseCharacter::name, &NBBaseCharacter::SetName)
        .Property("bodyModelInfo", &NBBaseCharacter::bodyModelInfo, &NBBaseCharacter::SetBodyModelInfo)
        .Property("bodyModelId", &NBBaseCharacter::bodyModelId, &NBBaseCharacter::SetBodyModelId)
        .Property("skinMatId", &NBBaseCharacter::skinMatId, &NBBaseCharacter::SetSkinMatId)
        .Field("mountId", &NBBaseCharacter::mMountId)
        .Field("backModelId", &NBBaseCharacter::mBackModelId)
        .Field("headModelId", &NBBaseCharacter::mHeadModelId)
        .Field("lHandModelId", &NBBaseCharacter::mLHandModelId)
        .Field("rHandModelId", &NBBaseCharacter::mRHandModelId)
        .Field("Level", &NBBaseCharacter::mLevel)
        .Field("speed", &NBBaseCharacter::speed)
        .Property("sc", &NBBaseCharacter::sc, &NBBaseCharacter::SetSc)
        .Property("signals", [](NBBaseCharacter& self) -> NBGameObjectSignal& { return self.signals(); })
        .Method("OnDead", &NBBaseCharacter::OnDead);
}

// New is registered again for each kind, so NBPlayer.New and NBNPC.New lead to different functions
// instead of the base's one. NBMainPlayer has to follow NBPlayer, which it names as its base.
void BindKinds(Lua::Binder& lua) {
    lua.Class<NBPlayer, NBBaseCharacter>("NBPlayer")
        .Static("New", &NBPlayer::New)
        .Property("VIPLevel", &NBPlayer::VIPLevel, &NBPlayer::SetVIPLevel);
    lua.Class<NBMainPlayer, NBPlayer>("NBMainPlayer")
        .Static("New", &NBMainPlayer::New)
        .Method("SetCharaterCtrl2BoxCtrl", &NBMainPlayer::SetCharaterCtrl2BoxCtrl)
        .Field("IsAutoFindRold", &NBMainPlayer::IsAutoFindRold)
        .Property("AccountID", &NBMainPlayer::AccountID, &NBMainPlayer::SetAccountID)
        .Property("ServerID", &NBMainPlayer::ServerID, &NBMainPlayer::SetServerID)
        .Property("CreateTime", &NBMainPlayer::CreateTime, &NBMainPlayer::SetCreateTime)
        .Property("RealMoney", &NBMainPlayer::RealMoney, &NBMainPlayer::SetRealMoney)
        .Property("GameMoney", &NBMainPlayer::GameMoney, &NBMainPlayer::SetGameMoney);
    // The nullptr is the default for New's last argument, so scripts may leave it out. Create gets
    // no default here, unlike the one of NBGuidePlayer below.
    lua.Class<NBNPC, NBBaseCharacter>("NBNPC").Static("New", &NBNPC::New, nullptr).Static("Create", &NBNPC::Create);
    lua.Class<NBEudemon, NBBaseCharacter>("NBEudemon")
        .Static("New", &NBEudemon::New)
        .Static("Create", &NBEudemon::Create);
    lua.Class<NBBuild, NBBaseCharacter>("NBBuild")
        .Static("New", &NBBuild::New)
        .Method("SetCharaterCtrl2BoxCtrl", &NBBuild::SetCharaterCtrl2BoxCtrl)
        .Method("UnloadAssets", &NBBuild::UnloadAssets);
    lua.Class<NBGuidePlayer, NBBaseCharacter>("NBGuidePlayer")
        .Static("New", &NBGuidePlayer::New)
        .Static("Create", &NBGuidePlayer::Create, nullptr);
    // SetCharaterCtrl2BoxCtrl is not on the base: the main player, builds, maze events and risk
    // events each register their own, so a script cannot count on it for an arbitrary character.
    lua.Class<NBMazeEvent, NBBaseCharacter>("NBMazeEvent")
        .Static("New", &NBMazeEvent::New)
        .Method("SetCharaterCtrl2BoxCtrl", &NBMazeEvent::SetCharaterCtrl2BoxCtrl);
    lua.Class<NBRiskEvent, NBBaseCharacter>("NBRiskEvent")
        .Static("New", &NBRiskEvent::New)
        .Method("SetCharaterCtrl2BoxCtrl", &NBRiskEvent::SetCharaterCtrl2BoxCtrl);
}

} // namespace

void BindWorld(Lua::Binder& lua) {
    BindSignals(lua);
    BindBase(lua);
    BindKinds(lua);
}

} // namespace Nimbus
