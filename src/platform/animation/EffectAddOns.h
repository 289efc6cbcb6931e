#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

#include <optional>

namespace Nimbus {

/// A stopwatch on scaled time.
class EffectTimer {
public:
    void Start();
    /// The reading stays as it is.
    void Stop();
    float Elapsed() const;

private:
    std::optional<double> m_start;
    float m_stoppedAt = 0;
};

/// The base of components that give an effect its motion.
class EffectBehaviour : public Component {
public:
    static constexpr int NotAnimated = -1;
    static constexpr int Ended = 0;
    static constexpr int Running = 1;

    virtual int GetAnimationState() const { return NotAnimated; }
};

/// Destroys its entity once it has been enabled for its lifetime.
class AutoDestruct final : public EffectBehaviour {
public:
    static void Describe(Fields& fields);

    /// Seconds; 0 is for ever.
    float lifeTime = 0;

private:
    void OnFrame() override;

    double m_age = 0;
};

/// Moves, turns and scales its entity along curves. It adds to the local pose, so other motion goes on beneath it.
class CurveAnimation final : public EffectBehaviour {
public:
    enum class Target { Position, Rotation, Scale };

    struct Curve {
        Target target = Target::Position;
        /// What a curve value of 1 adds.
        Vector3 amount{0};
        /// Rising fractions of the duration in x, and values in y.
        std::vector<Vector2> keys;

        float Evaluate(float fraction) const;

        static void Describe(auto& fields) {
            fields.Add("target", &Curve::target);
            fields.Add("amount", &Curve::amount);
            fields.Add("keys", &Curve::keys);
        }
    };

    struct Settings {
        std::vector<Curve> curves;
        float delay = 0;
        float duration = 1;
        /// Whether the entity is destroyed at the end.
        bool autoDestruct = false;

        static void Describe(auto& fields) {
            fields.Add("curves", &Settings::curves);
            fields.Add("delay", &Settings::delay);
            fields.Add("duration", &Settings::duration);
            fields.Add("autoDestruct", &Settings::autoDestruct);
        }
    };

    static void Describe(Fields& fields);

    /// Assign it to play the same curves on another entity.
    Settings settings;
    float timeScale = 1;

    int GetAnimationState() const override { return m_ended ? Ended : Running; }

private:
    void OnLateFrame() override;

    double m_time = 0;
    bool m_ended = false;
    /// How much has been added so far, by target.
    std::array<Vector3, 3> m_added{};
};

} // namespace Nimbus
