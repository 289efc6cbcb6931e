/*
 * Feeds a locked queue of items to worker threads that `Staff` starts on demand and that run
 * `Work` until stopping. One condition variable wakes both the workers and `WaitUntilIdle`. `Open`
 * has to come before `Queue`, which drops items while stopping, and `RequestStop` before `Join`,
 * which would otherwise wait for idle workers forever.
 */
#include "platform/core/ThreadPool.h"

#include "platform/core/EngineLog.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Nimbus::ThreadPool {

namespace {

std::mutex g_mutex;
std::condition_variable g_changed;
std::deque<std::function<void()>> g_queue;
std::vector<std::thread> g_threads;
std::size_t g_limit = MaxThreads;
std::size_t g_running = 0;
// Atomic because `IsStopping` reads it without the lock. It is still written under the lock, so a
// worker about to sleep cannot miss the change.
std::atomic<bool> g_stopping = true;

void Work() {
    std::unique_lock lock(g_mutex);
    while (true) {
        g_changed.wait(lock, [] { return g_stopping || (!g_queue.empty() && g_running < g_limit); });
        if (g_stopping) {
            return;
        }
        std::function<void()> work = std::move(g_queue.front());
        g_queue.pop_front();
        ++g_running;
        lock.unlock();
        Guarded(work);
        // Destroys the captures while unlocked, so their destructors may call `Queue`, and before
        // `g_running` drops, so `WaitUntilIdle` waits for them too.
        work = nullptr;
        lock.lock();
        --g_running;
        g_changed.notify_all();
    }
}

/// Under the lock.
void Staff() {
    // With 2 items running and 1 queued, 3 threads are wanted. Lowering the limit ends no thread;
    // the surplus just waits.
    while (!g_stopping && g_threads.size() < std::min(g_limit, g_running + g_queue.size())) {
        g_threads.emplace_back(Work);
    }
    g_changed.notify_all();
}

} // namespace

void Queue(std::function<void()> work) {
    const std::lock_guard lock(g_mutex);
    if (!g_stopping) {
        g_queue.push_back(std::move(work));
        Staff();
    }
}

void SetThreadLimit(int limit) {
    const std::lock_guard lock(g_mutex);
    g_limit = std::clamp(limit, 1, MaxThreads);
    Staff();
}

bool IsStopping() {
    return g_stopping;
}

void WaitUntilIdle() {
    std::unique_lock lock(g_mutex);
    g_changed.wait(lock, [] { return g_running == 0 && (g_queue.empty() || g_stopping); });
}

void Open() {
    const std::lock_guard lock(g_mutex);
    g_stopping = false;
    g_limit = MaxThreads;
}

void RequestStop() {
    const std::lock_guard lock(g_mutex);
    g_stopping = true;
    g_changed.notify_all();
}

void Join() {
    // Once stopping, nobody else touches the threads or the queue.
    for (std::thread& thread : std::exchange(g_threads, {})) {
        thread.join();
    }
    g_queue.clear();
}

} // namespace Nimbus::ThreadPool
