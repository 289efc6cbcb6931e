#include "sandbox/tour/input/TourInput.h"

#include "base/Format.h"
#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/Selectable.h"

#include <stdexcept>

namespace Nimbus::Tour {

namespace {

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

} // namespace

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

void ClickButton(std::string_view window, std::string_view name) {
    Entity* found = FindActive(window);
    Entity* button = found ? FindActive(*found, name) : nullptr;
    if (!button || !button->GetComponent<Button>()) {
        throw std::runtime_error(Format("the button {0} of {1} is not there", name, window));
    }
    ClickWidget(*button);
}

} // namespace Nimbus::Tour
