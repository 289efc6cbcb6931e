/*
 * Places a sprite's quad, of the tag's own Size, around the midpoint of its placeholder run; a
 * negative position leaves it unchanged.
 */
#include "ui/framework/richtext/FillData.h"

namespace Nimbus {

void SpriteTagInfo::Fill(Vector3 start, Vector3 end) {
    if (m_positionIndex < 0) {
        return;
    }
    const Vector3 centre = (start + end) / 2.0f;
    // A Size of 20 by 20 around (50, 10) spans x 40 to 60 and y 0 to 20.
    const Vector3 half(Size / 2.0f, 0);
    m_pos = {centre + Vector3(-half.x, half.y, 0), centre + Vector3(half.x, half.y, 0),
             centre + Vector3(half.x, -half.y, 0), centre + Vector3(-half.x, -half.y, 0)};
}

} // namespace Nimbus
