/*
 * Makes the waits that a routine can await: one kind is over at its next turn in the frame, the
 * other once enough scaled or real time has passed since the routine began to wait.
 */
#include "platform/core/Wait.h"

#include "platform/core/Time.h"

namespace Nimbus {

namespace {

class PointWait final : public Wait {
public:
    explicit PointWait(ResumePoint point) : m_point(point) {}

    // The point alone does the waiting: by the time a routine is looked at there, its turn has
    // come.
    bool IsOver(const WaitStart&) const override { return true; }
    ResumePoint Point() const override { return m_point; }

private:
    ResumePoint m_point;
};

class TimeWait final : public Wait {
public:
    TimeWait(float seconds, bool scaled) : m_seconds(seconds), m_scaled(scaled) {}

    bool IsOver(const WaitStart& start) const override {
        const double passed = m_scaled ? Time::Now() - start.scaled : Time::Real() - start.real;
        // Negated rather than written as `>=`, so that a NaN length ends the wait instead of
        // holding it forever.
        return !(passed + Time::Tolerance < m_seconds);
    }

private:
    float m_seconds;
    bool m_scaled;
};

template <ResumePoint Point>
WaitPtr NextTurn() {
    static const WaitPtr wait = std::make_shared<PointWait>(Point);
    return wait;
}

} // namespace

WaitPtr NextFrame() {
    return NextTurn<ResumePoint::Frame>();
}

WaitPtr NextFixedStep() {
    return NextTurn<ResumePoint::FixedStep>();
}

WaitPtr FrameEnd() {
    return NextTurn<ResumePoint::FrameEnd>();
}

WaitPtr Seconds(float seconds) {
    return std::make_shared<TimeWait>(seconds, true);
}

WaitPtr RealSeconds(float seconds) {
    return std::make_shared<TimeWait>(seconds, false);
}

} // namespace Nimbus
