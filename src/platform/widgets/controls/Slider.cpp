/*
 * Keeps a number between two bounds and mirrors it in the anchors or fill amount of its graphics.
 * A press or drag becomes a share of the track and then takes the same path as a change by code:
 * clamp, store, redraw if live, and notify if the stored number differs. A value set before the
 * slider is live is drawn when it is enabled.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Image.h"

namespace Nimbus {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("least", &Slider::least);
    fields.Add("most", &Slider::most);
    fields.Add("wholeNumbers", &Slider::wholeNumbers);
    fields.Add("vertical", &Slider::vertical);
    fields.Add("fill", &Slider::fill);
    fields.Add("handle", &Slider::handle);
    fields.Add("value", &Slider::Value, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    if (Assign(value)) {
        onChanged(m_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    Assign(value);
}

bool Slider::Assign(float value) {
    // NaN is replaced first, as it never equals itself and would count as a change each time.
    // Rounding comes before clamping, so the bounds win: with whole numbers and a most of 2.5, 2.7
    // rounds to 3 and ends at 2.5.
    value = std::isnan(value) ? least : Clamp(wholeNumbers ? std::round(value) : value, least, most);
    const bool changed = std::exchange(m_value, value) != value;
    if (IsLive()) {
        Show();
    }
    return changed;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable() || !event.pressHit.camera) {
        return;
    }
    // The handle's anchors are shares of its parent, so the pointer is measured against that same
    // rectangle.
    const Entity* rail = handle ? handle->GetEntity().Parent() : nullptr;
    const LayoutRect& track = rail ? LayoutRect::Of(rail->GetTransform()) : GetRect();
    if (const std::optional<Vector2> point = track.ScreenToLocal(event.position, *event.pressHit.camera)) {
        // The index `vertical` picks x when false and y when true.
        const Vector2 share = (*point - track.LocalRect().Min()) / track.LocalRect().Size();
        SetValue(Lerp(least, most, share[vertical]));
    }
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void Slider::Show() {
    const auto along = [&](float share, float across) {
        return vertical ? Vector2(across, share) : Vector2(share, across);
    };
    if (handle) {
        // Horizontally, a share of 0.25 puts the anchors at (0.25, 0) and (0.25, 1), a line across
        // the track.
        handle->SetAnchors(along(Share(), 0), along(Share(), 1));
    }
    Image* image = fill ? fill->GetEntity().GetComponent<Image>() : nullptr;
    if (image && image->Mode() == ImageMode::Filled) {
        image->SetFillAmount(Share());
    } else if (fill) {
        fill->SetAnchors(Vector2(0), along(Share(), 1));
    }
}

} // namespace Nimbus
