/*
 * Remembers which saves failed, tries them again on the main thread and raises the disk-full
 * notice. Reports of failure and success may come from any thread and meet in one set of names
 * behind a mutex. The retry functions sit apart in an engine system that is touched on the main
 * thread only, so they need no lock. Its turn in the loading phase first shows a notice that is
 * due, then runs the saves that wait.
 */
#include "platform/core/Unsaved.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Nimbus::Unsaved {

namespace {

/// What waits, for any thread.
struct Waiting {
    std::mutex mutex;
    std::set<std::string, std::less<>> names;
    /// The player was told since nothing last waited.
    bool told = false;
    // Kept apart from `told`, since any thread may ask for the notice but only the main thread
    // shows it, perhaps some frames later.
    bool noticeDue = false;
};

Waiting& Shared() {
    static Waiting waiting;
    return waiting;
}

bool OnMainThread() {
    return Engine::IsRunning() && Engine::IsMainThread();
}

/// Tries the waiting saves again and shows the notice, on the main thread. It is made with the engine, so that a
/// failure on another thread is told too; what waits is forgotten when the engine ends, so a run starts afresh.
class Retries final : public System {
public:
    ~Retries() override {
        Waiting& waiting = Shared();
        const std::lock_guard lock(waiting.mutex);
        waiting.names.clear();
        waiting.told = false;
        waiting.noticeDue = false;
    }

    void Run(Phase phase) override {
        if (phase != Phase::Loading) {
            return;
        }
        // Comes before the check for an empty list: a failure without a retry function leaves
        // nothing in `m_saves`, yet its notice may be due.
        ShowNoticeWhenDue();
        if (m_saves.empty() || Time::Real() < m_next) {
            return;
        }
        m_next = Time::Real() + RetrySeconds;
        // A retry that fails again puts itself back through `Failed`, so the list is taken out first.
        std::map<std::string, std::function<bool()>, std::less<>> saves = std::exchange(m_saves, {});
        for (auto& [what, save] : saves) {
            bool done = false;
            Guarded([&] { done = save(); });
            if (done) {
                Saved(what);
            } else if (!m_saves.contains(what)) {
                // An entry already there was added during the save just run and is newer, so it
                // stays.
                m_saves.emplace(what, std::move(save));
            }
        }
    }

    void Add(const std::string& what, std::function<bool()> save) {
        if (m_saves.empty()) {
            // Only the first entry starts the clock: a save added at 12 s sets 17 s, and one added
            // at 14 s is tried along with it.
            m_next = Time::Real() + RetrySeconds;
        }
        m_saves.insert_or_assign(what, std::move(save));
    }

    void Remove(const std::string& what) { m_saves.erase(what); }

private:
    static void ShowNoticeWhenDue() {
        Waiting& waiting = Shared();
        {
            const std::lock_guard lock(waiting.mutex);
            // The flag is taken under the lock but the notice is shown without it: the mutex is
            // not recursive, and a failure reported from within `Show` would lock it again.
            if (!std::exchange(waiting.noticeDue, false)) {
                return;
            }
        }
        if (!DiskFullNotice::Get().Show()) {
            const std::lock_guard lock(waiting.mutex);
            waiting.noticeDue = true;
        }
    }

    std::map<std::string, std::function<bool()>, std::less<>> m_saves;
    double m_next = 0;
};

} // namespace

void Failed(const std::string& what, const std::system_error& error, std::function<bool()> retry) {
    if (retry && !OnMainThread()) {
        throw std::logic_error("a save is retried on the main thread only: " + what);
    }
    Retries* retries = OnMainThread() ? Engine::Find<Retries>() : nullptr;
    bool first = false;
    {
        Waiting& waiting = Shared();
        const std::lock_guard lock(waiting.mutex);
        first = waiting.names.insert(what).second;
        if (IsDiskFull(error.code()) && !waiting.told) {
            waiting.told = true;
            waiting.noticeDue = true;
        }
    }
    if (first) {
        EngineLog::Error("{0} could not be saved, and is kept to be saved again: {1}", what, error.what());
    }
    if (retries && retry) {
        retries->Add(what, std::move(retry));
    }
}

void Saved(const std::string& what) {
    {
        Waiting& waiting = Shared();
        const std::lock_guard lock(waiting.mutex);
        // With two names waiting, the first one saved leaves `told` set and the second clears it.
        // A name that was not waiting changes nothing.
        if (waiting.names.erase(what) > 0 && waiting.names.empty()) {
            waiting.told = false;
        }
    }
    if (OnMainThread()) {
        if (Retries* retries = Engine::Find<Retries>()) {
            retries->Remove(what);
        }
    }
}

void Start() {
    Engine::Get<Retries>();
}

bool Waits(const std::string& what) {
    Waiting& waiting = Shared();
    const std::lock_guard lock(waiting.mutex);
    return waiting.names.contains(what);
}

bool IsDiskFull(const std::error_code& error) {
    const std::error_condition condition = error.default_error_condition();
    // `std::errc` has no name for an exceeded quota, so that condition is built from its errno
    // number.
    return condition == std::errc::no_space_on_device ||
           condition == std::error_condition(EDQUOT, std::generic_category());
}

} // namespace Nimbus::Unsaved
