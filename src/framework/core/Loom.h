#pragma once

#include "base/Delegate.h"
#include "platform/core/Component.h"

#include <atomic>

namespace Nimbus {

/// Runs on the main thread what any thread posts. Start-up calls `Initialize`; what is posted before then waits.
class Loom final : public Component {
public:
    /// Makes the one instance, kept across level loads. On other threads it does nothing.
    static void Initialize();
    /// Main thread only.
    static Loom* Current();

    /// In the next frame, or in the first one after `time` seconds of game time. An error ends only its own action.
    static void QueueOnMainThread(Action action, float time = 0);
    /// On the engine's pool. It blocks while `maxThreads` items are under way.
    static void RunAsync(Action a);

    static inline std::atomic<int> maxThreads = 8;
    static inline std::atomic<int> numThreads = 0;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
};

} // namespace Nimbus
