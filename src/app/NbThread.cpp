#include "app/NbThread.h"

#include "framework/routines/CoroutineManager.h"

namespace Nimbus {

/// What the worker and the polling routine share. The worker stores the failure before it sets the end flag, and the
/// routine reads the flag first.
struct NbThread::Run {
    std::atomic<bool> isEnd = false;
    std::atomic<bool> stopping = false;
    std::exception_ptr error;
    NbThreadComplete onComplete;
    NbThreadError onError;
};

NbThread::NbThread(Action action, NbThreadComplete onComplete, NbThreadError onError)
    : mAction(std::move(action)), m_run(std::make_shared<Run>()) {
    m_run->onComplete = std::move(onComplete);
    m_run->onError = std::move(onError);
}

NbThread::~NbThread() {
    mIE.Stop();
    StopWorker();
}

void NbThread::Start() {
    StopWorker();
    if (mStartAction) {
        mStartAction();
    }
    mIE.Stop();
    // A fresh share, so that nothing of the earlier run can be reported for this one.
    auto run = std::make_shared<Run>();
    run->onComplete = m_run->onComplete;
    run->onError = m_run->onError;
    m_run = run;
    mIE = CoroutineManager::StartCoroutine(Poll(run));
    m_thread = std::thread([action = mAction, run] {
        try {
            if (action) {
                action();
            }
        } catch (...) {
            run->error = std::current_exception();
        }
        run->isEnd = true;
    });
}

void NbThread::End() {
    m_run->isEnd = true;
}

bool NbThread::IsEnd() const {
    return m_run->isEnd;
}

bool NbThread::IsStopping() const {
    return m_run->stopping;
}

void NbThread::StopWorker() {
    m_run->stopping = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

Routine NbThread::Poll(std::shared_ptr<Run> run) {
    do {
        co_await WaitPtr();
    } while (!run->isEnd);
    if (run->error) {
        if (run->onError) {
            run->onError(run->error);
        }
    } else if (run->onComplete) {
        run->onComplete();
    }
}

} // namespace Nimbus
