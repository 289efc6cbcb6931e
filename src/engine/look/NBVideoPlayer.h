#pragma once

#include "base/Delegate.h"
#include "platform/render/Drawable.h"

namespace Nimbus {

/// Plays its video full screen once, when it is first active, and reports the start and, two frame ends after the
/// video has ended, the finish. A player destroyed in mid-play reports its finish then, so that no one waits for ever.
class NBVideoPlayer final : public Component, public Overlay {
public:
    static void Describe(Fields& fields);

    NBVideoPlayer() : Overlay(static_cast<Component&>(*this)) {}

    /// Started by the component itself.
    static Routine Play(Ref<NBVideoPlayer> self);

    /// A file, or an address as web requests take it.
    std::string videoName;
    Action onPlayStart;
    Action onPlayFinish;

private:
    void OnOverlay() override;
    void OnDestroyed() override;
    void ReportFinish();

    bool m_play = false;
    bool m_finished = false;
};

/// Registers the look's components and data assets.
void RegisterLookComponents();

} // namespace Nimbus
