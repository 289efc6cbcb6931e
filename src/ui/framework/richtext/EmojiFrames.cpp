/*
 * Turns elapsed time into a frame number, gives a text's animated sprites the texture points of
 * that frame, and copies finished quads into a render mesh. A renderer asks the clock first and
 * calls ShowFrame only when the answer is not -1; the changed points reach the screen once they
 * are copied into its mesh data and through FillQuads.
 */
#include "ui/framework/richtext/EmojiFrames.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"
#include "platform/render/Geometry.h"
#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/InlineText.h"

#include <cmath>
#include <limits>

namespace Nimbus {

int EmojiClock::Frame(float framesPerSecond) {
    const double now = Time::Now();
    if (!m_start) {
        m_start = now;
        return -1;
    }
    // At 5 frames a second, 0.1 s gives 0.5, which rounds away from zero to frame 1; frame 2
    // follows at 0.3 s.
    const double frames = std::round((now - *m_start) * framesPerSecond);
    // A speed that is no number or too fast to count shows no new frame.
    if (!(frames > 0 && frames < std::numeric_limits<int>::max())) {
        return -1;
    }
    const int frame = static_cast<int>(frames);
    if (frame == m_last) {
        return -1;
    }
    m_last = frame;
    return frame;
}

bool ShowFrame(const InlineManager& manager, InlineText& text, int frame) {
    bool animated = false;
    for (SpriteTagInfo& tag : text.PopEmojiData()) {
        std::shared_ptr<SpriteAsset> atlas;
        const std::shared_ptr<SpriteInfoGroup> group =
            tag.ignore() ? nullptr : manager.FindSpriteGroup(tag.Tag(), atlas);
        if (group && group->spritegroups.size() > 1) {
            // Groups of different length share one count: frame 7 shows sprite 1 of a group of
            // three.
            tag.uv() = group->spritegroups[static_cast<std::size_t>(frame) % group->spritegroups.size()].uv;
            animated = true;
        }
    }
    return animated;
}

void FillQuads(const UnitMeshInfo& data, Color color, Geometry& mesh) {
    if (!data.getTexture()) {
        return;
    }
    if (data.VertCnt() != data.UVCnt()) {
        EngineLog::Error("data error");
        return;
    }
    // Corners left over after the last full four are dropped: 6 give one quad.
    for (int k = 0; k + 3 < data.VertCnt(); k += 4) {
        const auto corner = [&](int i) { return Vertex{data.GetVert(k + i), color, data.GetUV(k + i)}; };
        mesh.AddQuad(corner(0), corner(1), corner(2), corner(3));
    }
}

} // namespace Nimbus
