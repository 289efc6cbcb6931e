/*
 * Draws the playing video over the whole screen: black first, which shows alone until there is a
 * picture, then the picture, centred.
 */
#include "platform/video/FullScreenVideo.h"

#include "platform/core/Device.h"
#include "platform/render/Graphics.h"

#include <algorithm>

namespace Nimbus {

void FullScreenVideo::OnOverlay() {
    if (!IsPlaying()) {
        return;
    }
    const Vector2 screen(Device::Screen().width, Device::Screen().height);
    Graphics::DrawTexture(Rect::FromCorners({}, screen), nullptr, Colors::Black);
    if (Picture()) {
        Vector2 size(Picture()->Width(), Picture()->Height());
        // The larger ratio fills both sides: 640 by 480 on 1920 by 1080 takes 3, not 2.25, and
        // loses 180 rows above and below.
        size *= std::max(screen.x / size.x, screen.y / size.y);
        Graphics::DrawTexture(Rect::FromCorners((screen - size) * 0.5f, (screen + size) * 0.5f), Picture().get());
    }
}

} // namespace Nimbus
