/*
 * Exposes the framework's runtime services to Lua: coroutines, timers, delayed actions, the event
 * hub, the action queue, dates, observable attributes and input state. BindFramework runs the
 * whole registration and also calls three steps that FrameworkBindings.h declares beside it. Most
 * entries forward straight to a C++ member; lambdas step in where the script's arguments or
 * results need another shape. Values after a function pointer are defaults for its last
 * parameters.
 */
#include "bindings/framework/FrameworkBindings.h"

#include "framework/actions/ActionProcessor.h"
#include "framework/core/EventManager.h"
#include "framework/core/ExecuteActionManager.h"
#include "framework/core/HardWareManager.h"
#include "framework/core/NBAttrBase.h"
#include "framework/core/NBTimer.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/TimeHelpers.h"
#include "lua/Binder.h"

namespace Nimbus {

namespace {

void BindRoutineHelper(Lua::Binder& lua) {
    // StopCoroutine accepts a missing handle: value_or puts a default-constructed RoutineHandle in
    // its place, and Stop is called on that. Scripts can thus pass a variable that was never
    // assigned a routine.
    lua.Table("CoroutineHelper")
        .Static("StartCoroutine", &CoroutineHelper::StartCoroutine, false)
        .Static("StopCoroutine", [](std::optional<RoutineHandle> co) { co.value_or(RoutineHandle()).Stop(); })
        .Static("ForceStopPrivateCoroutine", &CoroutineHelper::ForceStopPrivateCoroutine)
        .Static("ForceStopMainCoroutine", &CoroutineHelper::ForceStopMainCoroutine)
        .Static("WaitForSeconds", &CoroutineHelper::WaitForSeconds)
        .Static("WaitForIEnumerator", &CoroutineHelper::WaitForIEnumerator)
        .Static("WaitForCompletion", &CoroutineHelper::WaitForCompletion);
}

void BindTimers(Lua::Binder& lua) {
    using Loop = NBTimerManage::LoopCallback;
    lua.Class<NBTimer, SignalSet>("NBTimer")
        .Constructor<int, int>()
        .Field("name", &NBTimer::name)
        .Property("IsRunning", &NBTimer::IsRunning)
        .Property("IsComplete", &NBTimer::IsComplete)
        .Property("onLoopEvent", &NBTimer::onLoopEvent)
        .Property("onCompleteEvent", &NBTimer::onCompleteEvent)
        .Method("Start", &NBTimer::Start)
        .Method("Stop", &NBTimer::Stop)
        .Method("Pause", &NBTimer::Pause)
        .Method("Resume", &NBTimer::Resume)
        .Method("Reset", &NBTimer::Reset)
        .Method("OnTick", &NBTimer::OnTick)
        .Method("ToString", &NBTimer::ToString);
    // CreateTimer has two forms. The first takes six parameters and has five defaults, so
    // CreateTimer(1000) means (1000, -1, nullptr, nullptr, false, ""). The second wants a callback
    // in second place, so CreateTimer(1000, f) fits it and not the first, where that place holds
    // an int. A new default must keep the two forms distinguishable.
    lua.Class<NBTimerManage>("NBTimerManage")
        .Constructor<>()
        .StaticProperty("renderTimer", &NBTimerManage::renderTimer)
        .Method("CreateTimer", Lua::Overload<int, int, Loop, Action, bool, std::string>(&NBTimerManage::CreateTimer),
                -1, nullptr, nullptr, false, "")
        .Method("CreateTimer", Lua::Overload<int, Loop, std::string>(&NBTimerManage::CreateTimer), "")
        .Method("Update", &NBTimerManage::Update)
        .Method("ClearTimers", &NBTimerManage::ClearTimers)
        .Method("ToString", &NBTimerManage::ToString);
    lua.Class<ExecuteActionManager>("ExecuteActionManager")
        .StaticProperty("instance", &ExecuteActionManager::instance)
        .Method("AddTargetTime", &ExecuteActionManager::AddTargetTime)
        .Method("AddSubTime", &ExecuteActionManager::AddSubTime)
        .Method("Update", &ExecuteActionManager::Update);
}

/// The global event hub and the graphics invoker, which scripts reach through the global context.
void BindQueues(Lua::Binder& lua) {
    // The hub is handed over as a Permanent wrapper around its address instead of a plain
    // reference like other singletons. SendEvent takes the event's arguments as one list, so a
    // script packs them into a single value before the call.
    lua.Class<EventManager>("EventManager")
        .StaticProperty("instance", [] { return Lua::Permanent<EventManager>{&EventManager::instance()}; })
        .Method("AddHandler", &EventManager::AddHandler)
        .Method("DelHandler", &EventManager::DelHandler)
        .Method("ClearHandler", &EventManager::ClearHandler)
        .Method("ClearAllHandler", &EventManager::ClearAllHandler)
        .Method("SendEvent", [](EventManager& events, EEvent event, const ValueList& arguments) {
            events.SendEvent(event, arguments);
        });
    lua.Class<AsyncActionProcessor>("AsyncActionProcessor")
        .Property("CurActionNum", [](AsyncActionProcessor& invoker) { return invoker.CurActionNum(); })
        .Method("QueueAction", [](AsyncActionProcessor& invoker, Action action) { invoker.QueueAction(action); })
        .Method("HandleActions", &AsyncActionProcessor::HandleActions);
}

void BindDates(Lua::Binder& lua) {
    using Date = Clock::LocalTime;
    // The registration is kept in a variable because the loop below goes on adding properties to
    // the same type.
    auto date = lua.Struct<Date>("DateTime");
    // These three metamethods cover all six comparisons, since Lua evaluates a ~= b as not (a ==
    // b), a > b as b < a, and a >= b as b <= a.
    date.Method("__eq", [](Date a, Date b) { return a == b; })
        .Method("__lt", [](Date a, Date b) { return a < b; })
        .Method("__le", [](Date a, Date b) { return a <= b; })
        .Method("ToString", &Clock::FormatTime, "yyyy-MM-dd HH:mm:ss");
    // Case matters in the patterns: MM is the month and mm the minute, so swapping them would
    // yield plausible but wrong numbers.
    constexpr std::pair<const char*, const char*> Parts[] = {{"Year", "yyyy"}, {"Month", "MM"},  {"Day", "dd"},
                                                             {"Hour", "HH"},   {"Minute", "mm"}, {"Second", "ss"}};
    for (const auto& part : Parts) {
        // Each part is read by formatting the date with a single pattern and parsing the text
        // back. For 7 March, Month formats to "03" and std::stoi gives 3; it parses in base ten,
        // so "08" is 8 and not a bad octal number. The pattern pointer is copied into the lambda,
        // because the Parts array is gone once this function returns, while the string literals it
        // points to live on. No setter is bound, so scripts cannot change a date in place.
        date.Property(part.first, [pattern = part.second](const Date& self) {
            return std::stoi(Clock::FormatTime(self, pattern));
        });
    }
    lua.Table("TimeHelper")
        .Static("GetTime", &TimeHelper::GetTime)
        .Static("GetTimeNow", &TimeHelper::GetTimeNow)
        .Static("GetTimeLast", &TimeHelper::GetTimeLast)
        .Static("GetClientTimeMs", &TimeHelper::GetClientTimeMs)
        .Static("Compare", &TimeHelper::Compare);
}

void BindAttributes(Lua::Binder& lua) {
    // A script function ignores the arguments that it does not name, so the widest form serves for all.
    using OfKey = NBAttrBase::KeySignal::Listener;
    using OfAll = NBAttrBase::AllSignal::Listener;
    // The presence of a key separates the listener forms: AddListener(5, f) takes the per-key
    // overload, and AddListener(f) the one for all keys. Get and Dispatch may be called with their
    // last argument left out, which then is nullptr.
    lua.Class<NBAttrBase, SignalSet>("NBAttrBase")
        .Constructor<>()
        .Method("Set", &NBAttrBase::Set)
        .Method("Get", &NBAttrBase::Get, nullptr)
        .Method("Has", &NBAttrBase::Has)
        .Method("Dispatch", &NBAttrBase::Dispatch, nullptr)
        .Method("AddListener", Lua::Overload<int, OfKey>(&NBAttrBase::AddListener))
        .Method("AddListener", Lua::Overload<OfAll>(&NBAttrBase::AddListener))
        .Method("RemoveListener", Lua::Overload<int, const OfKey&>(&NBAttrBase::RemoveListener))
        .Method("RemoveListener", Lua::Overload<const OfAll&>(&NBAttrBase::RemoveListener));
}

void BindInputHub(Lua::Binder& lua) {
    // Lock can be set but not read back, so a script that needs the current state asks
    // LockKeyBoard and LockMouse separately. The mouse values have getters alone.
    lua.Class<HardWareManager>("HardWareManager")
        .StaticProperty("instance", &HardWareManager::instance)
        .Property("LockKeyBoard", &HardWareManager::LockKeyBoard, &HardWareManager::SetLockKeyBoard)
        .Property("LockMouse", &HardWareManager::LockMouse, &HardWareManager::SetLockMouse)
        .WriteOnly("Lock", &HardWareManager::SetLock)
        .Property("MouseMoveX", &HardWareManager::MouseMoveX)
        .Property("MouseMoveY", &HardWareManager::MouseMoveY)
        .Property("MouseScroll", &HardWareManager::MouseScroll)
        .Method("GetKey", &HardWareManager::GetKey);
}

} // namespace

void BindFramework(Lua::Binder& lua) {
    // The three steps with external linkage run first, then the ones local to this unit.
    BindOperations(lua);
    BindFacades(lua);
    BindHelpers(lua);
    BindRoutineHelper(lua);
    BindTimers(lua);
    BindQueues(lua);
    BindDates(lua);
    BindAttributes(lua);
    BindInputHub(lua);
}

} // namespace Nimbus
