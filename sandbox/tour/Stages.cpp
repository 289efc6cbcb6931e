#include "sandbox/tour/Stages.h"

#include "sandbox/tour/BattleStages.h"
#include "sandbox/tour/DialogueStages.h"
#include "sandbox/tour/ExploreStages.h"
#include "sandbox/tour/FollowStages.h"
#include "sandbox/tour/LoginStages.h"
#include "sandbox/tour/ModelStages.h"
#include "sandbox/tour/NoticeStages.h"
#include "sandbox/tour/SwitchStages.h"
#include "sandbox/tour/input/TourInput.h"

#include "app/GameInstance.h"
#include "config/GameConfig.h"
#include "engine/objects/NBAvatar.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"
#include "ui/content/guide/GuideHighlightMask.h"
#include "ui/content/ui3d/ModelRTTMgr.h"
#include "world/scene/NBGameScene.h"

#include <memory>

namespace Nimbus::Tour {

namespace {

/// Frames at 30 a second.
constexpr int Seconds = 30;
/// Four bands around the hole.
constexpr std::size_t GuideHoleCorners = 16;
/// How far the trainer is sent, and how far he must get, in metres.
constexpr Vector3 WalkOffset{-2.5f, 0, -2};
constexpr float WalkedEnough = 1;
/// Metres between the hat and the head point.
constexpr float HatSlack = 0.01f;

/// Whether the trainer wears his hat: it hangs where the body's head point is, wherever he stands.
bool WearsHat(const SceneCharacter& trainer) {
    const AvatarPartPtr body = trainer.GetAvatarPartByType(NBAvatarPartType::CLOTH);
    const AvatarPartPtr hat = trainer.GetAvatarPartByType(NBAvatarPartType::HEAD);
    const Transform* head = body ? body->GetSkeleton(ESkeleton::eHeadPoint) : nullptr;
    return head && hat && hat->GameObject() &&
           glm::distance(hat->GameObject()->GetTransform().Position(), head->Position()) < HatSlack;
}

/// The battle window's portrait shows the trainer's model, placed before its camera.
bool ShowsTheTrainer() {
    const Entity* window = FindActive("Battle");
    const Entity* portrait = window ? window->FindChild("Portrait/Trainer") : nullptr;
    const RawImage* image = portrait ? portrait->GetComponent<RawImage>() : nullptr;
    const std::vector<ModelRTTMgr::UnitPtr>& units = ModelRTTMgr::mgr().RTTList();
    const Entity* camera = units.empty() ? nullptr : units.back()->RTTGo();
    return image && image->MainTexture() && camera && camera->IsActive();
}

/// Where the click on the ground sent the trainer.
struct Walk {
    Vector3 from{0};
    Vector3 to{0};
};

/// Frames for which the sparkle of the last touch has been seen.
constexpr int SparkleFrames = 4;

/// Holds once the sparkle has spread for a few frames.
bool SparkleSpread(int& framesSeen) {
    framesSeen = FindActive("Touch") ? framesSeen + 1 : 0;
    return framesSeen >= SparkleFrames;
}

/// The tutorial's veil over the battle window, once its hole is cut.
bool GuideShown() {
    const Entity* window = FindActive("Battle");
    const Entity* veil = window ? window->FindChild("Guide") : nullptr;
    const GuideHighlightMask* mask = veil && veil->IsActive() ? veil->GetComponent<GuideHighlightMask>() : nullptr;
    return mask && mask->MeshRevision() > 0 && mask->GetMesh().Vertices().size() == GuideHoleCorners;
}

} // namespace

bool IsInTown() {
    const std::shared_ptr<SceneCharacter>& trainer = GameInstance::mainChar();
    return trainer->ID() != 0 && trainer->IsDone() && !GameInstance::scene().IsLoading && Camera::Main() &&
           WearsHat(*trainer);
}

Stage PrivacyStage() {
    return {"privacy", 10 * Seconds, [] { return FindActive("PrivacyClause") != nullptr; },
            [] { ClickButton("PrivacyClause", "Agree"); }};
}

std::vector<Stage> StartStages(const TourSettings& settings) {
    auto started = std::make_shared<bool>(false);
    GameInstance::signals().engine.started().AddListener([started] { *started = true; });
    const int patchVersion = settings.patchVersion;
    return {
        PrivacyStage(),
        {"splash", 10 * Seconds, [] { return !FindActive("PrivacyClause") && FindActive("Logo"); }, {}},
        {"update", 20 * Seconds, [] { return FindActive("UpdateProgress") != nullptr; }, {}},
        {"patched", 60 * Seconds, [patchVersion] { return GameConfig::instance().RealResVer() >= patchVersion; }, {}},
        {"boot", 60 * Seconds, [started] { return *started; }, {}},
    };
}

std::vector<Stage> ToTheTown(const TourSettings& settings) {
    std::vector<Stage> stages = StartStages(settings);
    const std::vector<Stage> login = LoginWindowStages();
    stages.insert(stages.end(), login.begin(), login.end());
    stages.insert(stages.end(),
                  {LoadingStage(),
                   SwitchingStage(),
                   EnteredStage(settings),
                   {"town", 60 * Seconds, [settings] { return IsInTown() && EnteredTheTown(settings); }, {}}});
    return stages;
}

std::vector<Stage> MakeStages(const TourSettings& settings) {
    auto walk = std::make_shared<Walk>();
    auto sparkle = std::make_shared<int>(0);

    std::vector<Stage> stages = ToTheTown(settings);
    stages.back().action = [walk] {
        const Vector3 from = GameInstance::mainChar()->Position();
        *walk = {from, from + WalkOffset};
        Click(Vector2(Camera::Main()->WorldToScreen(walk->to)));
    };
    const std::vector<Stage> town{
        {"touch", 5 * Seconds, [sparkle] { return SparkleSpread(*sparkle); }, {}},
        {"walk",
         20 * Seconds,
         [walk] { return glm::distance(GameInstance::mainChar()->Position(), walk->from) > WalkedEnough; },
         {}},
        {"battle window", 20 * Seconds, [] { return FindActive("Battle") != nullptr; }, {}},
        {"models in the UI", 20 * Seconds, &ShowsTheTrainer, {}},
        AvatarDragStage(),
        {"guide", 10 * Seconds, &GuideShown, [] { ClickButton("Battle", "Fight"); }},
    };
    stages.insert(stages.end(), town.begin(), town.end());
    // The battle button opens the message box, whose confirm asks for the battle behind the wait window.
    const std::vector<Stage> asking = MessageBoxStages();
    stages.insert(stages.end(), asking.begin(), asking.end());
    stages.push_back({"result",
                      60 * Seconds,
                      [] {
                          const Entity* window = FindActive("Battle");
                          const Entity* results = window ? window->FindChild("Frame/Results") : nullptr;
                          const Text* text = results ? results->GetComponent<Text>() : nullptr;
                          // One press, one battle, however many rounds it took.
                          return text && text->GetText().starts_with("1. ") &&
                                 text->GetText().find("\n2. ") == std::string::npos;
                      },
                      {}});
    // The outcome's box, which the player closes; then the town's story opens its dialogue over the battle window,
    // and its end sends the trainer on with a flow message.
    stages.push_back(OutcomeStage());
    const std::vector<Stage> dialogue = DialogueStages();
    stages.insert(stages.end(), dialogue.begin(), dialogue.end());
    const std::vector<Stage> notices = ResultNoticeStages();
    stages.insert(stages.end(), notices.begin(), notices.end());
    const std::vector<Stage> watching = BattleStages(settings);
    stages.insert(stages.end(), watching.begin(), watching.end());
    const std::vector<Stage> following = FollowStages(settings);
    stages.insert(stages.end(), following.begin(), following.end());
    const std::vector<Stage> exploring = ExploreStages(settings);
    stages.insert(stages.end(), exploring.begin(), exploring.end());
    return stages;
}

} // namespace Nimbus::Tour
