#pragma once

#include "base/Delegate.h"
#include "base/Vector.h"
#include "framework/oper/Oper.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>

namespace Nimbus {

class Entity;
class NBU3dEffect;
class NBVideoPlayer;

/// Shows a video effect, waits for its video to end, destroys the effect and reports. Callers always hear of the
/// start before the finish, also when the effect gets no instance or carries no player. Main thread only.
class VideoOper final : public Oper {
public:
    explicit VideoOper(std::uint32_t effectId) : m_effectId(effectId) {}

    void Execute() override;

    std::uint32_t m_effectId;
    Vector3 pos{0};
    /// Euler angles.
    Vector3 dir{0};
    bool isDontDestroyOnLoad = true;
    Action onStartPlay;
    Action onFinshPlay;

    std::shared_ptr<NBU3dEffect> m_eff;
    Ref<NBVideoPlayer> m_tpp;

private:
    void GoOn(Entity* instance);
    void StartPlay();
    void Finish();
    void End() override;

    /// From `Execute` until the operation ends in any way; a late answer of the effect or the player finds it false.
    bool m_running = false;
};

} // namespace Nimbus
