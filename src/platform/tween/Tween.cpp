/*
 * Plays tweens and sequences. `TweenSystem` holds the running ones and advances each once per
 * update; `Advance` adds the frame's time and passes it to `Seek`, which works out the loop, shows
 * the state through `Apply` and then calls back. A sequence is itself a tween whose `Apply` seeks
 * its children, so a nested tween leaves the system's list and gets its time from its parent
 * alone. Callbacks can add, restart or kill tweens at nearly any point, so the code checks
 * `m_killed` again after them and pins what it still needs.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

class TweenSystem final : public System {
public:
    // Discards instead of killing, so no `OnKill` callback runs while the system goes away.
    ~TweenSystem() override {
        for (const TweenPtr& tween : tweens) {
            tween->Discard();
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) {
            return;
        }
        // One made by a callback waits for the next update.
        const std::size_t count = tweens.size();
        // By index, since a callback that starts a tween can reallocate the list. The reference
        // below is to the tween itself, which does not move.
        for (std::size_t i = 0; i < count; ++i) {
            Tween& tween = *tweens[i];
            if (!tween.m_nested && !Guarded([&] { tween.Advance(); })) {
                tween.Kill();
            }
        }
        // A nested tween lives on through the child list of its sequence.
        std::erase_if(tweens, [](const TweenPtr& tween) { return tween->m_killed || tween->m_nested; });
    }

    std::vector<TweenPtr> tweens;
};

Tween::Tween(float duration) : m_duration(duration > 0 ? duration : 0) {}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    m_loops = loops < 0 ? Endless : std::max(loops, 1);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    m_unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
    m_target = std::move(target);
    return *this;
}

Tween& Tween::OnUpdate(Action callback) {
    m_onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStep(Action callback) {
    m_onStep = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Action callback) {
    m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Action callback) {
    m_onKill = std::move(callback);
    return *this;
}

void Tween::Restart(bool includeDelay) {
    if (m_killed || HasLostTarget()) {
        return;
    }
    // `m_begun` stays set, so the start values read the first time are kept. Without the delay,
    // the clock starts where the delay ends.
    m_elapsed = includeDelay ? 0 : m_delay;
    m_loopsDone = 0;
    m_complete = false;
    m_paused = false;
    if (m_begun) {
        Show(0, 0);
    }
}

void Tween::Kill(bool complete) {
    // `onKill` or `Release` may drop the last reference from outside while this still runs.
    const TweenPtr pinned = SharedFrom(this);
    if (complete && !m_killed && !m_complete && m_loops != Endless && !HasLostTarget()) {
        Guarded([this] { Seek(TotalDuration()); });
    }
    // Marked before the callback, so that a `Kill` from inside it does nothing. `Call` would skip
    // a killed tween, hence `Guarded` directly.
    if (!std::exchange(m_killed, true)) {
        Guarded(m_onKill);
        Discard();
    }
}

double Tween::TotalDuration() const {
    return m_loops == Endless ? INFINITY : static_cast<double>(m_duration) * m_loops;
}

void Tween::Advance() {
    if (HasLostTarget()) {
        Kill();
    }
    if (!IsPlaying()) {
        return;
    }
    m_elapsed += m_unscaled ? Time::RealDelta() : Time::Delta();
    if (m_elapsed + Time::Tolerance >= m_delay) {
        Seek(std::max(m_elapsed - m_delay, 0.0));
    }
    // The completion callback may have restarted it.
    if (m_complete) {
        Kill();
    }
}

void Tween::Seek(double time) {
    if (!std::exchange(m_begun, true)) {
        Begin();
    }
    // With a duration of 0 this is true at once, which also keeps the divisions by the duration
    // from being reached. With duration 2 and 3 loops, time 5 is loop 2 at progress 0.5; time 6 is
    // the end, shown as loop 2 at progress 1, not as loop 3 at 0.
    const bool atEnd = m_duration == 0 || time + Time::Tolerance >= TotalDuration();
    const double loopsDone = atEnd ? std::max(m_loops, 1) : std::floor(time / m_duration);
    // Negative when a sequence goes back; then no step is called.
    const double passed = loopsDone - std::exchange(m_loopsDone, loopsDone);
    const bool wasComplete = std::exchange(m_complete, atEnd);

    // A loop that ended between two updates is still shown to its end, for the sake of a sequence's last children.
    if (passed > 0 && !atEnd && dynamic_cast<Sequence*>(this)) {
        Show(loopsDone - 1, 1);
    }
    Show(atEnd ? loopsDone - 1 : loopsDone, atEnd ? 1 : static_cast<float>(time / m_duration - loopsDone));
    Call(m_onUpdate);
    // Bounded, since a tiny duration can pass millions of loops in one frame.
    constexpr double MaxStepsAtOnce = 1000;
    for (int step = 0; step < std::min(passed, MaxStepsAtOnce); ++step) {
        Call(m_onStep);
    }
    if (m_complete && !wasComplete) {
        Call(m_onComplete);
    }
}

void Tween::Show(double loop, float progress) {
    // Odd loops run backwards. Progress is turned round before easing, so the way back retraces
    // the same curve.
    const bool backwards = m_loopType == LoopType::BackAndForth && std::fmod(loop, 2) == 1;
    const float laps = m_loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    if (!m_killed) {
        Apply(ApplyEase(m_ease, backwards ? 1 - progress : progress), laps);
    }
}

void Tween::Call(const Action& callback) const {
    if (!m_killed) {
        Guarded(callback);
    }
}

void Tween::Discard() {
    m_killed = true;
    for (Action* callback : {&m_onUpdate, &m_onStep, &m_onComplete, &m_onKill}) {
        *callback = nullptr;
    }
    Release();
}

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    sequence->SetEase(Ease::Linear);
    StartTween(sequence);
    return sequence;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Append a tween of 2 seconds, then join one of 3 seconds with a delay of 1: it starts at 1
    // and ends at 4, and the next one appended starts at 4.
    m_joinTime = m_duration;
    return Join(tween);
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->m_nested || tween->m_begun || m_begun || m_nested) {
        throw std::logic_error("a sequence takes tweens that are free, and only until it or they have started");
    }
    tween->m_nested = true;
    // An endless child would make the sequence's duration infinite.
    tween->m_loops = std::max(tween->m_loops, 1);
    const double start = m_joinTime + tween->m_delay;
    m_children.push_back({tween, start});
    m_duration = std::max(m_duration, static_cast<float>(start + tween->TotalDuration()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    m_joinTime = m_duration;
    m_duration += seconds > 0 ? seconds : 0;
    return *this;
}

void Sequence::Apply(float amount, float) {
    // At the end the time is infinite, so that rounding in the float duration cannot leave a last
    // child short of its end.
    const double time = amount >= 1 ? INFINITY : static_cast<double>(amount) * m_duration;
    const bool backwards = time < std::exchange(m_shownTime, time);
    // Going back, later children are undone first. A callback may kill the sequence, which empties the list.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        // A copy, which keeps the child alive if its callback empties the list.
        const auto [tween, start] = m_children[backwards ? m_children.size() - 1 - i : i];
        const bool reached = time + Time::Tolerance >= start;
        // Going forward, finished children are left alone; going back, those that never began have
        // nothing to undo. A child whose start now lies ahead is due but not reached, and
        // `Restart` puts its start values back.
        const bool due = backwards ? tween->m_begun : reached && !tween->m_complete;
        if (tween->HasLostTarget()) {
            tween->Kill();
        } else if (due && reached && !tween->m_killed) {
            tween->Seek(std::max(time - start, 0.0));
        } else if (due) {
            tween->Restart();
        }
    }
}

void Sequence::Release() {
    // Emptied before the children are discarded, so the loop in `Apply` ends at its next check.
    for (const Child& child : std::exchange(m_children, {})) {
        child.tween->Discard();
    }
}

int KillTweensOf(const Object& target, bool complete) {
    int count = 0;
    // Over a copy, since the callbacks of `Kill` may start tweens and so change the list.
    for (const TweenPtr& tween : std::vector(Engine::Get<TweenSystem>().tweens)) {
        if (tween->IsAlive() && tween->Target().Get() == &target) {
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

void StartTween(TweenPtr tween) {
    Engine::Get<TweenSystem>().tweens.push_back(std::move(tween));
}

} // namespace Nimbus
