/*
 * Turns polled mouse and touch state into calls to handlers registered by event kind and key.
 * `Breathe` decides which kinds apply, `FireAll` picks the keys of a kind and `Fire` calls the
 * handlers of one key. Handlers may register and unregister while they run, so neither method
 * keeps an iterator into the map across a call.
 */
#include "framework/core/HardWareManager.h"

#include "framework/log/front/LogSystem.h"

#include <algorithm>

namespace Nimbus {

using enum EHWEventType;

namespace {

void CountLock(int& counter, bool locked) {
    // Stops at 0, so a surplus unlock does not cancel a later lock: false, then true gives 0, then
    // 1.
    counter = std::max(counter + (locked ? 1 : -1), 0);
}

} // namespace

void HardWareManager::RegEvent(EHWEventType kind, int key, EventHandle handler) {
    HandlersOf(kind)[key].push_back(std::move(handler));
}

void HardWareManager::UnRegEvent(EHWEventType kind, int key, const EventHandle& handler) {
    Handlers& all = HandlersOf(kind);
    const auto list = all.find(key);
    if (list == all.end()) {
        return;
    }
    if (const auto found = std::ranges::find(list->second, handler); found != list->second.end()) {
        list->second.erase(found);
    }
    // A key stays in the map only while it has handlers.
    if (list->second.empty()) {
        all.erase(list);
    }
}

bool HardWareManager::Breathe() {
    if (LockMouse()) {
        return true;
    }
    const auto touches =
        std::ranges::count_if(Input::Touches(), [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
    // Set by two touches and held until none is left: counts of 2, 1, 0 give true, true, false.
    // The finger that stays down thus causes no drag or click.
    isDoubleTouch = touches >= 2 || (isDoubleTouch && touches > 0);
    if (touches >= 2) {
        FireAll(e_HW_DoubleTouch);
    }
    if (isDoubleTouch) {
        return true;
    }
    if (isTouchDevice && touches == 0) {
        FireAll(e_HW_MouseDragOut);
    }
    m_MouseMoveX = Input::AxisValue("Mouse X");
    m_MouseMoveY = Input::AxisValue("Mouse Y");
    if (m_MouseMoveX != 0 || m_MouseMoveY != 0) {
        FireAll(e_HW_MouseDrag, Input::IsButtonHeld);
    }
    FireAll(e_HW_MouseDown, Input::ButtonWentDown);
    FireAll(e_HW_MouseUp, Input::ButtonWentUp);
    return true;
}

void HardWareManager::SetLockKeyBoard(bool locked) {
    CountLock(m_nLockKeyBoard, locked);
}

void HardWareManager::SetLockMouse(bool locked) {
    CountLock(m_nLockMouse, locked);
}

void HardWareManager::SetLock(bool locked) {
    SetLockKeyBoard(locked);
    SetLockMouse(locked);
}

void HardWareManager::FireAll(EHWEventType kind, bool (*condition)(int key)) {
    // Handlers may remove keys, so the next one is looked up afresh.
    const Handlers& all = HandlersOf(kind);
    for (auto next = all.begin(); next != all.end();) {
        const int key = next->first;
        if (!condition || condition(key)) {
            Fire(kind, key);
        }
        next = all.upper_bound(key);
    }
}

void HardWareManager::Fire(EHWEventType kind, int key) {
    const Handlers& all = HandlersOf(kind);
    if (!all.contains(key)) {
        return;
    }
    // A copy, since a handler may change the list or remove the key. The check in the loop skips
    // those that an earlier handler has unregistered; new ones wait for the next firing.
    const std::vector<EventHandle> registered = all.at(key);
    for (auto handler = registered.rbegin(); handler != registered.rend(); ++handler) {
        if (!all.contains(key) || std::ranges::count(all.at(key), *handler) == 0) {
            continue;
        }
        if (*handler) {
            (*handler)();
        } else {
            UnRegEvent(kind, key, *handler);
            LogSystem::Error("[WARN] HardWareGate, 注册的事件变空了");
        }
    }
}

} // namespace Nimbus
