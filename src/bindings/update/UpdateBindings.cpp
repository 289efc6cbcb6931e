/*
 * Registers the resource update with the Lua binder as one class of update data and two tables,
 * which hold functions for the update's progress display and for the language packs. BindUpdate is
 * the sole entry point and runs the three local steps in turn. Nothing is kept here between calls,
 * as the binder receives every registration.
 */
#include "bindings/update/UpdateBindings.h"

#include "lua/Binder.h"
#include "resources/update/UpdateHandler.h"
#include "resources/update/UpdateMultiLanguageLoad.h"

namespace Nimbus {

namespace {

// Only nDownIndex is registered as a field. The other entries name a single member and no setter,
// so a value that scripts should assign needs one added here.
void BindUpdateInfo(Lua::Binder& lua) {
    lua.Class<UpdateInfo>("UpdateInfo")
        .Field("nDownIndex", &UpdateInfo::nDownIndex)
        .Property("szResAddr", &UpdateInfo::szResAddr)
        .Property("nClienResVer", &UpdateInfo::nClienResVer)
        .Property("ucResForce", &UpdateInfo::ucResForce)
        .Property("szTsMsg", &UpdateInfo::szTsMsg)
        .Property("ucPatch", &UpdateInfo::ucPatch)
        .Property("szResPatch", &UpdateInfo::szResPatch)
        .Property("nCrc", &UpdateInfo::nCrc)
        .Property("szIP", &UpdateInfo::szIP)
        .Property("szPcAddr", &UpdateInfo::szPcAddr)
        .Property("size", &UpdateInfo::size);
}

// The quoted names are what scripts look up, so renaming a C++ function must leave its string as
// it is.
void BindHandler(Lua::Binder& lua) {
    lua.Table("UpdateHandler")
        .StaticProperty("UpdateInfo", &UpdateHandler::UpdateInfo)
        .Static("SetLoadResProgress", &UpdateHandler::SetLoadResProgress)
        .Static("ProgressTo", &UpdateHandler::ProgressTo)
        .Static("SetDesText", &UpdateHandler::SetDesText)
        .Static("SetErrorText", &UpdateHandler::SetErrorText)
        .Static("DestoryUpdateProgress", &UpdateHandler::DestoryUpdateProgress)
        .Static("ClearPersistentData", &UpdateHandler::ClearPersistentData)
        .Static("GetVer", &UpdateHandler::GetVer)
        .Static("getSize", &UpdateHandler::getSize)
        .Static("GetTimeStamp", &UpdateHandler::GetTimeStamp);
}

// The signal names are taken from the C++ constants instead of being spelled again, so scripts and
// C++ cannot drift apart when one of them changes.
void BindLanguagePacks(Lua::Binder& lua) {
    using Packs = UpdateMultiLanguageLoad;
    lua.Table("UpdateMultiLanguageLoad")
        .Static("StartLoadLan", &Packs::StartLoadLan)
        .Static("IsLan", &Packs::IsLan)
        .Static("IsLanXml", &Packs::IsLanXml)
        .Static("Init", &Packs::Init)
        .Constant("LANGUAGE_DOWN_NAME_SIGNAL", Packs::LANGUAGE_DOWN_NAME_SIGNAL)
        .Constant("LANGUAGE_DOWN_FAILE_SIGNAL", Packs::LANGUAGE_DOWN_FAILE_SIGNAL)
        .Constant("LANGUAGE_DOWN_SUCCESS_SIGNAL", Packs::LANGUAGE_DOWN_SUCCESS_SIGNAL)
        .Constant("LANGUAGE_DOWN_PROGRES_SIGNAL", Packs::LANGUAGE_DOWN_PROGRES_SIGNAL)
        .Constant("LANGUAGE_DOWN_COMPLETE_SIGNAL", Packs::LANGUAGE_DOWN_COMPLETE_SIGNAL);
}

} // namespace

void BindUpdate(Lua::Binder& lua) {
    BindUpdateInfo(lua);
    BindHandler(lua);
    BindLanguagePacks(lua);
}

} // namespace Nimbus
