#include "sandbox/tour/Stages.h"

#include "app/GameInstance.h"
#include "config/GameConfig.h"
#include "engine/objects/NBAvatar.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"

#include <memory>

namespace Nimbus::Tour {

namespace {

/// Frames at 30 a second.
constexpr int Seconds = 30;
/// How far the trainer is sent, and how far he must get, in metres.
constexpr Vector3 WalkOffset{2.5f, 0, 3};
constexpr float WalkedEnough = 1;
/// Metres between the hat and the head point.
constexpr float HatSlack = 0.01f;

Entity* FindActive(Entity& entity, std::string_view name) {
    if (!entity.IsActive()) {
        return nullptr;
    }
    if (entity.Name().find(name) != std::string::npos) {
        return &entity;
    }
    for (Entity* child : entity.Children()) {
        if (Entity* found = FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// The first active entity whose name holds `name`.
Entity* FindActive(std::string_view name) {
    for (Entity* root : Entity::Roots()) {
        if (Entity* found = FindActive(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

void Click(Vector2 point) {
    Input::InjectPointer(point);
    Input::InjectButton(0, true);
    Input::InjectButton(0, false);
}

/// Clicks the middle of a widget, as a player would.
void ClickWidget(const Entity& entity) {
    const LayoutRect* rect = entity.GetComponent<LayoutRect>();
    const Canvas* canvas = entity.GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!rect || !camera) {
        throw std::runtime_error("cannot find " + entity.Path() + " on the screen");
    }
    const Vector3 middle = entity.GetTransform().PointToWorld(Vector3(rect->LocalRect().Center(), 0));
    Click(Vector2(camera->WorldToScreen(middle)));
}

/// The first active button below `entity` whose name holds `name`.
void ClickButton(std::string_view window, std::string_view name) {
    Entity* found = FindActive(window);
    Entity* button = found ? FindActive(*found, name) : nullptr;
    if (!button || !button->GetComponent<Button>()) {
        throw std::runtime_error(Format("the button {0} of {1} is not there", name, window));
    }
    ClickWidget(*button);
}

/// Whether the trainer wears his hat: it hangs where the body's head point is, wherever he stands.
bool WearsHat(const SceneCharacter& trainer) {
    const AvatarPartPtr body = trainer.GetAvatarPartByType(NBAvatarPartType::CLOTH);
    const AvatarPartPtr hat = trainer.GetAvatarPartByType(NBAvatarPartType::HEAD);
    const Transform* head = body ? body->GetSkeleton(ESkeleton::eHeadPoint) : nullptr;
    return head && hat && hat->GameObject() &&
           glm::distance(hat->GameObject()->GetTransform().Position(), head->Position()) < HatSlack;
}

bool IsInTown() {
    const std::shared_ptr<SceneCharacter>& trainer = GameInstance::mainChar();
    return trainer->ID() != 0 && trainer->IsDone() && !GameInstance::scene().IsLoading && Camera::Main() &&
           WearsHat(*trainer);
}

/// Where the click on the ground sent the trainer.
struct Walk {
    Vector3 from{0};
    Vector3 to{0};
};

} // namespace

std::vector<Stage> MakeStages(const TourSettings& settings) {
    auto started = std::make_shared<bool>(false);
    GameInstance::signals().engine.started().AddListener([started] { *started = true; });
    auto walk = std::make_shared<Walk>();
    const int patchVersion = settings.patchVersion;

    return {
        {"privacy", 10 * Seconds, [] { return FindActive("PrivacyClause") != nullptr; },
         [] { ClickButton("PrivacyClause", "Agree"); }},
        {"splash", 10 * Seconds, [] { return !FindActive("PrivacyClause") && FindActive("Logo"); }, {}},
        {"update", 20 * Seconds, [] { return FindActive("UpdateProgress") != nullptr; }, {}},
        {"patched", 60 * Seconds, [patchVersion] { return GameConfig::instance().RealResVer() >= patchVersion; }, {}},
        {"boot", 60 * Seconds, [started] { return *started; }, {}},
        {"town", 60 * Seconds, &IsInTown,
         [walk] {
             const Vector3 from = GameInstance::mainChar()->Position();
             *walk = {from, from + WalkOffset};
             Click(Vector2(Camera::Main()->WorldToScreen(walk->to)));
         }},
        {"walk",
         20 * Seconds,
         [walk] { return glm::distance(GameInstance::mainChar()->Position(), walk->from) > WalkedEnough; },
         {}},
        {"battle window", 20 * Seconds, [] { return FindActive("Battle") != nullptr; },
         [] { ClickButton("Battle", "Fight"); }},
        {"result",
         60 * Seconds,
         [] {
             const Entity* window = FindActive("Battle");
             const Entity* results = window ? window->FindChild("Frame/Results") : nullptr;
             const Text* text = results ? results->GetComponent<Text>() : nullptr;
             // A result says whose side won.
             return text && text->GetText().find("Battle 1: ") != std::string::npos;
         },
         {}},
    };
}

} // namespace Nimbus::Tour
