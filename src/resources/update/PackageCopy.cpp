/*
 * Copies one file on a worker thread and reports the outcome from a routine on the main thread.
 * The constructor fills a Job, starts its thread and then Await, which looks at the result once a
 * frame. Job is shared by PackageCopy and the routine, so it outlives a PackageCopy destroyed
 * early; the worker still ends and is joined.
 */
#include "resources/update/PackageCopy.h"

#include "base/Files.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Wait.h"
#include "resources/downloads/MemoryState.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace Nimbus {

namespace {

constexpr std::size_t BlockSize = 256 * 1024;

} // namespace

struct PackageCopy::Job {
    std::string source;
    std::string target;
    std::atomic<bool> cancelled = false;
    std::mutex lock;
    TransferResult result = TransferResult::PROCESS;
    std::string message;
    // Declared last, so it is destroyed first: its destructor joins the worker while the other
    // members still exist.
    std::jthread thread;

    // Result and message change under one lock, so the routine cannot see a new result with an old
    // message.
    void Finish(TransferResult outcome, std::string text) {
        const std::lock_guard guard(lock);
        result = outcome;
        message = std::move(text);
    }

    void Run() {
        try {
            std::ifstream file(source, std::ios::binary);
            if (!file) {
                throw std::runtime_error("cannot read " + source);
            }
            const auto size = static_cast<std::int64_t>(std::filesystem::file_size(source));
            MemoryState& memory = *MemoryState::Instance();
            // The storage dialog of the update shows this number as the space needed.
            memory.needSize = size;
            if (!memory.JudgeMemoryState(size)) {
                Finish(TransferResult::NOTMEMORY, "memory out");
                return;
            }
            FileReplacer copy(target);
            std::string block(BlockSize, '\0');
            // The last, short read sets the stream's fail state but still delivers bytes, so the
            // count decides: 600 KB come as 256, 256 and 88, then 0 ends the loop.
            while (file.read(block.data(), std::ssize(block)).gcount() > 0) {
                if (cancelled) {
                    // Leaves before Commit, so the target is not replaced. The catch below turns
                    // this into an ordinary failure with the text "Cancelled".
                    throw std::runtime_error("Cancelled");
                }
                copy.Write({block.data(), static_cast<std::size_t>(file.gcount())});
            }
            // The loop also ends on a read error; without this test a truncated copy would be
            // committed.
            if (file.bad()) {
                throw std::runtime_error("cannot read " + source);
            }
            copy.Commit(FileReplacer::Durability::Process);
            Finish(TransferResult::SUCCESS, target);
        } catch (const std::exception& error) {
            Finish(TransferResult::FAILE, error.what());
        }
    }
};

namespace {

Routine Await(std::shared_ptr<PackageCopy::Job> job, PackageCopy::Report action) {
    for (;;) {
        TransferResult result = TransferResult::PROCESS;
        std::string message;
        {
            // Held just for copying the values; the join and the report run without the lock.
            const std::lock_guard guard(job->lock);
            result = job->result;
            message = job->message;
        }
        if (result != TransferResult::PROCESS) {
            job->thread.join();
            action(result, message);
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace

PackageCopy::PackageCopy(std::string source, std::string target, Report action) : m_job(std::make_shared<Job>()) {
    m_job->source = std::move(source);
    m_job->target = std::move(target);
    // The thread gets a bare pointer: as an owner it could be the last one, and the Job would then
    // be destroyed on the very thread it has to join.
    m_job->thread = std::jthread([job = m_job.get()] { job->Run(); });
    CoroutineManager::StartCoroutine(Await(m_job, std::move(action)));
}

PackageCopy::~PackageCopy() {
    m_job->cancelled = true;
}

} // namespace Nimbus
