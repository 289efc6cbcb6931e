#pragma once

#include "base/Delegate.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Input.h"

#include <map>

namespace Nimbus {

/// Keys are registered, but never polled.
enum class EHWEventType {
    e_HW_KeyDown,
    e_HW_KeyUp,
    e_HW_MouseDown,
    e_HW_MouseUp,
    e_HW_MouseDrag,
    e_HW_DoubleTouch,
    e_HW_MouseDragOut,
    e_Count,
};

using EventHandle = Action;

/// Polls buttons, pointer and touches once a frame. Keys fire in ascending order, a key's handlers newest first.
class HardWareManager : public NBSingleton<HardWareManager>, public Trackable {
public:
    void RegEvent(EHWEventType kind, int key, EventHandle handler);
    void UnRegEvent(EHWEventType kind, int key, const EventHandle& handler);
    bool Breathe();
    /// As if button 1 had been released.
    void InitHardWareState() { Fire(EHWEventType::e_HW_MouseUp, 1); }

    /// Locks nest: each true needs its false.
    bool LockKeyBoard() const { return m_nLockKeyBoard > 0; }
    bool LockMouse() const { return m_nLockMouse > 0; }
    void SetLockKeyBoard(bool locked);
    void SetLockMouse(bool locked);
    void SetLock(bool locked);

    float MouseMoveX() const { return LockMouse() ? 0 : m_MouseMoveX; }
    float MouseMoveY() const { return LockMouse() ? 0 : m_MouseMoveY; }
    float MouseScroll() const { return 0; }
    bool GetKey(Key key) const { return !LockKeyBoard() && Input::IsHeld(key); }

    /// On a phone, "no touch" means that a drag has ended; beside a mouse it means nothing.
    bool isTouchDevice = false;

private:
    using Handlers = std::map<int, std::vector<EventHandle>>;

    Handlers& HandlersOf(EHWEventType kind) { return m_Events.at(static_cast<std::size_t>(kind)); }
    void FireAll(EHWEventType kind, bool (*condition)(int key) = nullptr);
    void Fire(EHWEventType kind, int key);

    std::array<Handlers, static_cast<std::size_t>(EHWEventType::e_Count)> m_Events;
    int m_nLockKeyBoard = 0;
    int m_nLockMouse = 0;
    bool isDoubleTouch = false;
    float m_MouseMoveX = 0;
    float m_MouseMoveY = 0;
};

} // namespace Nimbus
