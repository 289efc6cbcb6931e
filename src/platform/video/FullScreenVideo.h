#pragma once

#include "platform/render/Drawable.h"
#include "platform/video/VideoPlayer.h"

namespace Nimbus {

/// While it plays it covers the screen, keeping its proportions; what does not fit is cut off.
class FullScreenVideo final : public VideoPlayer, public Overlay {
public:
    FullScreenVideo() : Overlay(static_cast<Component&>(*this)) {}

    void OnOverlay() override;
};

} // namespace Nimbus
