/*
 * Queues downloads and runs at most two at a time, each on its own worker thread. One coroutine on
 * the main thread drives them: each frame it moves waiting transfers into free places, copies the
 * workers' state and hands it to the callbacks. It ends when both lists are empty, and the next
 * request starts it again. Callbacks may queue or dispose while it runs, so the lists hold shared
 * pointers and a frame works on a copy.
 */
#include "resources/downloads/DownLoadHelper.h"

#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "resources/downloads/DownloadWorker.h"

#include <algorithm>

namespace Nimbus::DownLoadHelper {

namespace {

constexpr std::size_t MaxActive = 2;
// Counted in polls, not seconds: 900 are 15 seconds at 60 frames a second and 30 at 30.
constexpr int StallTicks = 900;
constexpr float OfflineWaitSeconds = 5;

struct Transfer {
    DownLoadNode node;
    Report downloadAction;
    ThreadAction downloadThreadAction;
    std::unique_ptr<DownloadWorker> worker{};
    int timeoutTimes = 0;

    bool IsFinished() const { return node.resultCode != TransferResult::PROCESS; }

    // Takes the worker's latest state and fails the transfer after `StallTicks` polls in a row
    // without a heartbeat. A result already in the snapshot wins over the stall. The worker is
    // dropped only after its counters went into the message, and dropping it waits for its thread.
    void Poll() {
        node = worker->Snapshot();
        timeoutTimes = worker->TakeHeartbeat() ? 0 : timeoutTimes + 1;
        if (!IsFinished() && timeoutTimes >= StallTicks) {
            node.resultCode = TransferResult::FAILE;
            node.message = Format("time out size:{0}/{1}TC:{2}DC:{3}{4}", node.downLoadSize, node.totalSize,
                                  worker->ReadCount(), worker->DataReadCount(), PrintableUrl(node.url));
        }
        if (IsFinished()) {
            worker.reset();
        }
    }
};

using Transfers = std::vector<std::shared_ptr<Transfer>>;

bool Holds(const Transfers& transfers, const std::string& url) {
    return std::ranges::any_of(transfers, [&](const auto& transfer) { return transfer->node.url == url; });
}

struct Downloads final : System {
    Transfers m_downloadDic;
    Transfers m_waitDownLoadNodes;
    RoutineHandle routine;
    bool m_isIenumStart = false;

    void Stop() override {
        // Clearing the list isn't enough: `Tick` may be going through a copy that keeps the
        // transfers alive, and it knows a disposed one by its missing worker.
        for (const auto& transfer : m_downloadDic) {
            transfer->worker.reset();
        }
        m_downloadDic.clear();
        m_waitDownLoadNodes.clear();
    }

    void StartWaiting() {
        for (auto next = m_waitDownLoadNodes.begin();
             next != m_waitDownLoadNodes.end() && m_downloadDic.size() < MaxActive;) {
            Transfer& transfer = **next;
            // A forced request for an active address waits for the first to end, while later ones
            // may pass it. With A active and A, B waiting, B starts and A stays queued.
            if (Holds(m_downloadDic, transfer.node.url)) {
                ++next;
                continue;
            }
            transfer.worker = std::make_unique<DownloadWorker>(transfer.node, transfer.downloadThreadAction);
            m_downloadDic.push_back(*next);
            next = m_waitDownLoadNodes.erase(next);
        }
    }

    void Tick() {
        StartWaiting();
        // A callback may dispose of everything, which takes the workers away.
        for (const auto& transfer : Transfers(m_downloadDic)) {
            if (!transfer->worker) {
                continue;
            }
            transfer->Poll();
            // A callback that throws is logged, and neither its own transfer nor the others stop
            // for it.
            try {
                transfer->downloadAction(transfer->node);
            } catch (const std::exception& error) {
                Log::Write(LogLevel::ERROR, "A download's callback failed: {0}", error.what());
            }
        }
        // Comes after the callbacks, so a finished transfer still counts as active during its last
        // report.
        std::erase_if(m_downloadDic, [](const auto& transfer) { return transfer->IsFinished(); });
    }
};

Routine CheckCallAction() {
    Downloads& downloads = Engine::Get<Downloads>();
    while (GetCurDownLoadCount() > 0) {
        // Offline, nothing is polled, so the stall count stands still and no waiting transfer
        // starts. Workers already running go on by themselves.
        if (Device::NetworkReachability() == Reachability::None) {
            co_await Yielders::GetWaitForSeconds(OfflineWaitSeconds);
            continue;
        }
        downloads.Tick();
        co_await NextFrame();
    }
}

} // namespace

void DownLoad(std::string url, std::uint32_t nCrc, std::string toDir, Report action, bool force,
              ThreadAction threadAction, std::string key) {
    Downloads& downloads = Engine::Get<Downloads>();
    // A waiting address is refused even with `force`; an active one only without it.
    if (Holds(downloads.m_waitDownLoadNodes, url) || (!force && Holds(downloads.m_downloadDic, url))) {
        return;
    }
    DownLoadNode node;
    node.key = std::move(key);
    node.url = std::move(url);
    node.toDir = std::move(toDir);
    node.crc = nCrc;
    downloads.m_waitDownLoadNodes.push_back(
        std::make_shared<Transfer>(Transfer{std::move(node), std::move(action), std::move(threadAction)}));
    // The first step runs at once, and its callbacks may come back here before there is a handle.
    if (!downloads.m_isIenumStart && !downloads.routine.IsRunning()) {
        downloads.m_isIenumStart = true;
        downloads.routine = CoroutineManager::StartCoroutine(CheckCallAction());
        downloads.m_isIenumStart = false;
    }
}

int GetCurDownLoadCount() {
    const Downloads& downloads = Engine::Get<Downloads>();
    return static_cast<int>(downloads.m_downloadDic.size() + downloads.m_waitDownLoadNodes.size());
}

// Waits for the active workers' threads to end. The coroutine isn't stopped here but ends once it
// finds both lists empty; a download queued before that is taken up by the same coroutine.
void Dispose() {
    Engine::Get<Downloads>().Stop();
}

} // namespace Nimbus::DownLoadHelper
