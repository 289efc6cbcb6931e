#include "sandbox/tour/AccountStages.h"

#include "sandbox/tour/LoginStages.h"
#include "sandbox/tour/input/TourInput.h"

#include "account/MWLoginHistory.h"
#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/windows/MWWelcomeUI.h"
#include "base/Files.h"
#include "platform/core/Entity.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <pugixml.hpp>

#include <filesystem>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The greeting starts at full alpha and fades over four and a half seconds; the picture needs it plainly there.
constexpr float ShownAlpha = 0.8f;
constexpr char VisitorType[] = "1";
constexpr char NoPasswordType[] = "1";

bool IsOpen(const UIViewPtr& view) {
    return view && NBWindowManager::instance().IsContains(*view);
}

/// The welcome window over the login window, greeting the visitor, and the login types gone.
bool VisitorWelcomed() {
    const UIManager& ui = UIManager::instance();
    if (IsOpen(ui.eMWLoginType) || !IsOpen(ui.eMWWelcomeUI)) {
        return false;
    }
    const Entity* shown = FindActive("MWWelcome");
    const auto* window = shown ? shown->GetComponent<MWWelcomeUI>() : nullptr;
    const NBText* tip = window ? window->tipText.Get() : nullptr;
    if (!tip || !tip->GetEntity().IsActive() || tip->GetColor().a < ShownAlpha) {
        return false;
    }
    const std::string greeting = std::string(MWWelcomeMediator::VisitorText) + MWWelcomeMediator::WelcomeText;
    return tip->OriginalText() == greeting && !tip->GetText().empty() &&
           MartenPlatformModel::instance().userCenter.bLogining;
}

/// The last login that the login server heard carries the token that the account platform issued for this login.
bool EnteredWithTheIssuedToken(const TourSettings& settings) {
    if (!settings.logins || !settings.issuedByAccounts) {
        return false;
    }
    const auto logins = settings.logins();
    const std::string& token = MartenPlatformModel::instance().userCenter.token;
    return !logins.empty() && !token.empty() && logins.back().second == token && settings.issuedByAccounts(token);
}

/// One record of this device's visitor, with its account id and its password enciphered, in a file that only its
/// owner may read.
bool HistoryHoldsTheVisitor() {
    const std::string path = MWLoginHistory::Path();
    std::error_code error;
    const std::filesystem::perms mode = std::filesystem::status(path, error).permissions();
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    if (error || mode != ownerOnly) {
        return false;
    }
    const std::optional<std::string> text = TryReadFile(path);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) {
        return false;
    }
    const pugi::xml_node players = document.child("players");
    const auto records = std::distance(players.children().begin(), players.children().end());
    const pugi::xml_node player = players.child("player");
    const std::string_view password = player.attribute("PW").value();
    return records == 1 && player.attribute("ACC").value() == MartenPlatform::GetEncoding() &&
           std::string_view(player.attribute("MWLoginType").value()) == VisitorType &&
           std::string_view(player.attribute("MWPasswordType").value()) == NoPasswordType && !password.empty() &&
           password != "0" && !std::string_view(player.attribute("UID").value()).empty();
}

} // namespace

std::vector<Stage> AccountStages(const TourSettings& settings) {
    std::vector<Stage> stages = StartStages(settings);
    stages.push_back({"login type", 20 * Seconds, [] { return FindActive("MWLoginType") != nullptr; },
                      [] { ClickButton("MWLoginType", "Rapid"); }});
    stages.push_back({"welcome", 20 * Seconds, &VisitorWelcomed, [] { ClickButton("Login", "sdkbtn"); }});
    Stage entered = EnteredStage(settings);
    entered.name = "entered by account";
    entered.reached = [inGame = entered.reached, settings] {
        // The accepted game login closes the welcome window.
        return inGame() && !IsOpen(UIManager::instance().eMWWelcomeUI) && EnteredWithTheIssuedToken(settings) &&
               HistoryHoldsTheVisitor();
    };
    stages.push_back(std::move(entered));
    return stages;
}

} // namespace Nimbus::Tour
