#pragma once

#include "platform/core/Component.h"

#include <memory>

namespace Nimbus {

class Entity;
class LoadFacade;

/// Drives the client once the main scene is up: it hosts the routines, ticks every service in a fixed order each
/// frame and each fixed step, and lets the downloads and the log sending go at quit. Its entity survives level loads.
class LogicApp final : public Component {
public:
    /// The most actions of other threads that one frame runs.
    static constexpr int MaxGfxActionsPerFrame = 4096;

    /// Null before the main scene is up and after the engine has ended.
    static LogicApp* instance();

    /// Set by the boot when it makes the UI root.
    Ref<Entity> UIRoot;

    /// Whether a new application object boots the modules. Tests of the loop alone switch it off.
    static inline bool BootsModules = true;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnQuit() override;
    void OnDestroyed() override;

    std::shared_ptr<LoadFacade> m_loadFacade;
};

void RegisterAppComponents();

} // namespace Nimbus
