#pragma once

#include "platform/widgets/Widget.h"

namespace Nimbus {

/// Along one axis; what is negative is left open.
struct SizeWish {
    float least = -1;
    float preferred = -1;
    /// Its share of the room that is left over.
    float flexible = -1;
};

/// For components that know how large their entity should be. Axis 0 is x.
class LayoutSource {
public:
    virtual SizeWish Wish(int axis) = 0;

protected:
    virtual ~LayoutSource() = default;
};

/// The greatest of its live sources' wishes, unless a `LayoutElement` says otherwise. Nothing is left open.
SizeWish WishOf(const Entity& entity, int axis);

/// Overrides the wishes of its entity. It is for set-up: after a change, call `MarkDirty`.
class LayoutElement final : public Widget {
public:
    static void Describe(Fields& fields);
    static void MarkDirty();

    Vector2 least{-1};
    Vector2 preferred{-1};
    Vector2 flexible{-1};
    /// The parent's group leaves the entity alone.
    bool ignored = false;
};

/// Sizes its entity or places its children, whenever a size, a wish or the tree has changed.
class LayoutController : public Widget {
public:
    virtual void Arrange(int axis) = 0;
    virtual bool SizesItself() const { return true; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

enum class FitMode { Free, Least, Preferred };

class SizeFitter final : public LayoutController {
public:
    static void Describe(Fields& fields);
    void Arrange(int axis) override;

    FitMode horizontal = FitMode::Free;
    FitMode vertical = FitMode::Free;
};

enum class AspectMode { WidthLeads, HeightLeads, FitInParent, CoverParent };

class AspectFitter final : public LayoutController {
public:
    static void Describe(Fields& fields);
    void Arrange(int axis) override;

    AspectMode mode = AspectMode::WidthLeads;
    /// Width over height.
    float ratio = 1;
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left, or above.
constexpr float AlignmentShare(Alignment alignment, int axis) {
    const int index = static_cast<int>(alignment);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

} // namespace Nimbus
