#include "ui/content/delays/Delay.h"

#include "framework/routines/CoroutineManager.h"
#include "net/transport/NetPacket.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Wait.h"

namespace Nimbus {

namespace {

/// The engine's delayed call of "ShowSelf", for an object that is inactive by then.
Routine ShowLater(Ref<Delay> delay, float seconds) {
    co_await Seconds(seconds);
    if (delay) {
        delay->ShowSelf();
    }
}

} // namespace

void Delay::Describe(Fields& fields) {
    fields.Add("DelayTime", &Delay::DelayTime);
    fields.Add("Count", &Delay::Count);
    fields.Add("TimeScale", &Delay::TimeScale);
    fields.Add("TimeBegin", &Delay::TimeBegin);
}

void Delay::OnStarted() {
    GetEntity().SetActive(false);
    if (!DelayDriver::Get().HasApplication()) {
        CoroutineManager::StartCoroutine(ShowLater(Ref<Delay>(this), DelayTime));
        return;
    }
    TimeBegin = static_cast<float>(Time::Now());
    DelayDisplayManager::instance().AddDelayItem(this);
}

void Delay::ShowSelf() {
    m_shown = true;
    GetEntity().SetActive(true);
}

bool Delay::UpdateTime() {
    const auto now = static_cast<float>(Time::Now());
    Count += (now - TimeBegin) * TimeScale;
    TimeBegin = now;
    if (Count < DelayTime) {
        return false;
    }
    ShowSelf();
    return true;
}

void DelayDisplayManager::AddDelayItem(Delay* delay) {
    if (delay) {
        m_delays.emplace_back(delay);
    }
}

void DelayDisplayManager::RemoveDelayItem(Delay* delay) {
    std::erase_if(m_delays, [delay](const Ref<Delay>& held) { return held.Get() == delay; });
}

void DelayDisplayManager::Update() {
    // Showing an object may start another delay, which lands at the end, beyond this pass.
    for (std::size_t i = m_delays.size(); i-- > 0;) {
        // A listener of a shown object may have removed entries.
        if (i >= m_delays.size()) {
            continue;
        }
        Delay* delay = m_delays[i].Get();
        if (!delay || delay->UpdateTime()) {
            // Showing may have taken entries off the list, so the index may no longer point at this one.
            RemoveDelayItem(delay);
        }
    }
}

bool DelayedDisplayByDelay::HasDelay(const Entity& go) {
    const Delay* delay = go.GetComponent<Delay>();
    return delay && delay->IsCounting();
}

Routine DelayToInvoke::DelayToInvokeDo(Action action, float seconds) {
    co_await Seconds(seconds);
    if (action) {
        action();
    }
}

Routine DelayToInvoke::DelayToInvokeDo1(PacketAction action, std::shared_ptr<NetPacket> packet, float seconds) {
    co_await Seconds(seconds);
    if (action) {
        action(packet);
    }
}

} // namespace Nimbus
