#pragma once

#include "base/Port.h"
#include "engine/effects/NBU3dEffect.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace Nimbus {

class NetPacket;

/// Port: whether the application object is there to advance the delayed displays each fixed step. Unwired, it is
/// not, and each delay counts by a routine of its own.
class DelayDriver : public Port<DelayDriver> {
public:
    virtual bool HasApplication() { return false; }
};

/// Hides its object when it starts and shows it again once `DelayTime` seconds of game time, scaled by its own
/// `TimeScale`, have passed.
class Delay final : public Component {
public:
    static void Describe(Fields& fields);

    void SetTimeScale(float scale) { TimeScale = scale; }
    void ShowSelf();
    /// One count step: true once the object is shown.
    bool UpdateTime();
    /// Until it has shown its object.
    bool IsCounting() const { return !m_shown; }

    float DelayTime = 1;
    float Count = 0;
    float TimeScale = 1;
    float TimeBegin = 0;

private:
    void OnStarted() override;

    bool m_shown = false;
};

/// Advances every counting `Delay` from the application's fixed step. Main thread only.
class DelayDisplayManager final : public NBSingleton<DelayDisplayManager>, public Trackable {
public:
    void AddDelayItem(Delay* delay);
    void RemoveDelayItem(Delay* delay);
    /// Drops each delay that is destroyed or has shown its object, from the last one to the first.
    void Update();

    std::size_t Count() const { return m_delays.size(); }

private:
    std::vector<Ref<Delay>> m_delays;
};

/// Routines that call an action after some seconds of game time.
struct DelayToInvoke {
    using PacketAction = Delegate<void(std::shared_ptr<NetPacket>)>;

    static Routine DelayToInvokeDo(Action action, float seconds);
    static Routine DelayToInvokeDo1(PacketAction action, std::shared_ptr<NetPacket> packet, float seconds);
};

/// Tells the effects whether an object still waits for its `Delay` to show it.
class DelayedDisplayByDelay final : public DelayedDisplay {
public:
    bool HasDelay(const Entity& go) override;
};

} // namespace Nimbus
