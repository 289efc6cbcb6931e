#include "sandbox/tour/FaultStages.h"

#include "sandbox/tour/LoginStages.h"
#include "sandbox/tour/input/TourInput.h"

#include "app/GameInstance.h"
#include "battle/view/FightWorldSystem.h"
#include "engine/scene/SceneCharacter.h"
#include "login/LoginData.h"
#include "login/LoginWindow.h"
#include "platform/render/Camera.h"
#include "platform/widgets/text/Text.h"
#include "story/client/ClientStorySystem.h"
#include "story/engine/StoryConfigManager.h"
#include "ui/content/messages/MessageManager.h"
#include "ui/content/messages/MessageView.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
constexpr std::int32_t SpinningStory = 901;
constexpr std::int32_t GrowingStory = 902;
/// A hot update could bring these: one story loops for ever without a wait, the other doubles a text in its loop.
constexpr char FaultyStories[] = R"(
    story(901) { onmessage("start") { @@spins = 0; while (1) { inc(@@spins); }; }; };
    story(902) { local { @s("abc"); }; onmessage("start") { while (1) { @s = @s + @s; }; }; };
)";
/// Ticks of the spinning story, of 1,000 iterations each, that the town must live through.
constexpr std::int32_t SpunTicks = 30;
constexpr std::int32_t IterationsPerTick = 1000;
/// How far the trainer is sent while the stories run, and how far he must get, in metres.
constexpr Vector3 WalkOffset{-2, 0, -2.5f};
constexpr float WalkedEnough = 1;

constexpr char RefusedBattle[] = "does not start";
constexpr char UnreportableBattle[] = "is not played: the report of its 150 and 150 fighters";
constexpr char RefusalNotice[] = "The battle could not start";
constexpr float FlowRisenHeight = 40;
constexpr char StoppedStory[] = "story 902 failed and ends";
constexpr char LostTitle[] = "连接断开 Connection lost";
constexpr char LostServer[] = "closed by the server";
constexpr char CutLoginReply[] = "An enter-game reply (1052) of 6 bytes is cut short";
constexpr char EnterFailedTitle[] = "进入游戏失败 Entering the game failed";

bool IsRunning(std::int32_t storyId) {
    const std::vector<std::int32_t> running = StorySystem::RenderClientStorySystem::Instance().RunningStoryIds();
    return std::ranges::find(running, storyId) != running.end();
}

std::int32_t Spins() {
    StorySystem::VariableMap& globals = StorySystem::RenderClientStorySystem::Instance().GlobalVariables();
    const auto found = globals.find("@@spins");
    return found == globals.end() ? 0 : static_cast<std::int32_t>(found->second.AsInteger());
}

/// The message box, with that title.
bool BoxTitled(std::string_view title) {
    const Entity* box = FindActive("MessageView");
    const MessageView* view = box ? box->GetComponent<MessageView>() : nullptr;
    return view && view->m_titleText && view->m_titleText->GetText() == title;
}

/// A flow message on the screen that holds that text, or null.
const MessageFlow* FlowWith(std::string_view text) {
    for (const MessageFlow* flow : Entity::FindAll<MessageFlow>()) {
        if (flow->GetEntity().IsActive() && flow->m_content &&
            flow->m_content->GetText().find(text) != std::string::npos) {
            return flow;
        }
    }
    return nullptr;
}

/// A flow message that holds that text has risen into sight.
bool FlowShows(std::string_view text) {
    const MessageFlow* flow = FlowWith(text);
    return flow && flow->GetEntity().GetTransform().LocalPosition().y > FlowRisenHeight;
}

/// The battle window is back over the town, the player is told, and the refusal was logged.
bool BackFromTheRefusedBattle(const TourSettings& settings) {
    const Vantor::FightWorldSystem& world = Vantor::FightWorldSystem::Instance();
    return settings.errorsContaining(RefusedBattle) > 0 && !world.IsRun() && !world.IsTick() &&
           FindActive("Battle") != nullptr && IsInTown() && FlowShows(RefusalNotice);
}

/// Where the trainer started to walk while the stories ran.
struct Walk {
    Vector3 from{0};
};

void StartTheFaultyStories(Walk& walk) {
    StorySystem::StoryConfigManager::Instance().LoadStoryText(FaultyStories, "hot update", 0);
    StorySystem::RenderClientStorySystem& stories = StorySystem::RenderClientStorySystem::Instance();
    stories.StartStory(SpinningStory);
    stories.StartStory(GrowingStory);
    walk.from = GameInstance::mainChar()->Position();
    Click(Vector2(Camera::Main()->WorldToScreen(walk.from + WalkOffset)));
}

/// The growing story has been stopped with its line, the other still spins, and the trainer walked meanwhile; and the
/// battle's refusal has flowed away, so that the boxes of the stages after it show whole.
bool StoryStopped(const TourSettings& settings, const Walk& walk) {
    const bool walked = glm::distance(GameInstance::mainChar()->Position(), walk.from) > WalkedEnough;
    return settings.errorsContaining(StoppedStory) > 0 && !IsRunning(GrowingStory) && IsRunning(SpinningStory) &&
           Spins() >= SpunTicks * IterationsPerTick && walked && IsInTown() && !FlowWith(RefusalNotice);
}

/// The login window after the lost server: the server list from before, and what the window held when it first
/// showed.
struct BackAtTheLogin {
    std::shared_ptr<ServerInfo> oldList;
    std::optional<bool> heldTheAccount;
};

/// The login window names the chosen server and held the stored account from the frame it showed, before the server
/// list that it asks for could come; and that list has come, so the press that follows does not race it.
bool LoginWindowWithTheAccount(BackAtTheLogin& back) {
    if (!LoginWindowWithTheServer()) {
        return false;
    }
    if (!back.heldTheAccount) {
        const LoginUI* login = Shown<LoginUI>("Login");
        back.heldTheAccount = login->m_accountName == TourAccount && login->m_missionWord == TourWord;
    }
    return *back.heldTheAccount && LoginModel::instance().loginData->serviceInfo != back.oldList;
}

/// The stored account's login went out again, and its garbled answer ended in the login's failure box.
bool LoginRefused(const TourSettings& settings, std::size_t loginsBefore) {
    const std::vector<std::pair<std::string, std::string>> logins = settings.logins();
    const std::pair<std::string, std::string> stored(TourAccount, TourWord);
    return logins.size() > loginsBefore && logins.back() == stored && settings.errorsContaining(CutLoginReply) > 0 &&
           BoxTitled(EnterFailedTitle);
}

} // namespace

std::vector<Stage> FaultStages(const TourSettings& settings) {
    auto walk = std::make_shared<Walk>();
    auto back = std::make_shared<BackAtTheLogin>();
    auto loginsBefore = std::make_shared<std::size_t>(0);
    std::vector<Stage> stages{
        {"battle window", 20 * Seconds, [] { return FindActive("Battle") != nullptr; },
         [settings] {
             settings.oversizeNextBattle();
             ClickButton("Battle", "Watch");
         }},
        {"battle refused", 60 * Seconds, [settings] { return BackFromTheRefusedBattle(settings); },
         [walk] { StartTheFaultyStories(*walk); }},
        {"story stopped", 60 * Seconds, [settings, walk] { return StoryStopped(settings, *walk); },
         [settings] {
             StorySystem::RenderClientStorySystem::Instance().StopStory(SpinningStory);
             settings.stopGameServer();
         }},
        {"server lost", 60 * Seconds, [] { return BoxTitled(LostTitle); },
         [back] {
             back->oldList = LoginModel::instance().loginData->serviceInfo;
             ClickButton("MessageView", "Confirm");
         }},
        // The stored account logs in again with one press, to a login server that answers garbage.
        {"back at the login", 20 * Seconds, [back] { return LoginWindowWithTheAccount(*back); },
         [settings, loginsBefore] {
             *loginsBefore = settings.logins().size();
             settings.garbleNextLogin();
             ClickButton("Login", "Enter");
         }},
        {"login refused", 60 * Seconds, [settings, loginsBefore] { return LoginRefused(settings, *loginsBefore); },
         [] { ClickButton("MessageView", "Confirm"); }},
        {"login window again",
         20 * Seconds,
         [] { return LoginWindowWithTheServer() && FindActive("MessageView") == nullptr; },
         {}},
    };
    return stages;
}

std::vector<Stage> FaultRouteStages(const TourSettings& settings) {
    std::vector<Stage> stages = ToTheTown(settings);
    const std::vector<Stage> faults = FaultStages(settings);
    stages.insert(stages.end(), faults.begin(), faults.end());
    return stages;
}

std::vector<std::string> FaultErrors() {
    return {UnreportableBattle, RefusedBattle, StoppedStory, LostServer, CutLoginReply};
}

} // namespace Nimbus::Tour
