#pragma once

/// Game time, in seconds. It moves only in `Engine::Step`. For the date, see "base/Clock.h".
namespace Nimbus::Time {

inline constexpr float DefaultFixedDelta = 0.033f;
/// Frame times are floats, so ten frames of 0.1 s must be allowed to fall a hair short of 1 s.
inline constexpr double Tolerance = 1e-5;

/// Scaled time at the start of this frame. This and `Real` may be read from any thread.
double Now();
double Real();
/// The length of this frame, or inside a fixed step the length of that.
float Delta();
float RealDelta();
int FrameCount();

/// It drives fixed steps, waits, tweens and animation. Throws outside 0 to 100.
float Scale();
void SetScale(float scale);
float FixedDelta();
void SetFixedDelta(float seconds);
/// What the host paces to; 0 or less means no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the engine itself.
void Reset();
void BeginFrame(float realSeconds);
/// Says whether a further fixed step is due in this frame.
bool BeginFixedStep();

} // namespace Nimbus::Time
