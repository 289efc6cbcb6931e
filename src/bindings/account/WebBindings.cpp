#include "bindings/account/AccountBindings.h"

#include "account/MartenPlatformService.h"
#include "lua/Binder.h"

namespace Nimbus {

namespace {

// The body is left out: it holds the password and the sign, which scripts have no use for and must not print.
void BindRequests(Lua::Binder& lua) {
    lua.Enum<MWWebRequestType>("MWWebRequestType",
                               {{"kInvalid", MWWebRequestType::kInvalid},
                                {"kPhoneIsRegist", MWWebRequestType::kPhoneIsRegist},
                                {"kPhoneGetVerificationCode", MWWebRequestType::kPhoneGetVerificationCode},
                                {"kVisitorLogin", MWWebRequestType::kVisitorLogin},
                                {"kVisitorMailBind", MWWebRequestType::kVisitorMailBind},
                                {"kUsetLogin", MWWebRequestType::kUsetLogin},
                                {"kSetPassword", MWWebRequestType::kSetPassword},
                                {"kUserRegist", MWWebRequestType::kUserRegist},
                                {"kMailIsRegist", MWWebRequestType::kMailIsRegist},
                                {"kMailGetVerCode", MWWebRequestType::kMailGetVerCode}});
    lua.Class<MWWebData>("MWWebData")
        .Property("URL", &MWWebData::URL)
        .Property("RequestType", &MWWebData::RequestType)
        .Method("IsRefused", &MWWebData::IsRefused);
    lua.Class<MWRecordRequest, MWWebData>("MWRecordRequest").ReadOnly("loginInfo", &MWRecordRequest::loginInfo);
    lua.Class<MWPhoneIsRegist, MWWebData>("MWPhoneIsRegist").Constructor<std::string, std::string>();
    lua.Class<MWPhoneVerificationCodeData, MWWebData>("MWPhoneVerificationCodeData")
        .Constructor<std::string, std::string>();
    lua.Class<MWVisitorLogin, MWRecordRequest>("MWVisitorLogin").Constructor<std::string, std::string>();
    lua.Class<MWVisitorBind_Mail, MWRecordRequest>("MWVisitorBind_Mail")
        .Constructor<std::string, std::string, std::string, std::string>();
    lua.Class<MWUserLogin, MWRecordRequest>("MWUserLogin")
        .Constructor<std::string, std::string, std::string, std::string, MWLoginType>();
    lua.Class<MWSetPassword, MWWebData>("MWSetPassword").Constructor<std::string, std::string, std::string>();
    lua.Class<MWUserRegist, MWRecordRequest>("MWUserRegist")
        .Constructor<std::string, std::string, std::string, MWLoginType>();
    lua.Class<MWMailIsRegist, MWWebData>("MWMailIsRegist").Constructor<std::string, std::string>();
    lua.Class<MWCode_Mail, MWWebData>("MWCode_Mail").Constructor<std::string, std::string>();
}

void BindReplies(Lua::Binder& lua) {
    lua.Class<MWWebResponse>("MWWebResponse")
        .StaticProperty("ErrorTextId", [] { return MWWebResponse::ErrorTextId; })
        .Static("ERR_STR", &MWWebResponse::ERR_STR)
        .ReadOnly("requestType", &MWWebResponse::requestType)
        .ReadOnly("status", &MWWebResponse::status)
        .ReadOnly("msg", &MWWebResponse::msg);
    lua.Class<MWWebResponse_IsRegist, MWWebResponse>("MWWebResponse_IsRegist")
        .Method("IsRegist", &MWWebResponse_IsRegist::IsRegist)
        .Method("IsUnRegist", &MWWebResponse_IsRegist::IsUnRegist)
        .Method("IsError", &MWWebResponse_IsRegist::IsError);
    lua.Class<MWWebResponse_PhoneIsRegist, MWWebResponse_IsRegist>("MWWebResponse_PhoneIsRegist");
    lua.Class<MWWebResponse_MailIsRegist, MWWebResponse_IsRegist>("MWWebResponse_MailIsRegist");
    lua.Class<MWWebResponse_PhoneCode, MWWebResponse>("MWWebResponse_PhoneCode")
        .Method("IsSendSucc", &MWWebResponse_PhoneCode::IsSendSucc);
    lua.Class<MWWebResponse_Outcome, MWWebResponse>("MWWebResponse_Outcome")
        .Method("IsSucc", &MWWebResponse_Outcome::IsSucc)
        .Method("IsError", &MWWebResponse_Outcome::IsError);
    lua.Class<MWWebResponse_MailBind, MWWebResponse_Outcome>("MWWebResponse_MailBind")
        .ReadOnly("loginInfo", &MWWebResponse_MailBind::loginInfo);
    lua.Class<MWWebResponse_SetPassword, MWWebResponse_Outcome>("MWWebResponse_SetPassword")
        .ReadOnly("password", &MWWebResponse_SetPassword::password);
    lua.Class<MWWebResponse_MailCode, MWWebResponse_Outcome>("MWWebResponse_MailCode");
    lua.Class<MWWebResponse_UserRegist, MWWebResponse>("MWWebResponse_UserRegist")
        .ReadOnly("loginInfo", &MWWebResponse_UserRegist::loginInfo)
        .ReadOnly("bSucc", &MWWebResponse_UserRegist::bSucc)
        .ReadOnly("accountid", &MWWebResponse_UserRegist::accountid)
        .ReadOnly("isNew", &MWWebResponse_UserRegist::isNew);
    lua.Class<MWWebResponse_Login, MWWebResponse>("MWWebResponse_Login")
        .ReadOnly("loginInfo", &MWWebResponse_Login::loginInfo)
        .ReadOnly("loginSuccess", &MWWebResponse_Login::loginSuccess)
        .ReadOnly("token", &MWWebResponse_Login::token)
        .ReadOnly("isNew", &MWWebResponse_Login::isNew)
        .ReadOnly("accountid", &MWWebResponse_Login::accountid);
    lua.Class<MWWebResponse_VisitorLogin, MWWebResponse_Login>("MWWebResponse_VisitorLogin");
    lua.Class<MWWebResponse_UserLogin, MWWebResponse_Login>("MWWebResponse_UserLogin");
}

void BindService(Lua::Binder& lua) {
    using Service = MartenPlatformService;
    lua.Class<Service>("MartenPlatformService")
        .StaticProperty("Instance", []() -> Service& { return Service::instance(); })
        .StaticProperty("LoginCooldown", [] { return Service::LoginCooldown; })
        .ReadOnly("loginWaiter", &Service::loginWaiter)
        .Method("SendLogin_Visitor", &Service::SendLogin_Visitor)
        .Method("SendLogin_User", &Service::SendLogin_User)
        .Method("SendUserRegist", &Service::SendUserRegist)
        .Method("SendBindMail_Visitor", &Service::SendBindMail_Visitor)
        .Method("SendSetPassword", &Service::SendSetPassword)
        .Method("SendIsMailRegist", &Service::SendIsMailRegist)
        .Method("SendIsRegist_Phone", &Service::SendIsRegist_Phone)
        .Method("SendGetMailCode", &Service::SendGetMailCode)
        .Method("SendGetVerificationCode_phone", &Service::SendGetVerificationCode_phone);
}

} // namespace

void BindMartenPlatformWeb(Lua::Binder& lua) {
    BindRequests(lua);
    BindReplies(lua);
    BindService(lua);
}

} // namespace Nimbus
