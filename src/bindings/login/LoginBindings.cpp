/*
 * Makes the login module usable from Lua: account and server records, the login state, its
 * signals, the service that sends requests, and the two privacy clause forms. BindLogin is the
 * entry point and runs BindRecords, BindModule and BindLoginWindows before it registers the forms
 * itself. From a LoginModel, scripts reach the LoginData, which in turn holds the service
 * information and SDK data. Two templates cut repetition: SharedParts registers the fields common
 * to both forms, and SignalOf hands out signals under their base type.
 */
#include "bindings/login/LoginBindings.h"

#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"
#include "login/PrivacyClause.h"
#include "lua/Binder.h"
#include "net/transport/TcpPeer.h"
#include "platform/widgets/controls/ScrollView.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/richtext/NBLinkLabel.h"

namespace Nimbus {

namespace {

/// The parts that both forms share.
template <class Form, class Bound>
Bound& SharedParts(Bound& bound) {
    // The member pointers are taken from Form, so both forms must have members with these names or
    // the template fails to compile; they need not share a base class. A field added here
    // therefore has to exist in PrivacyClauseManager and in PrivacyClauseUI.
    bound.Field("m_clauseTip", &Form::m_clauseTip)
        .Field("m_clauseLine2", &Form::m_clauseLine2)
        .Field("m_clauseDisagree", &Form::m_clauseDisagree)
        .Field("m_clauseAgree", &Form::m_clauseAgree)
        .Field("m_clauseAgreeGo", &Form::m_clauseAgreeGo)
        .Field("m_secondTip", &Form::m_secondTip)
        .Field("m_secondDisagree", &Form::m_secondDisagree)
        .Field("m_secondAgree", &Form::m_secondAgree)
        .Field("m_userAgreement", &Form::m_userAgreement)
        .Field("m_userAgrScroll", &Form::m_userAgrScroll)
        .Field("m_privacyAgrScroll", &Form::m_privacyAgrScroll)
        .Field("m_userAgreementConform", &Form::m_userAgreementConform)
        .Field("strUser", &Form::strUser)
        .Field("strPrivacy", &Form::strPrivacy);
    // Returning the same binding object lets the caller go on chaining the entries that belong to
    // one form only.
    return bound;
}

/// Scripts know every signal as the one class "Signal".
template <auto Getter>
BaseSignal& SignalOf(LoginSignal& set) {
    // Getter is a pointer to a member function, called on the given set. Its result binds to a
    // non-const reference, so the getter must return a reference to a signal derived from
    // BaseSignal; one returning by value would not compile. Scripts thus connect to the signal
    // itself, not to a copy.
    return (set.*Getter)();
}

// Two styles of record are registered here. AccountInfo, OldAccount and SDKData can be constructed
// and changed by scripts, whereas the server records have no constructor and are read-only, so
// scripts only inspect what native code has filled in.
void BindRecords(Lua::Binder& lua) {
    lua.Class<AccountInfo>("AccountInfo")
        .Constructor<>()
        .Field("ServerShowName", &AccountInfo::ServerShowName)
        .Field("ServerName", &AccountInfo::ServerName)
        .Field("AccountName", &AccountInfo::AccountName)
        .Field("MissionWord", &AccountInfo::MissionWord);
    // Its account name key is Name, while AccountInfo uses AccountName; the two records are not
    // interchangeable in scripts.
    lua.Class<OldAccount>("OldAccount")
        .Constructor<>()
        .Field("ServerShowName", &OldAccount::ServerShowName)
        .Field("ServerName", &OldAccount::ServerName)
        .Field("Name", &OldAccount::Name)
        .Field("Level", &OldAccount::Level)
        .Field("Head", &OldAccount::Head);
    // Reads and writes go through getter and setter functions rather than raw fields, so any work
    // done in a setter also happens when a script assigns.
    lua.Class<SDKData>("SDKData")
        .Constructor<>()
        .Property("IsLogining", &SDKData::IsLogining, &SDKData::SetIsLogining)
        .Property("UID", &SDKData::UID, &SDKData::SetUID)
        .Property("Password", &SDKData::Password, &SDKData::SetPassword)
        .Property("ServerName", &SDKData::ServerName, &SDKData::SetServerName)
        .Property("CmdType", &SDKData::CmdType, &SDKData::SetCmdType)
        .Method("Exit", &SDKData::Exit);
    lua.Class<ServerItemInfo>("ServerItemInfo")
        .ReadOnly("nIndex", &ServerItemInfo::nIndex)
        .ReadOnly("strSerShowName", &ServerItemInfo::strSerShowName)
        .ReadOnly("strServerName", &ServerItemInfo::strServerName)
        .ReadOnly("nServerStatus", &ServerItemInfo::nServerStatus)
        .ReadOnly("nMaxLine", &ServerItemInfo::nMaxLine);
    // Holds two separate lists, serverItemList and newServerItemList, both exposed read-only.
    lua.Class<ServerInfo>("ServerInfo")
        .ReadOnly("nServerListVer", &ServerInfo::nServerListVer)
        .ReadOnly("dwTotalServerNum", &ServerInfo::dwTotalServerNum)
        .ReadOnly("nChooseServerItem", &ServerInfo::nChooseServerItem)
        .ReadOnly("nTotalServerListNum", &ServerInfo::nTotalServerListNum)
        .ReadOnly("serverItemList", &ServerInfo::serverItemList)
        .ReadOnly("newServerItemList", &ServerInfo::newServerItemList);
    lua.Class<ServerConnectInfo>("ServerConnectInfo")
        .ReadOnly("idAccount", &ServerConnectInfo::idAccount)
        .ReadOnly("authorize", &ServerConnectInfo::authorize)
        .ReadOnly("gameServerPort", &ServerConnectInfo::gameServerPort)
        .ReadOnly("gameServerIp", &ServerConnectInfo::gameServerIp)
        .ReadOnly("remark1", &ServerConnectInfo::remark1)
        .ReadOnly("remark2", &ServerConnectInfo::remark2)
        .ReadOnly("szData", &ServerConnectInfo::szData)
        .ReadOnly("szServer", &ServerConnectInfo::szServer)
        .ReadOnly("szServerTitle", &ServerConnectInfo::szServerTitle)
        .ReadOnly("szSDKID", &ServerConnectInfo::szSDKID);
}

void BindModule(Lua::Binder& lua) {
    // No constructor is registered; scripts get this object from LoginModel's loginData.
    // LoginStep, bSwitchAccount, bAgreeRule and szSDKID are written through their setters,
    // userInfo has a getter only, and the fields such as openServerList are assigned directly. The
    // SAVE_ constants are converted to std::string at registration, so scripts see ordinary
    // strings.
    lua.Class<LoginData>("LoginData")
        .Property("LoginStep", &LoginData::LoginStep, &LoginData::SetLoginStep)
        .Property("bSwitchAccount", &LoginData::bSwitchAccount, &LoginData::SetbSwitchAccount)
        .Property("bAgreeRule", &LoginData::bAgreeRule, &LoginData::SetbAgreeRule)
        .Property("szSDKID", &LoginData::szSDKID, &LoginData::SetszSDKID)
        .Property("userInfo", &LoginData::userInfo)
        .Field("openServerList", &LoginData::openServerList)
        .Field("luaOpenServerList", &LoginData::luaOpenServerList)
        .ReadOnly("serviceInfo", &LoginData::serviceInfo)
        .ReadOnly("sdkData", &LoginData::sdkData)
        .Field("lastServerState", &LoginData::lastServerState)
        .Constant("SAVE_SERVER_SHOW_NAME", std::string(LoginData::SAVE_SERVER_SHOW_NAME))
        .Constant("SAVE_SERVER_NAME", std::string(LoginData::SAVE_SERVER_NAME))
        .Constant("SAVE_ACCOUNT_NAME", std::string(LoginData::SAVE_ACCOUNT_NAME))
        .Constant("SAVE_MISSION_WORD", std::string(LoginData::SAVE_MISSION_WORD))
        .Method("GetShowAccountName", &LoginData::GetShowAccountName)
        .Method("GetShowMissionWord", &LoginData::GetShowMissionWord)
        .Method("GetShowServerName", &LoginData::GetShowServerName)
        .Method("GetShowServerShowName", &LoginData::GetShowServerShowName)
        .Method("ClearOldAccounts", &LoginData::ClearOldAccounts)
        .Method("AddOldAccount", &LoginData::AddOldAccount)
        .Method("GetOldAccountsCount", &LoginData::GetOldAccountsCount)
        .Method("GetOldAccountByIndex", &LoginData::GetOldAccountByIndex);
    // The lambda states TcpPeer& as its return type because a plain lambda would deduce a value
    // and try to copy the peer; scripts must work on the model's own socket.
    lua.Class<LoginModel>("LoginModel")
        .ReadOnly("loginData", &LoginModel::loginData)
        .Property("LoginSocket", [](LoginModel& self) -> TcpPeer& { return self.LoginSocket(); });
    // Each property instantiates SignalOf with one getter. A new signal needs a line here, with a
    // script name that matches what scripts listen for.
    lua.Class<LoginSignal>("LoginSignal")
        .Property("selectRoleSuccess", &SignalOf<&LoginSignal::selectRoleSuccess>)
        .Property("getServerList", &SignalOf<&LoginSignal::getServerList>)
        .Property("enterGamge", &SignalOf<&LoginSignal::enterGamge>)
        .Property("gameConnected", &SignalOf<&LoginSignal::gameConnected>)
        .Property("loginEnd", &SignalOf<&LoginSignal::loginEnd>)
        .Property("loginCloseUI", &SignalOf<&LoginSignal::loginCloseUI>)
        .Property("userInfoChanged", &SignalOf<&LoginSignal::userInfoChanged>)
        .Property("agreementChanged", &SignalOf<&LoginSignal::agreementChanged>)
        .Property("changeAccountClearData", &SignalOf<&LoginSignal::changeAccountClearData>);
    // The instance property returns the address of the shared service, looked up on each read.
    // GameSeverConnectInfo has no setter, so scripts cannot replace the connection details through
    // it.
    lua.Class<LoginService>("LoginService")
        .StaticProperty("instance", [] { return &LoginService::instance(); })
        .Method("SendLogin_Sdk", &LoginService::SendLogin_Sdk)
        .Method("SendToGetServerList", &LoginService::SendToGetServerList)
        .Method("SendToEnterGame", &LoginService::SendToEnterGame)
        .Method("SendToChangeMissionWord", &LoginService::SendToChangeMissionWord)
        .Property("GameSeverConnectInfo", &LoginService::GameSeverConnectInfo);
    lua.Table("LoginHelper").Static("Login", &LoginHelper::Login);
}

} // namespace

// Registers the data types first, then the classes that expose them, then the windows and the
// privacy forms.
void BindLogin(Lua::Binder& lua) {
    BindRecords(lua);
    BindModule(lua);
    BindLoginWindows(lua);
    // Kept in a named variable because SharedParts takes a non-const reference, which cannot bind
    // to the temporary that Class returns.
    auto gate = lua.Class<PrivacyClauseManager, Component>("PrivacyClauseManager");
    SharedParts<PrivacyClauseManager>(gate)
        .Field("m_clauseContent", &PrivacyClauseManager::m_clauseContent)
        .Method("SetAgreeFunc", &PrivacyClauseManager::SetAgreeFunc);
    auto window = lua.Class<PrivacyClauseUI, BaseWindow>("PrivacyClauseUI");
    // The content field differs between the forms: it is m_clauseContent2 here but m_clauseContent
    // on PrivacyClauseManager, which is why it stays out of SharedParts. SetAgreeFunc is likewise
    // registered for the manager alone.
    SharedParts<PrivacyClauseUI>(window).Field("m_clauseContent2", &PrivacyClauseUI::m_clauseContent2);
}

} // namespace Nimbus
