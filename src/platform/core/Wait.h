#pragma once

#include "base/Shared.h"

#include <memory>

namespace Nimbus {

/// Where in the frame a waiting routine is looked at.
enum class ResumePoint { Frame, FixedStep, FrameEnd };

/// When a routine began to wait.
struct WaitStart {
    double scaled = 0;
    double real = 0;
};

/// Something a routine can `co_await`, by `shared_ptr`. It keeps nothing about who waits, so routines can share one.
/// Loads and requests derive from it. A routine never resumes at once: at `Frame` not before the next frame, and at
/// the other points not before their next turn.
class Wait : public Shared {
public:
    virtual bool IsOver(const WaitStart& start) const = 0;
    virtual ResumePoint Point() const { return ResumePoint::Frame; }
};

using WaitPtr = std::shared_ptr<Wait>;

WaitPtr NextFrame();
WaitPtr NextFixedStep();
/// After drawing, and before what was destroyed in the frame goes.
WaitPtr FrameEnd();
/// Scaled time.
WaitPtr Seconds(float seconds);
WaitPtr RealSeconds(float seconds);

} // namespace Nimbus
