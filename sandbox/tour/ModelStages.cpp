#include "sandbox/tour/ModelStages.h"

#include "sandbox/tour/input/TourInput.h"

#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/content/containers/NBUIAvatarContainer.h"

#include <cmath>
#include <memory>

namespace Nimbus::Tour {

namespace {

/// Frames at 30 a second.
constexpr int Seconds = 30;
constexpr float DragPixels = 100;
constexpr int DragFrames = 5;
/// The container faces the viewer at 180 degrees, and 0.3 degrees a pixel turn it on.
constexpr float TurnedYaw = 210;
constexpr float YawSlack = 1;

/// A drag that the stage's test plays, one step a frame, since a drag needs frames in which the button is held.
struct Drag {
    int step = 0;
    Vector2 start{0};
};

NBUIAvatarContainer* Container() {
    const Entity* window = FindActive("Battle");
    const Entity* avatar = window ? window->FindChild("Stage/Avatar") : nullptr;
    return avatar ? avatar->GetComponent<NBUIAvatarContainer>() : nullptr;
}

/// The middle of the container on the screen, once its trainer stands there.
std::optional<Vector2> Middle(const NBUIAvatarContainer& container) {
    const auto& avatar = container.TAvatar();
    const LayoutRect* rect = container.GetEntity().GetComponent<LayoutRect>();
    const Canvas* canvas = container.GetEntity().GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!avatar || !avatar->IsDone() || !avatar->GetPartByType(NBAvatarPartType::CLOTH) || !rect || !camera) {
        return std::nullopt;
    }
    const Vector3 middle = container.GetTransform().PointToWorld(Vector3(rect->LocalRect().Center(), 0));
    return Vector2(camera->WorldToScreen(middle));
}

bool DragAndCheck(Drag& drag) {
    NBUIAvatarContainer* container = Container();
    if (!container) {
        return false;
    }
    if (drag.step == 0) {
        const std::optional<Vector2> middle = Middle(*container);
        if (!middle) {
            return false;
        }
        drag.start = *middle;
        Input::InjectPointer(drag.start);
        Input::InjectButton(0, true);
    } else if (drag.step <= DragFrames) {
        Input::InjectPointer(drag.start - Vector2(DragPixels * drag.step / DragFrames, 0));
    } else if (drag.step == DragFrames + 1) {
        Input::InjectButton(0, false);
    }
    ++drag.step;
    return drag.step > DragFrames + 3 && std::abs(container->GetTransform().EulerAngles().y - TurnedYaw) < YawSlack;
}

} // namespace

Stage AvatarDragStage() {
    auto drag = std::make_shared<Drag>();
    return {"avatar turned", 10 * Seconds, [drag] { return DragAndCheck(*drag); }, {}};
}

} // namespace Nimbus::Tour
