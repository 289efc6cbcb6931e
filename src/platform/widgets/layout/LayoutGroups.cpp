/*
 * Places child rectangles in a line or a grid, one axis per call. Both kinds gather the same
 * members, work out sizes and starts measured from the left or top edge, and hand each result to
 * Put. Wish reports what the members need together with gaps and padding, so a group inside
 * another group is measured like any other member. LineGroup's Arrange starts from its own Wish,
 * and GridGroup uses Shape and Span for both.
 */
#include "platform/widgets/layout/LayoutGroups.h"

#include "platform/core/Fields.h"

namespace Nimbus {

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("alignment", &LayoutGroup::alignment);
}

std::vector<LayoutRect*> LayoutGroup::Members() const {
    std::vector<LayoutRect*> members;
    for (const Entity* child : GetEntity().Children()) {
        LayoutRect* rect = child->IsActive() ? child->GetComponent<LayoutRect>() : nullptr;
        const LayoutElement* element = rect ? child->GetComponent<LayoutElement>() : nullptr;
        // An element that is not live cannot exclude its entity.
        if (rect && !(element && element->IsLive() && element->ignored)) {
            members.push_back(rect);
        }
    }
    return members;
}

// With a room of 300, a length of 100 and centered alignment, the start is the padding plus 100. A
// length greater than the room makes the difference negative, so centered content sticks out
// equally on both sides.
float LayoutGroup::AlignedStart(int axis, float length) const {
    return padding[axis] + (Room(axis) - length) * AlignmentShare(alignment, axis);
}

void LayoutGroup::Put(LayoutRect& member, int axis, float start, float size) {
    const Vector2 topLeft(0, 1);
    member.SetAnchors(topLeft, topLeft);
    member.SetSize(axis, size);
    Vector2 position = member.AnchoredPosition();
    // The position is that of the pivot, and y grows upward while `start` grows downward. With a
    // start of 10, a size of 40 and a pivot of 0.5, x becomes 30 and y becomes -30. The other axis
    // keeps its value, as it has a call of its own.
    position[axis] = axis == 0 ? start + size * member.Pivot().x : -start - size * (1 - member.Pivot().y);
    member.SetAnchoredPosition(position);
}

void LineGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("spacing", &LineGroup::spacing);
    fields.Add("setsWidths", &LineGroup::setsWidths);
    fields.Add("setsHeights", &LineGroup::setsHeights);
    fields.Add("expandsWidths", &LineGroup::expandsWidths);
    fields.Add("expandsHeights", &LineGroup::expandsHeights);
}

SizeWish LineGroup::MemberWish(const LayoutRect& member, int axis) const {
    const float own = member.LocalRect().Size()[axis];
    // A member that keeps its own size can neither shrink nor grow, so its present size is both
    // its least and its preferred one.
    SizeWish wish = SetsSizes(axis) ? WishOf(member.GetEntity(), axis) : SizeWish{own, own, 0};
    if (axis == 0 ? expandsWidths : expandsHeights) {
        wish.flexible = std::max(wish.flexible, 1.0f);
    }
    return wish;
}

SizeWish LineGroup::Wish(int axis) {
    // Along the line the wishes add up; across it the largest member decides.
    const auto combine = [&](float a, float b) { return axis == m_axis ? a + b : std::max(a, b); };
    const std::vector<LayoutRect*> members = Members();
    SizeWish total{0, 0, 0};
    for (const LayoutRect* member : members) {
        const SizeWish own = MemberWish(*member, axis);
        total = {combine(total.least, own.least), combine(total.preferred, own.preferred),
                 combine(total.flexible, own.flexible)};
    }
    // Three members with a spacing of 10 have 20 in gaps. Without the check for none, the unsigned
    // `size() - 1` would wrap to a huge number.
    const float gaps = axis == m_axis && !members.empty() ? spacing * static_cast<float>(members.size() - 1) : 0;
    return {total.least + gaps + Padding(axis), total.preferred + gaps + Padding(axis), total.flexible};
}

void LineGroup::Arrange(int axis) {
    const SizeWish total = Wish(axis);
    const float size = GetRect().LocalRect().Size()[axis];
    // First all grow from their least to their preferred size, and then the flexible ones share what is left.
    const float growth =
        total.preferred > total.least ? Clamp01((size - total.least) / (total.preferred - total.least)) : 0;
    const float spare = std::max(size - total.preferred, 0.0f);
    // Alignment matters only if room is left that no flexible member takes up. The total includes
    // the padding, which AlignedStart adds itself.
    float start =
        total.flexible > 0 || spare == 0 ? padding[axis] : AlignedStart(axis, total.preferred - Padding(axis));

    for (LayoutRect* member : Members()) {
        const SizeWish wish = MemberWish(*member, axis);
        // This is the slot across the line: as large as the room, but within the member's wish
        // unless it is flexible. WishOf never returns a preferred size below the least, so the
        // bounds are in order.
        float slot = Clamp(Room(axis), wish.least, wish.flexible > 0 ? Unlimited : wish.preferred);
        if (axis == m_axis) {
            // With a spare 90 and flexible shares of 1 and 2, the members get 30 and 60 on top of
            // their preferred sizes.
            slot = std::lerp(wish.least, wish.preferred, growth) +
                   (total.flexible > 0 ? spare * wish.flexible / total.flexible : 0);
        } else {
            start = AlignedStart(axis, slot);
        }
        // A member whose size is not set may get a slot larger than itself, and is then aligned
        // within it.
        const float length = SetsSizes(axis) ? slot : wish.preferred;
        Put(*member, axis, start + (slot - length) * AlignmentShare(alignment, axis), length);
        start += slot + spacing;
    }
}

void GridGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("cellSize", &GridGroup::cellSize);
    fields.Add("spacing", &GridGroup::spacing);
    fields.Add("fillsColumnsFirst", &GridGroup::fillsColumnsFirst);
    fields.Add("constraint", &GridGroup::constraint);
    fields.Add("constraintCount", &GridGroup::constraintCount);
}

glm::ivec2 GridGroup::Shape(int count) const {
    // `bound` is the axis whose number of cells is settled first, 0 for columns and 1 for rows.
    // The other one follows from the count.
    int bound = constraint == GridConstraint::Rows ? 1 : 0;
    int cells = constraintCount;
    if (constraint == GridConstraint::AsManyAsFit) {
        constexpr float Slack = 0.001f;
        bound = fillsColumnsFirst ? 1 : 0;
        // One spacing is added because n cells have only n - 1 gaps. A room of 320 with cells of
        // 100 and a spacing of 10 gives 330 / 110, and the slack keeps rounding from turning that
        // 3 into 2.
        const float fitting = (Room(bound) + spacing[bound] + Slack) / (cellSize[bound] + spacing[bound]);
        // Limiting to the count before the cast keeps a huge or infinite quotient out of the int.
        cells = fitting >= 1 ? static_cast<int>(std::min(fitting, static_cast<float>(count))) : 1;
    }
    glm::ivec2 shape;
    shape[bound] = Clamp(cells, 1, std::max(count, 1));
    // This rounds up: 7 members in 3 columns need 3 rows. No members give 0 here, while the bound
    // axis stays at 1.
    shape[1 - bound] = (count + shape[bound] - 1) / shape[bound];
    return shape;
}

float GridGroup::Span(int axis, int cells) const {
    // The last cell has no gap after it, so 3 cells of 100 with a spacing of 10 span 320. For no
    // cells the maximum keeps the result from going negative.
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0f);
}

SizeWish GridGroup::Wish(int axis) {
    const float size = Padding(axis) + Span(axis, Shape(static_cast<int>(Members().size()))[axis]);
    return {size, size};
}

void GridGroup::Arrange(int axis) {
    const std::vector<LayoutRect*> members = Members();
    const glm::ivec2 shape = Shape(static_cast<int>(members.size()));
    const int first = fillsColumnsFirst ? 1 : 0;
    const float start = AlignedStart(axis, Span(axis, shape[axis]));
    for (int i = 0; i < std::ssize(members); ++i) {
        // With 3 columns filled row by row, member 4 goes to column 1 and row 1. The divisor is 0
        // only when there are no members, and then the loop does not run.
        const int cell = axis == first ? i % shape[first] : i / shape[first];
        Put(*members[i], axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

} // namespace Nimbus
