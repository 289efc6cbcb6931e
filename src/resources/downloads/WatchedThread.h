#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace Nimbus {

/// Runs one job on a thread of its own and keeps the job's state, which others read as a copy taken under a lock. The
/// job is handed this object, to change that state and to see whether it is cancelled. It starts at once; its
/// destruction cancels and joins the thread.
template <class State>
class WatchedThread {
public:
    template <class Job>
    explicit WatchedThread(Job job) : m_thread([this, job = std::move(job)] { job(*this); }) {}
    ~WatchedThread() { m_cancelled = true; }

    WatchedThread(const WatchedThread&) = delete;
    WatchedThread& operator=(const WatchedThread&) = delete;

    State Snapshot() const {
        const std::lock_guard lock(m_lock);
        return m_state;
    }

    template <class Change>
    void Update(Change change) {
        const std::lock_guard lock(m_lock);
        change(m_state);
    }

    const std::atomic<bool>& Cancelled() const { return m_cancelled; }

private:
    mutable std::mutex m_lock;
    State m_state;
    std::atomic<bool> m_cancelled = false;
    std::jthread m_thread;
};

} // namespace Nimbus
