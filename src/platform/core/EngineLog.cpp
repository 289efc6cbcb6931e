/*
 * Carries messages from any thread to subscribers on the main thread. `Write` prints a message and
 * queues it under the mutex; on the main thread it then delivers the queue at once, while messages
 * of other threads wait for the next delivery, which `Engine::Step` makes in each frame. Between
 * `Close` and the next `Open` nothing is queued, though messages can still be printed.
 */
#include "platform/core/EngineLog.h"
#include "platform/core/EngineLogSwitch.h"

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "base/TypeName.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <execinfo.h>
#include <mutex>

namespace Nimbus::EngineLog {

namespace {

struct Entry {
    std::string message;
    std::string stack;
    LogKind kind;
};

/// A worker that floods the log while the main thread is stalled must not fill the memory.
constexpr std::size_t MaxPending = 10000;

std::atomic<bool> g_printing = true;
std::atomic<bool> g_enabled = true;
// Guards `g_open` and `g_pending`.
std::mutex g_mutex;
bool g_open = false;
std::vector<Entry> g_pending;

// Main thread only.
std::vector<Subscriber> g_subscribers;
bool g_delivering = false;

} // namespace

void Write(LogKind kind, std::string message) {
    if (!g_enabled) {
        return;
    }
    if (g_printing) {
        // Built whole and written by one call, so that lines from several threads do not mix.
        const std::string line = Format("[{0}] {1}\n", KindName(kind), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    const bool grave = kind != LogKind::Log && kind != LogKind::Warning;
    std::string stack = grave ? Join(CallStack(), "\n") : "";
    {
        const std::lock_guard lock(g_mutex);
        // When the queue is full the newest message is dropped, but it has already been printed if
        // printing is on.
        if (!g_open || g_pending.size() >= MaxPending) {
            return;
        }
        g_pending.push_back({std::move(message), std::move(stack), kind});
    }
    // The block above has released the mutex, which `DeliverPending` locks again; holding it here
    // would deadlock.
    if (Engine::IsMainThread()) {
        DeliverPending();
    }
}

std::string_view KindName(LogKind kind) {
    // In the order of `LogKind`. A value outside it gives "?", a negative one too, since the cast
    // makes it huge.
    constexpr std::string_view Names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(Names) ? Names[index] : "?";
}

void Exception(const std::exception& error) {
    Write(LogKind::Exception, Format("{0}: {1}", ShortTypeName(typeid(error)), error.what()));
}

void Subscribe(Subscriber subscriber) {
    if (std::ranges::count(g_subscribers, subscriber) == 0) {
        g_subscribers.push_back(std::move(subscriber));
    }
}

void Unsubscribe(const Subscriber& subscriber) {
    std::erase_if(g_subscribers, [&](const Subscriber& other) { return !other || other == subscriber; });
}

void SetPrinting(bool printing) {
    g_printing = printing;
}

void SetEnabled(bool enabled) {
    g_enabled = enabled;
}

bool IsEnabled() {
    return g_enabled;
}

std::vector<std::string> CallStack() {
    constexpr int MaxDepth = 32;
    void* addresses[MaxDepth];
    const int depth = backtrace(addresses, MaxDepth);
    std::vector<std::string> names;
    // Entry 0 is this function itself, so at most 31 names come back.
    for (int i = 1; i < depth; ++i) {
        Dl_info symbol{};
        names.push_back(dladdr(addresses[i], &symbol) && symbol.dli_sname ? Demangle(symbol.dli_sname) : "?");
    }
    return names;
}

void Open() {
    const std::lock_guard lock(g_mutex);
    g_open = true;
    // A new engine hears everything again.
    g_enabled = true;
}

void DeliverPending() {
    // What a subscriber writes waits for the next delivery, or one that logs would never return.
    if (std::exchange(g_delivering, true)) {
        return;
    }
    const ScopeExit done([] { g_delivering = false; });
    std::vector<Entry> entries;
    {
        const std::lock_guard lock(g_mutex);
        // Swapped out under the lock and delivered without it, so that subscribers can call
        // `Write`.
        entries.swap(g_pending);
    }
    for (const Entry& entry : entries) {
        // Subscribers may subscribe or unsubscribe while they are called. The loop therefore runs
        // over a copy, and the test against the real list skips one that was removed meanwhile.
        for (const Subscriber& subscriber : std::vector(g_subscribers)) {
            if (std::ranges::count(g_subscribers, subscriber) > 0) {
                Guarded([&] { subscriber(entry.message, entry.stack, entry.kind); });
            }
        }
    }
}

void Close() {
    // Comes before the list is cleared, so that subscribers hear what is still queued. What they
    // write during this delivery is dropped below.
    DeliverPending();
    g_subscribers.clear();
    const std::lock_guard lock(g_mutex);
    g_open = false;
    g_pending.clear();
}

} // namespace Nimbus::EngineLog
