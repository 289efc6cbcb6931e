/*
 * Passes work between threads. Posted actions collect under `g_mutex`, and `OnFrame` takes them
 * out and runs them on the main thread, immediate ones before delayed ones. They run after the
 * lock is released, so an action may itself post. In the other direction `RunAsync` hands work to
 * the pool, and `ThreadSlot` limits how much is under way.
 */
#include "framework/core/Loom.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/ThreadPool.h"
#include "platform/core/Time.h"

#include <mutex>
#include <thread>

namespace Nimbus {

namespace {

struct DelayedQueueItem {
    double time;
    Action action;
};

std::mutex g_mutex;
std::vector<Action> g_actions;
std::vector<DelayedQueueItem> g_delayed;
Ref<Loom> g_current;

std::vector<Action> TakePosted() {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_actions, {});
}

// Due actions come out in the order they were queued, not by due time.
std::vector<Action> TakeDueBy(double time) {
    const std::lock_guard lock(g_mutex);
    std::vector<Action> due;
    std::erase_if(g_delayed, [&](const DelayedQueueItem& item) {
        if (item.time > time) {
            return false;
        }
        due.push_back(item.action);
        return true;
    });
    return due;
}

void RunAll(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        Guarded(action);
    }
}

/// One of the `maxThreads` places. It is given back when the work item goes, whether or not that ever ran.
struct ThreadSlot {
    ThreadSlot() {
        int running = Loom::numThreads;
        // One place is granted even if `maxThreads` is 0, or callers would wait forever. The
        // exchange succeeds only if the count is still the one read, so two threads cannot both
        // take the last place.
        while (running >= std::max(Loom::maxThreads.load(), 1) ||
               !Loom::numThreads.compare_exchange_strong(running, running + 1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            running = Loom::numThreads;
        }
    }
    ThreadSlot(const ThreadSlot&) = delete;
    ThreadSlot& operator=(const ThreadSlot&) = delete;
    ~ThreadSlot() { --Loom::numThreads; }
};

} // namespace

void Loom::Initialize() {
    // The thread test comes first, so that other threads do not read `g_current`, which no lock
    // guards.
    if (Engine::IsMainThread() && !g_current) {
        Entity::Create("Loom").AddComponent<Loom>();
    }
}

Loom* Loom::Current() {
    Initialize();
    return g_current.Get();
}

void Loom::QueueOnMainThread(Action action, float time) {
    Initialize();
    const std::lock_guard lock(g_mutex);
    if (time == 0) {
        g_actions.push_back(std::move(action));
    } else {
        g_delayed.push_back({Time::Now() + time, std::move(action)});
    }
}

void Loom::RunAsync(Action a) {
    Initialize();
    // The slot is taken on the calling thread, before the work is queued. Copies of the work item
    // share it.
    ThreadPool::Queue([action = std::move(a), slot = std::make_shared<ThreadSlot>()] { action(); });
}

void Loom::OnCreated() {
    g_current = this;
    GetEntity().KeepAcrossLevels();
}

void Loom::OnDestroyed() {
    // An instance that has been replaced must not drop what was posted for its successor.
    if (g_current.Get() == this) {
        TakePosted();
        TakeDueBy(std::numeric_limits<double>::infinity());
    }
}

void Loom::OnFrame() {
    RunAll(TakePosted());
    RunAll(TakeDueBy(Time::Now() + Time::Tolerance));
}

} // namespace Nimbus
