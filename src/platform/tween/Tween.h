#pragma once

#include "base/Delegate.h"
#include "platform/core/Object.h"
#include "platform/core/Wait.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace Nimbus {

enum class LoopType { Restart, BackAndForth, Incremental };

/// An animation over time, made by the functions of "Tweens.h". It plays from the next update on, whether or not
/// anyone keeps it, and is killed when it completes. A routine can `co_await` it, until it is killed.
class Tween : public Wait {
public:
    static constexpr int Endless = -1;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled);
    /// What `KillTweensOf` finds it by. The tween dies with its target.
    Tween& SetTarget(Ref<Object> target);
    const Ref<Object>& Target() const { return m_target; }

    /// Each replaces the callback set before. An exception in one is logged and goes no further.
    Tween& OnUpdate(Action callback);
    /// At the end of each loop.
    Tween& OnStep(Action callback);
    Tween& OnComplete(Action callback);
    /// However the tween ends; after a completion too.
    Tween& OnKill(Action callback);

    void Play() { m_paused = false; }
    void Pause() { m_paused = true; }
    /// Goes back to the values it started from, and plays. A killed tween stays dead.
    void Restart(bool includeDelay = true);
    /// With `complete`, a tween that has an end first jumps there.
    void Kill(bool complete = false);

    bool IsAlive() const { return !m_killed; }
    bool IsPlaying() const { return !m_killed && !m_paused; }
    bool IsComplete() const { return m_complete; }
    /// Of one loop.
    float Duration() const { return m_duration; }

    bool IsOver(const WaitStart&) const override { return m_killed; }

protected:
    explicit Tween(float duration);

    /// Reads the start values, once.
    virtual void Begin() = 0;
    /// `amount` is the eased progress of this loop; `laps` counts the finished loops of an incremental tween.
    virtual void Apply(float amount, float laps) = 0;
    /// Lets go of whatever was captured, which often holds the tween in turn.
    virtual void Release() = 0;

private:
    friend class Sequence;
    friend class TweenSystem;

    double TotalDuration() const;
    bool HasLostTarget() const { return m_target.Identity() && !m_target; }
    void Advance();
    /// Shows the state at that time after the delay, and calls back for what was passed on the way.
    void Seek(double time);
    void Show(double loop, float progress);
    void Call(const Action& callback) const;
    void Discard();

    Ref<Object> m_target;
    Action m_onUpdate;
    Action m_onStep;
    Action m_onComplete;
    Action m_onKill;
    float m_duration;
    float m_delay = 0;
    /// The delay included.
    double m_elapsed = 0;
    double m_loopsDone = 0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::Default;
    bool m_unscaled = false;
    bool m_paused = false;
    bool m_begun = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_nested = false;
};

using TweenPtr = std::shared_ptr<Tween>;

/// Tweens on one time line. It takes over those given to it; an endless one plays once.
class Sequence final : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    /// After everything so far.
    Sequence& Append(const TweenPtr& tween);
    /// Together with the last one appended.
    Sequence& Join(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);

private:
    struct Child {
        TweenPtr tween;
        double start;
    };

    Sequence() : Tween(0) {}

    void Begin() override {}
    void Apply(float amount, float laps) override;
    void Release() override;

    std::vector<Child> m_children;
    double m_joinTime = 0;
    double m_shownTime = 0;
};

/// Says how many there were.
int KillTweensOf(const Object& target, bool complete = false);

/// Hands a new tween to the engine.
void StartTween(TweenPtr tween);

} // namespace Nimbus
