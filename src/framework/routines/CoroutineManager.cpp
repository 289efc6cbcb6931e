/*
 * Runs routines on one of two host components and shares timed wait objects between them. Init
 * must supply the main host before anything starts, even on the private host, which is created on
 * demand. The callback helpers wrap a wait or a routine in a small coroutine and start it on the
 * main host.
 */
#include "framework/routines/CoroutineManager.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"

#include <cmath>
#include <map>

namespace Nimbus {

namespace {

constexpr float SameDuration = 0.00001f;

Ref<Component> g_main;
Ref<CoroutineBehaviour> g_private;
std::map<float, WaitPtr> g_waits;

// Both arguments are taken by value, so the coroutine's frame owns them while it is suspended.
Routine CallAfter(WaitPtr wait, Action callback) {
    co_await wait;
    callback();
}

Routine CallAfterRoutine(Routine routine, Action callback) {
    const RoutineHandle running = CoroutineManager::StartCoroutine(std::move(routine));
    co_await running;
    callback();
}

} // namespace

void CoroutineManager::Init(Ref<Component> main) {
    g_main = std::move(main);
}

RoutineHandle CoroutineManager::StartCoroutine(Routine routine, bool bDestroyWhenLoadLevel) {
    if (!g_main) {
        EngineLog::Warning("CoroutineManager can not use where not Init!");
        return {};
    }
    if (!bDestroyWhenLoadLevel) {
        return g_main->StartRoutine(std::move(routine));
    }
    if (!g_private) {
        g_private = Entity::Create("CoroutineManager").AddComponent<CoroutineBehaviour>();
    }
    return g_private->StartRoutine(std::move(routine));
}

void CoroutineManager::ForceStopPrivateCoroutine() {
    if (g_private) {
        g_private->StopAllRoutines();
    }
}

void CoroutineManager::ForceStopMainCoroutine() {
    if (g_main) {
        g_main->StopAllRoutines();
    }
}

std::string CoroutineManager::DumpCoroutines() {
    std::string text = "DumpCoroutines\n";
    int count = 0;
    for (const CoroutineInfo& info : routines) {
        // Entries whose object is gone are skipped and not counted, so the total can be below
        // DebugGetCoroutineCount.
        if (const auto target = info.obj.lock()) {
            text += Format(" {0}: {1}\n", target, info.desc);
            ++count;
        }
    }
    return text + Format("  count: {0}\n", count);
}

WaitPtr Yielders::GetWaitForSeconds(float seconds) {
    ++_internalCounter;
    // NaN compares false with each key and would break the map's ordering, so it never becomes
    // one.
    if (!Enabled || std::isnan(seconds)) {
        return Seconds(seconds);
    }
    // Takes the first stored key inside the tolerance: with 0.5 stored, a request for 0.500005
    // searches from 0.499995, finds 0.5 and reuses its wait. At 1000 the tolerance vanishes in
    // float rounding and only an equal key matches.
    const auto nearest = g_waits.lower_bound(seconds - SameDuration);
    if (nearest != g_waits.end() && nearest->first <= seconds + SameDuration) {
        return nearest->second;
    }
    return g_waits.emplace(seconds, Seconds(seconds)).first->second;
}

void Yielders::ClearWaitForSeconds() {
    g_waits.clear();
}

void CoroutineHelper::WaitForSeconds(float time, Action resumeFunc) {
    if (resumeFunc) {
        WaitForCompletion(time == 0 ? NextFrame() : Yielders::GetWaitForSeconds(time), std::move(resumeFunc));
    }
}

void CoroutineHelper::WaitForIEnumerator(Routine routine, Action resumeFunc) {
    if (resumeFunc) {
        StartCoroutine(CallAfterRoutine(std::move(routine), std::move(resumeFunc)));
    }
}

void CoroutineHelper::WaitForCompletion(WaitPtr wait, Action resumeFunc) {
    if (resumeFunc) {
        StartCoroutine(CallAfter(std::move(wait), std::move(resumeFunc)));
    }
}

} // namespace Nimbus
