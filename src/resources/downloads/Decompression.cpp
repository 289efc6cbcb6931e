/*
 * Unpacks one archive on a worker thread and relays its state to callbacks on the main thread. The
 * worker writes its state through `WatchedThread`, and a coroutine takes a snapshot of it each
 * frame, keeps that as `seen` and picks the callback to run. The queries answer from `seen` rather
 * than from the thread, so they agree with what was last reported. Starting a job ends the old
 * coroutine and worker before the shared state is cleared and the new pair is made.
 */
#include "resources/downloads/Decompression.h"

#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "resources/downloads/ArchiveUnpacker.h"
#include "resources/downloads/WatchedThread.h"

#include <filesystem>

namespace Nimbus {

namespace {

/// Names without the zip format's UTF-8 mark are read as UTF-8 all the same; the code pages say so.
constexpr char CodePages[] = "OEMCodePage = 437 DefaultCodePage = 65001";

struct State {
    bool started = false;
    bool complete = false;
    float progress = 0;
    std::string error;
};

/// Starts at once; its destruction cancels and joins the thread.
class Worker {
public:
    Worker(std::string file, std::string dir, bool cover)
        : m_file(std::move(file)),
          m_dir(std::move(dir)),
          m_cover(cover),
          m_thread([this](WatchedThread<State>& thread) { OnUpdate(thread); }) {}

    State Snapshot() const { return m_thread.Snapshot(); }
    const std::string& File() const { return m_file; }
    const std::string& Dir() const { return m_dir; }

private:
    // Turns every standard exception into state, since the reports learn of a failure only from
    // there. Something that is no archive counts as complete as well as failed, so
    // `IsDecompressionComplete` is true during that error callback; after other failures it stays
    // false.
    void OnUpdate(WatchedThread<State>& thread) {
        try {
            // A folder that can't be made throws before `started` is set, so that failure is
            // reported without a start.
            std::filesystem::create_directories(m_dir);
            thread.Update([](State& state) { state.started = true; });
            Unpack(thread);
        } catch (const NotAnArchive& error) {
            thread.Update([&](State& state) {
                state.error = error.what();
                state.complete = true;
            });
        } catch (const std::exception& error) {
            thread.Update([&](State& state) { state.error = error.what(); });
        }
    }

    void Unpack(WatchedThread<State>& thread) {
        ArchiveUnpacker archive(m_file);
        const std::uint64_t total = archive.TotalSize();
        archive.Unpack(
            m_dir, m_cover,
            [&](const std::string&, std::uint64_t done) {
                // An archive with a total of 0 stays at 0 instead of dividing by it. Otherwise 50
                // of 200 bytes gives 0.25; the division is done in double because a float can't
                // hold large byte counts exactly.
                const float share = total == 0 ? 0 : static_cast<float>(static_cast<double>(done) / total);
                thread.Update([&](State& state) { state.progress = std::min(share, 1.0f); });
            },
            thread.Cancelled());
        thread.Update([](State& state) { state.complete = true; });
    }

    const std::string m_file;
    const std::string m_dir;
    const bool m_cover;
    // Declared last, so the thread starts when the paths it reads are built, and is joined before
    // they are destroyed.
    WatchedThread<State> m_thread;
};

struct Job final : System {
    std::unique_ptr<Worker> m_thread;
    RoutineHandle ienum;
    /// What the reports last saw, and whether the start was reported.
    State seen;
    bool running = false;
    std::string m_strdebug;
    /// Counts the jobs started, since a new worker may take the place in memory of the one it replaces.
    std::uint64_t jobsStarted = 0;

    // The order matters: the coroutine holds a plain pointer to the worker, so it has to end
    // before the worker goes. Resetting the worker joins its thread, and the caller waits for
    // that.
    void Stop() override {
        ienum.Stop();
        m_thread.reset();
    }
};

// A callback that was never set is skipped.
template <class Callback, class... Args>
void Report(const Callback& callback, const Args&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

// Runs one job's reports until an error or completion. The first snapshot that shows a start gives
// only the start callback; progress follows from the next frame on. A job that ends before a
// snapshot catches it running reports its end alone.
Routine ReportEachFrame() {
    Job& job = Engine::Get<Job>();
    const Worker* worker = job.m_thread.get();
    const std::uint64_t mine = job.jobsStarted;
    while (true) {
        job.seen = worker->Snapshot();
        // Looked at before `complete`, because a job may have both set and must then report the
        // error only.
        if (!job.seen.error.empty()) {
            Report(Decompression::m_Error, job.seen.error);
            break;
        }
        if (job.seen.complete) {
            Report(Decompression::m_Complete);
            break;
        }
        if (job.running) {
            Report(Decompression::m_Progress, job.seen.progress);
        } else if (job.seen.started) {
            job.running = true;
            Report(Decompression::m_Start);
        }
        co_await NextFrame();
    }
    // A callback may have started the next job.
    if (job.jobsStarted != mine) {
        co_return;
    }
    // Progress outlives the job, while the start, completion and error are cleared.
    job.seen = {.progress = job.seen.progress};
    job.running = false;
}

// Gives null when the engine isn't running, and the queries then answer false, 0 or empty.
const Job* Current() {
    return Engine::IsRunning() ? Engine::Find<Job>() : nullptr;
}

} // namespace

void Decompression::UnpackFiles(std::string file, std::string dir, bool bCover) {
    // The worker takes its own copy, so a later change to `IsCover` doesn't reach a job under way.
    IsCover = bCover;
    Job& job = Engine::Get<Job>();
    job.Stop();
    job.seen = {};
    job.running = false;
    job.m_strdebug = CodePages;
    job.m_thread = std::make_unique<Worker>(std::move(file), std::move(dir), IsCover);
    // Has to come before the coroutine starts, which reads the counter as its own job's number.
    ++job.jobsStarted;
    job.ienum = CoroutineManager::StartCoroutine(ReportEachFrame());
}

bool Decompression::IsDecompressionStart() {
    const Job* job = Current();
    return job && job->seen.started;
}

bool Decompression::IsDecompressionIng() {
    const Job* job = Current();
    return job && job->running;
}

bool Decompression::IsDecompressionComplete() {
    const Job* job = Current();
    return job && job->seen.complete;
}

float Decompression::m_progressValue() {
    const Job* job = Current();
    return job ? job->seen.progress : 0;
}

std::string Decompression::decompressionError() {
    const Job* job = Current();
    return job ? job->seen.error : std::string();
}

std::string Decompression::m_strdebug() {
    const Job* job = Current();
    return job ? job->m_strdebug : std::string();
}

// The reference points into the worker, which stays after the reports end but goes when the next
// job starts or the engine stops. Copy the string to keep it longer.
const std::string& Decompression::m_file() {
    static const std::string none;
    const Job* job = Current();
    return job && job->m_thread ? job->m_thread->File() : none;
}

const std::string& Decompression::m_dir() {
    static const std::string none;
    const Job* job = Current();
    return job && job->m_thread ? job->m_thread->Dir() : none;
}

} // namespace Nimbus
