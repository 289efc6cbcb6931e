#include "bindings/account/AccountBindings.h"

#include "account/LoginMartenTest.h"
#include "account/overseas/OverseasSDKMgr.h"
#include "lua/Binder.h"

namespace Nimbus {

namespace {

void BindReplies(Lua::Binder& lua) {
    using Type = OverseasWebResponse::MWWebRequestType;
    lua.Enum<Type>("OverseasWebRequest.MWWebRequestType", {{"kInvalid", Type::kInvalid},
                                                           {"kGetBindGoogleAcc", Type::kGetBindGoogleAcc},
                                                           {"KGetBindFBAcc", Type::KGetBindFBAcc},
                                                           {"kBindGoogle", Type::kBindGoogle},
                                                           {"KBindFB", Type::KBindFB}});
    lua.Class<OverseasWebResponse>("OverseasWebResponse")
        .ReadOnly("response", &OverseasWebResponse::response)
        .Field("requestType", &OverseasWebResponse::requestType);
    lua.Class<OverseasAccBindInfo, OverseasWebResponse>("OverseasAccBindInfo")
        .ReadOnly("status", &OverseasAccBindInfo::status)
        .ReadOnly("bError", &OverseasAccBindInfo::bError);
    lua.Class<OverseasAccBindGoogleInfo, OverseasAccBindInfo>("OverseasAccBindGoogleInfo")
        .ReadOnly("bBindGoogle", &OverseasAccBindGoogleInfo::bBindGoogle)
        .ReadOnly("bindGoogleAcc", &OverseasAccBindGoogleInfo::bindGoogleAcc);
    lua.Class<OverseasAccBindFBInfo, OverseasAccBindInfo>("OverseasAccBindFBInfo")
        .ReadOnly("bBindFB", &OverseasAccBindFBInfo::bBindFB)
        .ReadOnly("bindFBAcc", &OverseasAccBindFBInfo::bindFBAcc);
    lua.Class<OverseasBindReply, OverseasWebResponse>("OverseasBindReply")
        .ReadOnly("code", &OverseasBindReply::code)
        .ReadOnly("msg", &OverseasBindReply::msg);
    lua.Class<OverseasBindGoogle, OverseasBindReply>("OverseasBindGoogle");
    lua.Class<OverseasBindFB, OverseasBindReply>("OverseasBindFB");
}

void BindOverseas(Lua::Binder& lua) {
    using Manager = OverseasSDKMgr;
    lua.Class<Manager>("OverseasSDKMgr")
        .StaticProperty("instance", [] { return Lua::Permanent<Manager>{&Manager::instance()}; })
        .Field("curLoginSdkType", &Manager::curLoginSdkType)
        .Field("curLoginSdkAccount", &Manager::curLoginSdkAccount)
        .Field("lastServer", &Manager::lastServer)
        .Field("idAccount", &Manager::idAccount)
        .Field("country", &Manager::country)
        .Method("SendGetBindGoogleAcc", &Manager::SendGetBindGoogleAcc)
        .Method("SendGetBindFBAcc", &Manager::SendGetBindFBAcc)
        .Method("SendBindGoogleAcc", &Manager::SendBindGoogleAcc)
        .Method("SendBindFBAcc", &Manager::SendBindFBAcc)
        .Method("OnSdkCheckoutResult", &Manager::OnSdkCheckoutResult);
}

} // namespace

void BindAccount(Lua::Binder& lua) {
    lua.Class<LoginMartenTest>("LoginMartenTest")
        .StaticProperty("instance", [] { return Lua::Permanent<LoginMartenTest>{&LoginMartenTest::instance()}; })
        .ReadOnly("m_accountName", &LoginMartenTest::m_accountName)
        .Method("LoginTest", &LoginMartenTest::LoginTest);
    BindMartenPlatform(lua);
    BindAccountWindows(lua);
    BindMartenPlatformCentreWindows(lua);
    BindReplies(lua);
    BindOverseas(lua);
}

} // namespace Nimbus
