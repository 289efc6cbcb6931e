#pragma once

#include "framework/oper/Oper.h"
#include "platform/core/Routine.h"

namespace Nimbus {

struct CfgSceneInfo;
class NBGameScene;

/// A step of the first queue of a switch whose work is a routine; ending stops it.
class RoutineStepOper : public Oper {
public:
    void Execute() override;
    void End() override { m_running.Stop(); }
    std::string ToString() const override { return "SwitchSceneOper"; }

protected:
    /// Ends with `Result`.
    virtual Routine Run(std::shared_ptr<RoutineStepOper> self) = 0;

private:
    RoutineHandle m_running;
};

/// The transition: the effect between the scenes and the wait for the loading picture.
class SwitchSceneMotionOper final : public RoutineStepOper {
public:
    static constexpr std::uint32_t TransitionEffect = 2000004;
    static constexpr int TransitionDepth = 300;
    static constexpr float TransitionSeconds = 0.3f;

    SwitchSceneMotionOper(const CfgSceneInfo* cfgScene, bool isReload) : m_cfgScene(cfgScene), m_isReload(isReload) {}

    const CfgSceneInfo* m_cfgScene;
    bool m_isReload;

private:
    Routine Run(std::shared_ptr<RoutineStepOper> self) override;
};

/// Leaves the old scene: its elements, its cached objects and its resources.
class SceneEnterStartOper final : public RoutineStepOper {
public:
    explicit SceneEnterStartOper(const CfgSceneInfo* cfgScene) : m_cfgScene(cfgScene) {}

    const CfgSceneInfo* m_cfgScene;

private:
    Routine Run(std::shared_ptr<RoutineStepOper> self) override;
};

/// Replaces the old level by an empty one. One that fails to load is logged, and the switch goes on.
class ClearSceneOper final : public RoutineStepOper {
public:
    std::string ToString() const override { return "SceneClearOper"; }

    std::string sceneName = "ClearScene";

private:
    Routine Run(std::shared_ptr<RoutineStepOper> self) override;
};

} // namespace Nimbus
