/*
 * Works out how large entities want to be, and sizes them by that wish or by an aspect ratio.
 * Controllers are registered with the widget system while they are enabled, and each Arrange call
 * sets at most the one axis it is given. SizeFitter applies the merged wish of its own entity,
 * while AspectFitter derives one side from the other or both from the parent.
 */
#include "platform/widgets/layout/Layout.h"

#include "platform/core/Fields.h"
#include "platform/widgets/WidgetSystem.h"

namespace Nimbus {

SizeWish WishOf(const Entity& entity, int axis) {
    // Starting from 0 closes whatever the sources leave open, since a negative wish loses to it.
    SizeWish wish{0, 0, 0};
    for (Component* component : entity.Components()) {
        if (auto* source = component->IsLive() ? dynamic_cast<LayoutSource*>(component) : nullptr) {
            const SizeWish own = source->Wish(axis);
            wish = {std::max(wish.least, own.least), std::max(wish.preferred, own.preferred),
                    std::max(wish.flexible, own.flexible)};
        }
    }
    if (const auto* element = entity.GetComponent<LayoutElement>(); element && element->IsLive()) {
        // Each number is overridden on its own: a least of 80 beside a preferred of -1 replaces
        // only the least.
        const auto choose = [&](Vector2 given, float own) { return given[axis] >= 0 ? given[axis] : own; };
        wish = {choose(element->least, wish.least), choose(element->preferred, wish.preferred),
                choose(element->flexible, wish.flexible)};
    }
    // A least of 80 with a preferred of 50 gives a preferred of 80, so callers can clamp between
    // the two.
    wish.preferred = std::max(wish.preferred, wish.least);
    return wish;
}

void LayoutElement::Describe(Fields& fields) {
    fields.Add("least", &LayoutElement::least);
    fields.Add("preferred", &LayoutElement::preferred);
    fields.Add("flexible", &LayoutElement::flexible);
    fields.Add("ignored", &LayoutElement::ignored);
}

void LayoutElement::MarkDirty() {
    WidgetSystem::LayoutChanged();
}

void LayoutController::OnEnabled() {
    Engine::Get<WidgetSystem>().controllers.Add(*this);
    Widget::OnEnabled();
}

void LayoutController::OnDisabled() {
    Engine::Get<WidgetSystem>().controllers.Remove(*this);
    Widget::OnDisabled();
}

void SizeFitter::Describe(Fields& fields) {
    fields.Add("horizontal", &SizeFitter::horizontal);
    fields.Add("vertical", &SizeFitter::vertical);
}

void SizeFitter::Arrange(int axis) {
    if (const FitMode mode = axis == 0 ? horizontal : vertical; mode != FitMode::Free) {
        const SizeWish wish = WishOf(GetEntity(), axis);
        GetRect().SetSize(axis, mode == FitMode::Least ? wish.least : wish.preferred);
    }
}

void AspectFitter::Describe(Fields& fields) {
    fields.Add("mode", &AspectFitter::mode);
    fields.Add("ratio", &AspectFitter::ratio);
}

void AspectFitter::Arrange(int axis) {
    const Entity* parent = GetEntity().Parent();
    const LayoutRect* outer = parent ? parent->GetComponent<LayoutRect>() : nullptr;
    LayoutRect& rect = GetRect();
    // Put this way round, the test also turns away NaN.
    if (!(ratio > 0)) {
        return;
    }
    if (mode == AspectMode::WidthLeads && axis == 1) {
        rect.SetSize(axis, rect.LocalRect().width / ratio);
    } else if (mode == AspectMode::HeightLeads && axis == 0) {
        rect.SetSize(axis, rect.LocalRect().height * ratio);
    } else if (mode >= AspectMode::FitInParent && outer) {
        const Rect& room = outer->LocalRect();
        // In a room of 400 by 200 with a ratio of 1.5, the candidate widths are 400 and 300.
        // Fitting takes 300 by 200, covering takes 400 by about 267.
        const auto [inside, around] = std::minmax({room.width, room.height * ratio});
        const float width = mode == AspectMode::FitInParent ? inside : around;
        rect.SetSize(axis, axis == 0 ? width : width / ratio);
    }
}

} // namespace Nimbus
