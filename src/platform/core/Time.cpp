/*
 * Keeps the game clock. `BeginFrame` advances real and scaled time and credits the scaled part to
 * fixed steps; `BeginFixedStep` is then to be called until it returns false, each true paying for
 * one step. That final false also turns `Delta` back to the length of the frame.
 */
#include "platform/core/Time.h"

#include "base/Format.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Nimbus::Time {

namespace {

constexpr float MaxScale = 100;
constexpr float MinFixedDelta = 0.001f;
/// A longer stall is not caught up with, or slow fixed steps would make each frame longer than the last.
constexpr float MaxCatchUp = 1;

struct State {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedDelta = DefaultFixedDelta;
    double owedToFixedSteps = 0;
    int frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

State g_state;
std::atomic<double> g_now = 0;
std::atomic<double> g_real = 0;

} // namespace

double Now() {
    return g_now;
}

double Real() {
    return g_real;
}

float Delta() {
    return g_state.inFixedStep ? g_state.fixedDelta : g_state.delta;
}

float RealDelta() {
    return g_state.realDelta;
}

int FrameCount() {
    return g_state.frameCount;
}

float Scale() {
    return g_state.scale;
}

void SetScale(float scale) {
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= MaxScale)) {
        throw std::invalid_argument(Format("time scale {0} is not from 0 to {1}", scale, MaxScale));
    }
    g_state.scale = scale;
}

float FixedDelta() {
    return g_state.fixedDelta;
}

void SetFixedDelta(float seconds) {
    if (!(seconds >= MinFixedDelta)) {
        throw std::invalid_argument(Format("a fixed step of {0} s is too short", seconds));
    }
    g_state.fixedDelta = seconds;
}

int TargetFrameRate() {
    return g_state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    g_state.targetFrameRate = framesPerSecond;
}

void Reset() {
    g_state = {};
    g_now = 0;
    g_real = 0;
}

void BeginFrame(float realSeconds) {
    ++g_state.frameCount;
    g_state.realDelta = realSeconds;
    g_state.delta = realSeconds * g_state.scale;
    // Capped before scaling: at scale 2, a stall of 3 s credits 2 s, while the clocks below still
    // advance in full.
    g_state.owedToFixedSteps += std::min(realSeconds, MaxCatchUp) * g_state.scale;
    // Loading and storing are two separate atomic operations, so only one thread may advance the
    // clocks.
    g_real = g_real + realSeconds;
    g_now = g_now + g_state.delta;
}

bool BeginFixedStep() {
    // With 0.1 s owed and steps of 0.033 s, three steps are due and about 0.001 s stays for the
    // next frame. The tolerance may leave the debt slightly below zero, which later frames make
    // up.
    g_state.inFixedStep = g_state.owedToFixedSteps + Tolerance >= g_state.fixedDelta;
    if (g_state.inFixedStep) {
        g_state.owedToFixedSteps -= g_state.fixedDelta;
    }
    return g_state.inFixedStep;
}

} // namespace Nimbus::Time
