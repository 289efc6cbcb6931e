#include "login/EnterGameCommand.h"

#include "base/Format.h"
#include "config/PlatformConfig.h"
#include "config/StatisticsSteps.h"
#include "framework/log/front/LogSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginData.h"
#include "login/LoginPopups.h"
#include "login/LoginService.h"
#include "login/PrivacyClause.h"
#include "lua/LuaScriptManager.h"
#include "net/NetworkHelper.h"
#include "platform/core/Preferences.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <charconv>

namespace Nimbus {

namespace {

constexpr std::uint32_t AgreeFirstTextId = 100040026;
constexpr std::uint32_t LoadingTipTextId = 100080002;
constexpr std::uint32_t ConnectErrorTextId = 100040006;
constexpr std::uint32_t EnterFailedTextId = 100040011;
constexpr std::uint32_t LoadingSceneRow = 10000000;
constexpr std::int16_t TokenLoginType = 701;
constexpr std::uint8_t FinishedStep = 3;
constexpr int BadHostCode = -1;
constexpr int FastRateLimit = 80;
constexpr int FastRateStep = 5;
constexpr int SlowRateStep = 2;
constexpr int TopRate = 99;

LoginData& Data() {
    return *LoginModel::instance().loginData;
}

LoadingBase* LoadingScreen() {
    const UIViewPtr& view = UIManager::instance().loadingUI;
    return view ? dynamic_cast<LoadingBase*>(view->viewWindow()) : nullptr;
}

void ShowLoading() {
    LoadingBase* loading = LoadingScreen();
    if (!loading) {
        return;
    }
    const CfgSceneInfo* row = DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(LoadingSceneRow);
    DisplayObjectContainer* layer = NBUIGlobals::app ? NBUIGlobals::app->alertlayer.Get() : nullptr;
    loading->Show(row, "", -1, layer);
}

void HideLoading() {
    const UIViewPtr& view = UIManager::instance().loadingUI;
    BaseWindow* window = view ? view->LoadedWindow() : nullptr;
    if (auto* loading = dynamic_cast<LoadingBase*>(window)) {
        loading->Hide();
    }
}

void ShowRate(int rate) {
    const UIViewPtr& view = UIManager::instance().loadingUI;
    if (auto* loading = dynamic_cast<LoadingBase*>(view ? view->LoadedWindow() : nullptr)) {
        loading->UpdateLoading(LoginPopups::Text(LoadingTipTextId) + std::to_string(rate) + "%",
                               static_cast<float>(rate) / 100);
    }
}

void ScriptMessage(std::uint32_t textId) {
    LoginPopups::ScriptFlowMessage(LoginPopups::Text(textId));
}

} // namespace

struct EnterGameCommand::Attempt {
    EnterGameRequest request;
    bool isWaiting = false;
    /// The login server's refusals before this attempt.
    std::uint32_t refusals = LoginService::instance().RefusalCount();
};

std::optional<EnterGameRequest> EnterGameRequest::Read(ValueSpan arguments) {
    // A signal raised from the client carries its values as one list.
    ValueList unpacked;
    if (arguments.size() == 1) {
        if (const auto box = arguments[0].AsObject<Box<ValueList>>()) {
            unpacked = box->content;
            arguments = unpacked;
        }
    }
    constexpr std::size_t TextCount = 5;
    if (arguments.size() < TextCount || arguments[0].GetKind() != Value::Kind::Bool) {
        return std::nullopt;
    }
    for (std::size_t index = 1; index < TextCount; ++index) {
        if (!arguments[index].IsText()) {
            return std::nullopt;
        }
    }
    EnterGameRequest request{.isSdk = arguments[0].AsBool(),
                             .serverShowName = arguments[1].AsText(),
                             .serverName = arguments[2].AsText(),
                             .accountName = arguments[3].AsText(),
                             .missionWord = arguments[4].AsText()};
    if (!request.isSdk) {
        return request;
    }
    if (arguments.size() <= TextCount || !arguments[TextCount].IsInteger()) {
        return std::nullopt;
    }
    const std::int64_t type = arguments[TextCount].AsInteger();
    if (type < std::numeric_limits<std::int16_t>::min() || type > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    request.cmdType = static_cast<std::int16_t>(type);
    return request;
}

std::optional<std::pair<std::string, int>> SplitLoginHost(const std::string& host) {
    const std::size_t colon = host.find(':');
    if (colon == std::string::npos || colon == 0) {
        return std::nullopt;
    }
    const std::string_view digits = std::string_view(host).substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    constexpr int HighestPort = 65535;
    if (error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > HighestPort) {
        return std::nullopt;
    }
    return std::pair(host.substr(0, colon), port);
}

void EnterGameCommand::GetHandle(ValueSpan arguments) {
    std::optional<EnterGameRequest> request = EnterGameRequest::Read(arguments);
    if (!request) {
        // The values may hold an entry word, so none of them is told.
        LogSystem::Error("enterGame needs a bool, four texts and for an SDK login a 16-bit command type; the request "
                         "is ignored");
        return;
    }
    if (_isClickEnterGameNow && !_isEnterGame) {
        return;
    }
    if (!Data().bAgreeRule()) {
        AskForAgreement();
        return;
    }
    LoginPopups::OpenWaitWindow(LoginPopups::NeverClose);
    _isClickEnterGameNow = true;
    Data().SetLoginStep(1);
    m_enterGameCo.Stop();
    m_current = std::make_shared<Attempt>(Attempt{.request = std::move(*request)});
    m_enterGameCo = CoroutineManager::StartCoroutine(WaitLua(SharedFrom(this), m_current));
}

void EnterGameCommand::AskForAgreement() {
    if (LuaScriptManager::instance().IsInitDone) {
        ScriptMessage(AgreeFirstTextId);
    }
    if ((PlatformConfig::instance().SpecialOptions & PlatformConfig::PrivacyGateAtStartUp) != 0) {
        return;
    }
    Preferences::SetInt(PrivacyClauseManager::AgreePreference, 0);
    if (const UIViewPtr& clause = UIManager::instance().ePrivacyClauseUI) {
        NBWindowManager::instance().Open(*clause);
    }
}

Routine EnterGameCommand::WaitLua(std::shared_ptr<EnterGameCommand> self, std::shared_ptr<Attempt> attempt) {
    LuaScriptManager& lua = LuaScriptManager::instance();
    if (!lua.IsInitDone) {
        ShowLoading();
    }
    int rate = 1;
    while (true) {
        // A boot that failed records why, and never becomes initialised.
        const bool failed = !lua.RecordedLoadError().empty();
        if (failed || lua.IsInitDone) {
            lua.mIsLoadLuaError = failed || lua.GuardedInvoke<bool>("LuaMain.IsHaveError");
            if (!lua.mIsLoadLuaError) {
                co_await EnterGame(self, attempt);
                co_return;
            }
            self->_isClickEnterGameNow = false;
            HideLoading();
            lua.ShowLuaErrors();
            LoginPopups::CloseWaitWindow();
            co_return;
        }
        rate = std::min(rate + (rate < FastRateLimit ? FastRateStep : SlowRateStep), TopRate);
        ShowRate(rate);
        co_await NextFrame();
    }
}

Routine EnterGameCommand::EnterGame(std::shared_ptr<EnterGameCommand> self, std::shared_ptr<Attempt> attempt) {
    const EnterGameRequest& request = attempt->request;
    AccountInfo& account = *Data().userInfo();
    // A login that names no server keeps the current account as it is.
    if (!request.serverShowName.empty() && !request.serverName.empty()) {
        account.ServerShowName = request.serverShowName;
        account.ServerName = request.serverName;
        // A token login carries the token as its account; the typed account and token are kept already.
        if (!request.isSdk || request.cmdType != TokenLoginType) {
            account.AccountName = request.accountName;
            account.MissionWord = request.missionWord;
        }
    }
    const std::string host = PlatformConfig::instance().LoginHost;
    const auto address = SplitLoginHost(host);
    co_await NextFrame();
    attempt->isWaiting = true;
    ReportStep(EStsStartProcess::StartConnectLoginServer);
    if (address) {
        LoginService::instance().ConnectLoginSocket(
            address->first, address->second, Action([self, attempt] { self->OnConnected(attempt); }),
            Delegate<void(int, std::string)>(
                [self, attempt](int code, std::string text) { self->OnConnectError(attempt, code, text); }));
    } else {
        self->OnConnectError(attempt, BadHostCode, "LoginHost is not an address and a port");
    }
    ReportStep(ERegisterProcessSts::ClickEnterGame);
    int frames = 0;
    while (attempt->isWaiting && Data().LoginStep() < FinishedStep) {
        // A refusal has shown its text and closed the wait window; the player may try again at once.
        if (LoginService::instance().RefusalCount() != attempt->refusals) {
            HideLoading();
            break;
        }
        if (++frames > MaxWaitFrames) {
            self->_isClickEnterGameNow = false;
            NetworkHelper::DisconnectServer(NetworkHelper::LoginSocket());
            HideLoading();
            ScriptMessage(EnterFailedTextId);
            LoginPopups::CloseWaitWindow();
            break;
        }
        co_await NextFrame();
    }
    // A stopped attempt never comes here, so it cannot end the state of the one that replaced it.
    self->_isEnterGame = true;
    self->_isClickEnterGameNow = false;
    self->m_enterGameCo = {};
    self->m_current = nullptr;
}

void EnterGameCommand::OnConnected(const std::shared_ptr<Attempt>& attempt) {
    if (attempt != m_current) {
        return;
    }
    ReportStep(EStsStartProcess::ConnectLoginServerSuccess);
    ReportStep(EStsStartProcess::EnterGame);
    const EnterGameRequest& request = attempt->request;
    if (request.isSdk) {
        LoginService::instance().SendLogin_Sdk(request.accountName, request.missionWord, request.cmdType,
                                               request.serverName);
    } else {
        LoginService::instance().SendToEnterGame(request.accountName, request.missionWord, request.serverName);
    }
}

void EnterGameCommand::OnConnectError(const std::shared_ptr<Attempt>& attempt, int code, const std::string& text) {
    if (attempt != m_current) {
        return;
    }
    ReportStep(EStsStartProcess::ConnectLoginServerFail,
               Format("{0},{1},{2}", PlatformConfig::instance().LoginHost, code, text));
    LoginPopups::ScriptFlowMessage(Format(LoginPopups::Text(ConnectErrorTextId), code));
    _isClickEnterGameNow = false;
    attempt->isWaiting = false;
    HideLoading();
    ScriptMessage(EnterFailedTextId);
    LoginPopups::CloseWaitWindow();
}

void GetServerListCommand::GetHandle(ValueSpan /*arguments*/) {
    m_service = &LoginService::instance();
    const auto address = SplitLoginHost(PlatformConfig::instance().LoginHost);
    if (!address) {
        LogSystem::Error("The server list is not asked for: LoginHost is not an address and a port");
        return;
    }
    m_service->ConnectLoginSocket(address->first, address->second,
                                  Action([] { LoginService::instance().SendToGetServerList(); }), {});
}

} // namespace Nimbus
