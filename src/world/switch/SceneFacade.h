#pragma once

#include "framework/mvc/NBFacade.h"
#include "platform/core/Component.h"

namespace Nimbus {

/// The scene module: it binds the switch, its end and the game clock to their commands. The boot starts it first.
class SceneFacade final : public NBFacade {
public:
    void Startup() override;
};

/// At the end of a switch: the scene row may fix the day part, which is then applied.
class SwithcSceneCompleteCommand final : public Command {
public:
    static constexpr float AfterSeconds = 2;

    void GetHandle(ValueSpan arguments) override;

    void SendToEnterFight() {}
    void CreateAnalogData() {}
    void EnterMainSceneComplete() {}
    /// For development: a dressed test NPC near the origin.
    static void BattleDisplayTest();
};

/// Bound to the engine scene's "interactive"; the scripts handle clicks.
class SceneInteractiveCommand final : public Command {
public:
    void GetHandle(ValueSpan /*arguments*/) override {}
    void onMouseDownHandler() {}
};

/// Bound to the engine scene's "trigger": notes what was triggered.
class SceneTriggerCommand final : public Command {
public:
    void GetHandle(ValueSpan arguments) override;
};

/// Components that levels may carry; they do nothing.
class SceneLoadManager final : public Component {};
class SceneLoaderManager final : public Component {};

/// Makes the world's components known to templates and scripts.
void RegisterWorldComponents();

} // namespace Nimbus
