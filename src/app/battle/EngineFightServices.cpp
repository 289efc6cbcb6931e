/*
 * Passes what battles ask for on to the engine's thread pool, web requests, string table and log.
 * Only the recording download has a course of its own: `Download` runs `Fetch` as a second
 * coroutine, waits for it to end and then reports through `onEnd`.
 */
#include "app/battle/EngineFightServices.h"

#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "helpers/StringTable.h"
#include "platform/core/ThreadPool.h"
#include "platform/web/WebRequest.h"

namespace Nimbus {

using Vantor::RecordingDownload;

namespace {

// The flag is set only if the wait runs to its end. A coroutine that is stopped on the way leaves
// it false.
Routine Fetch(std::shared_ptr<WebRequest> request, std::shared_ptr<bool> hasArrived) {
    co_await request;
    *hasArrived = true;
}

/// The fetch ends with a scene load; this outlives it, to say so.
Routine Download(std::string url, std::function<void(const RecordingDownload&)> onEnd) {
    // The size limit of `8 << 20` is 8,388,608 bytes.
    const std::shared_ptr<WebRequest> request = WebRequest::Send({.url = url,
                                                                  .timeout = EngineFightServices::RecordingTimeLimit,
                                                                  .maxBytes = EngineFightServices::RecordingMaxBytes});
    const auto hasArrived = std::make_shared<bool>(false);
    const RoutineHandle fetch = CoroutineManager::StartCoroutine(Fetch(request, hasArrived), true);
    co_await fetch;
    // A request that failed has still arrived and reports its own error; `isDropped` is for a
    // fetch that was stopped before that.
    if (*hasArrived) {
        onEnd({.error = request->Error(), .bytes = request->Bytes()});
    } else {
        // Nobody waits for the request any more, so it is given up too.
        request->Abort();
        onEnd({.isDropped = true});
    }
}

} // namespace

bool EngineFightServices::RunBattleThread() {
    return ServiceInfo::RunBattleThread;
}

void EngineFightServices::QueueWorkItem(std::function<void()> work) {
    ThreadPool::Queue(std::move(work));
}

bool EngineFightServices::IsQuitting() {
    return ThreadPool::IsStopping();
}

void EngineFightServices::DownloadRecording(const std::string& url,
                                            std::function<void(const RecordingDownload&)> onEnd) {
    // If the coroutine does not start, `Download` cannot report, so the caller hears of the drop
    // from here.
    if (!CoroutineManager::StartCoroutine(Download(url, onEnd))) {
        onEnd({.isDropped = true});
    }
}

std::string EngineFightServices::ParseText(std::string_view text) {
    return StringHelper::ParseText(text);
}

void EngineFightServices::LogBattleError(const std::string& line) {
    Log::Write(LogLevel::ERROR, LogChannel("Battle"), "{0}", line);
}

void EngineFightServices::LogError(const std::string& line) {
    Log::Write(LogLevel::ERROR, "{0}", line);
}

} // namespace Nimbus
