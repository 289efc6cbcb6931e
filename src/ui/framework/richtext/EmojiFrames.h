#pragma once

#include "platform/core/Color.h"

#include <optional>

namespace Nimbus {

class Geometry;
class InlineManager;
class InlineText;
class UnitMeshInfo;

/// The frame that animated sprites show, all in step, from the first time it is asked.
class EmojiClock {
public:
    /// -1 while there is no new frame to show.
    int Frame(float framesPerSecond);

private:
    std::optional<double> m_start;
    int m_last = -1;
};

/// Gives every animated sprite of the text the texture points of that frame; says whether there was one.
bool ShowFrame(const InlineManager& manager, InlineText& text, int frame);
/// Two triangles for each quad, when the mesh has a texture and as many texture points as corners.
void FillQuads(const UnitMeshInfo& data, Color color, Geometry& mesh);

} // namespace Nimbus
