#pragma once

#include "framework/oper/Oper.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// Completes a frame after it runs.
class WaitSceneLoadOper final : public Oper {
public:
    void Execute() override;
    void End() override { m_waiting.Stop(); }
    std::string ToString() const override { return "WaitSceneLoadOper"; }

private:
    RoutineHandle m_waiting;
};

/// Completes once the scene of that id is current: at once when it is already, or when `switchComplete` names it.
/// Whoever queues it connects `switchComplete` to the scene's switch-complete signal.
class WaitSwitchCompleteOper final : public Oper {
public:
    explicit WaitSwitchCompleteOper(std::uint32_t sceneId) : m_Id(sceneId) {}

    void Execute() override;
    void switchComplete(std::uint32_t sceneId, const std::string& sceneName, int sceneType);
    std::string ToString() const override;

    std::uint32_t m_Id;
};

} // namespace Nimbus
