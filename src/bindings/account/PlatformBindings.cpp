#include "bindings/account/AccountBindings.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "framework/log/Log.h"
#include "lua/Binder.h"

namespace Nimbus {

namespace {

void BindRecords(Lua::Binder& lua) {
    lua.Enum<MWLoginType>("MWLoginType", {{"kInvaild", MWLoginType::kInvaild},
                                          {"kVisitor", MWLoginType::kVisitor},
                                          {"kPhone", MWLoginType::kPhone},
                                          {"kMail", MWLoginType::kMail},
                                          {"kFb", MWLoginType::kFb}});
    lua.Enum<MWLoginStatus>("MWLoginStatus", {{"kLogin", MWLoginStatus::kLogin}, {"kExit", MWLoginStatus::kExit}});
    lua.Enum<MWPasswordType>("MWPasswordType", {{"kInvalid", MWPasswordType::kInvalid},
                                                {"kNone", MWPasswordType::kNone},
                                                {"kPassword", MWPasswordType::kPassword},
                                                {"kVerification", MWPasswordType::kVerification}});
    lua.Class<MWLoginInfo>("MWLoginInfo")
        .Constructor<std::string, MWLoginType, MWLoginStatus, MWPasswordType, std::string, std::string, std::string>()
        .Field("account", &MWLoginInfo::account)
        .Field("password", &MWLoginInfo::password)
        .Field("loginType", &MWLoginInfo::loginType)
        .Field("loginStatus", &MWLoginInfo::loginStatus)
        .Field("pwType", &MWLoginInfo::pwType)
        .Field("serverName", &MWLoginInfo::serverName)
        .Field("uid", &MWLoginInfo::uid)
        .Method("SetLoginStatus", &MWLoginInfo::SetLoginStatus)
        .Method("SetServerName", &MWLoginInfo::SetServerName)
        .Method("SetPassword", &MWLoginInfo::SetPassword)
        .Method("SetPasswordType", &MWLoginInfo::SetPasswordType);
    lua.Class<MWWaiter>("MWWaiter")
        .Field("waittingTime", &MWWaiter::waittingTime)
        .Field("nextActiveTime", &MWWaiter::nextActiveTime)
        .Method("RetsetNextActiveTime", &MWWaiter::RetsetNextActiveTime)
        .Method("GetWaitTime", &MWWaiter::GetWaitTime)
        .Method("Clear", &MWWaiter::Clear);
}

void BindState(Lua::Binder& lua) {
    lua.Class<MWUserCenter>("MWUserCenter")
        .ReadOnly("bLogining", &MWUserCenter::bLogining)
        .ReadOnly("curLoginInfo", &MWUserCenter::curLoginInfo)
        .ReadOnly("token", &MWUserCenter::token)
        .Method("SetToken", &MWUserCenter::SetToken)
        .Method("Login", &MWUserCenter::Login)
        .Method("VisitorBind", &MWUserCenter::VisitorBind)
        .Method("Record", &MWUserCenter::Record)
        .Method("Exit", &MWUserCenter::Exit)
        .Method("LoginFail", &MWUserCenter::LoginFail)
        .Method("SetServerName", &MWUserCenter::SetServerName)
        .Method("SetPassword", &MWUserCenter::SetPassword);
    lua.Class<MWLoginHistory>("MWLoginHistory")
        .ReadOnly("m_isXMLLoad", &MWLoginHistory::m_isXMLLoad)
        .Method("Record", &MWLoginHistory::Record)
        .Method("AddUser", &MWLoginHistory::AddUser)
        .Method("RemoveUser", &MWLoginHistory::RemoveUser)
        .Method("GetLastUser", &MWLoginHistory::GetLastUser)
        .Method("ExitLastUser", &MWLoginHistory::ExitLastUser)
        .Method("GetHistoryCount", &MWLoginHistory::GetHistoryCount);
    lua.Class<MWLoginData>("MWLoginData")
        .Property("CurPasswordType", &MWLoginData::CurPasswordType)
        .Field("m_curPasswordType", &MWLoginData::m_curPasswordType)
        .ReadOnly("phoneCodeWaiter", &MWLoginData::phoneCodeWaiter)
        .ReadOnly("mailCodeWaiter", &MWLoginData::mailCodeWaiter);
    lua.Class<MWLoginTypeData>("MWLoginTypeData")
        .Property("CurLoginType", &MWLoginTypeData::CurLoginType)
        .Field("m_curLoginType", &MWLoginTypeData::m_curLoginType);
    lua.Class<MWAccEnterData>("MWAccEnterData")
        .ReadOnly("phoneNum", &MWAccEnterData::phoneNum)
        .ReadOnly("mailNum", &MWAccEnterData::mailNum)
        .Method("SetPhoneNum", &MWAccEnterData::SetPhoneNum)
        .Method("SetMailNum", &MWAccEnterData::SetMailNum);
    lua.Class<MWRegistData>("MWRegistData")
        .Field("phoneCodeNextTime", &MWRegistData::phoneCodeNextTime)
        .Field("mailCodeNextTime", &MWRegistData::mailCodeNextTime)
        .Field("phoneCode", &MWRegistData::phoneCode)
        .Field("mailCode", &MWRegistData::mailCode)
        .Method("SetPhoneCode", &MWRegistData::SetPhoneCode)
        .Method("SetMailCode", &MWRegistData::SetMailCode)
        .Method("ResetPhoneCodeGetTime", &MWRegistData::ResetPhoneCodeGetTime)
        .Method("ResetMailCodeGetTime", &MWRegistData::ResetMailCodeGetTime)
        .Method("ClearPhoneCodeWaitTime", &MWRegistData::ClearPhoneCodeWaitTime)
        .Method("GetPhoneCodeWaitTime", &MWRegistData::GetPhoneCodeWaitTime)
        .Method("GetMailCodeWaitTime", &MWRegistData::GetMailCodeWaitTime);
    lua.Class<MartenPlatformModel>("MartenPlatformModel")
        .StaticProperty("instance", []() -> MartenPlatformModel& { return MartenPlatformModel::instance(); })
        .Static("VisitorName", &MartenPlatformModel::VisitorName)
        .Static("SetIsNewRegist", &MartenPlatformModel::SetIsNewRegist)
        .Static("GetIsNewRegist", &MartenPlatformModel::GetIsNewRegist)
        .ReadOnly("loginTypeData", &MartenPlatformModel::loginTypeData)
        .ReadOnly("accEnterData", &MartenPlatformModel::accEnterData)
        .ReadOnly("registData", &MartenPlatformModel::registData)
        .ReadOnly("loginData", &MartenPlatformModel::loginData)
        .ReadOnly("userCenter", &MartenPlatformModel::userCenter)
        .ReadOnly("loginHistory", &MartenPlatformModel::loginHistory);
}

void BindFront(Lua::Binder& lua) {
    lua.Table("NBDESCrypto")
        .Static("Encrypt", &NBDESCrypto::Encrypt)
        .Static("Decrypt", &NBDESCrypto::Decrypt)
        .Static("GenerateKey", &NBDESCrypto::GenerateKey);
    lua.Table("MartenPlatformTools")
        .Static("GetMD5", &MartenPlatformTools::GetMD5)
        .Static("IsPhone", &MartenPlatformTools::IsPhone)
        .Static("IsMail", &MartenPlatformTools::IsMail)
        .Static("IsHideMailAlert", &MartenPlatformTools::IsHideMailAlert)
        .Static("IsPw", &MartenPlatformTools::IsPw)
        .Static("GetSysTime", &MartenPlatformTools::GetSysTime)
        .Static("SubString", &MartenPlatformTools::SubString)
        .Static("Encript", &MartenPlatformTools::Encript)
        .Static("Decrypt", &MartenPlatformTools::Decrypt)
        .Static("GetConfigStr", &MartenPlatformTools::GetConfigStr);
    lua.Class<MartenPlatform>("MartenPlatform")
        .StaticProperty("Instance", [] { return Lua::Permanent<MartenPlatform>{&MartenPlatform::Instance()}; })
        .Method("Login", &MartenPlatform::Login)
        .Method("SwitchAcc", &MartenPlatform::SwitchAcc)
        .Method("Exit", &MartenPlatform::Exit)
        .Method("SetServerName", &MartenPlatform::SetServerName)
        .Method("IsLogining", &MartenPlatform::IsLogining)
        .Method("ShowAccMgr", &MartenPlatform::ShowAccMgr)
        .Method("QuietVisitorLogin", &MartenPlatform::QuietVisitorLogin)
        .Method("OnFacebookLogin", &MartenPlatform::OnFacebookLogin)
        .Static("GetEncoding", &MartenPlatform::GetEncoding)
        .Static("PopTip", &MartenPlatform::PopTip);
}

} // namespace

void BindMartenPlatform(Lua::Binder& lua) {
    BindRecords(lua);
    BindState(lua);
    BindFront(lua);
    BindMartenPlatformWeb(lua);
}

} // namespace Nimbus
