/*
 * Times effects, ends their entities and moves them along curves, all by the clock and frame steps
 * of Time. The stopwatch reads the clock only when asked, while the two components add up
 * Time::Delta in their frame callbacks. The curve component remembers what it last added to the
 * local pose and takes that out before it puts in the new amount.
 */
#include "platform/animation/EffectAddOns.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"

namespace Nimbus {

void EffectTimer::Start() {
    m_start = Time::Now();
}

void EffectTimer::Stop() {
    // Read before the start is cleared. A second Stop finds no start and keeps the reading.
    m_stoppedAt = Elapsed();
    m_start.reset();
}

float EffectTimer::Elapsed() const {
    return m_start ? static_cast<float>(Time::Now() - *m_start) : m_stoppedAt;
}

void AutoDestruct::Describe(Fields& fields) {
    fields.Add("lifeTime", &AutoDestruct::lifeTime);
}

void AutoDestruct::OnFrame() {
    m_age += Time::Delta();
    if (lifeTime > 0 && m_age + Time::Tolerance >= lifeTime) {
        GetEntity().Destroy();
    }
}

float CurveAnimation::Curve::Evaluate(float fraction) const {
    if (keys.empty()) {
        return 0;
    }
    Vector2 last = keys.front();
    for (const Vector2& key : keys) {
        if (fraction < key.x) {
            // Up to the first key, its value holds. With keys (0, 0) and (0.5, 2), a fraction of
            // 0.25 gives 1.
            return key.x > last.x ? Lerp(last.y, key.y, (fraction - last.x) / (key.x - last.x)) : key.y;
        }
        last = key;
    }
    return last.y;
}

void CurveAnimation::Describe(Fields& fields) {
    fields.Add("settings", &CurveAnimation::settings);
    fields.Add("timeScale", &CurveAnimation::timeScale);
}

void CurveAnimation::OnLateFrame() {
    m_time += Time::Delta() * timeScale;
    const double played = m_time - settings.delay;
    if (m_ended || played < 0) {
        return;
    }
    m_ended = played + Time::Tolerance >= settings.duration;
    // A duration of 0 has already ended here, so it is not divided by.
    const float fraction = m_ended ? 1 : static_cast<float>(played / settings.duration);
    const auto change = [&](Target target) {
        Vector3 total(0);
        for (const Curve& curve : settings.curves) {
            total += curve.target == target ? curve.amount * curve.Evaluate(fraction) : Vector3(0);
        }
        return std::pair(std::exchange(m_added[static_cast<int>(target)], total), total);
    };

    Transform& transform = GetTransform();
    const auto [oldMove, move] = change(Target::Position);
    transform.SetLocalPosition(transform.LocalPosition() - oldMove + move);
    const auto [oldTurn, turn] = change(Target::Rotation);
    // The old turn is the rightmost factor, so its inverse must come directly after it, before the
    // new turn.
    transform.SetLocalRotation(transform.LocalRotation() * Inverse(FromEuler(oldTurn)) * FromEuler(turn));
    const auto [oldGrowth, growth] = change(Target::Scale);
    transform.SetLocalScale(transform.LocalScale() - oldGrowth + growth);
    if (m_ended && settings.autoDestruct) {
        GetEntity().Destroy();
    }
}

} // namespace Nimbus
