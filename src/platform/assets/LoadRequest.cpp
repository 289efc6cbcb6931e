#include "platform/assets/LoadRequest.h"

#include "platform/core/Engine.h"
#include "platform/core/ThreadPool.h"

#include <deque>

namespace Nimbus {

namespace {

template <class Function>
std::string FailureOf(Function function) {
    try {
        function();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

/// Owns the requests until they end, so that no worker is ever the last to hold one.
class LoadQueue final : public System {
public:
    void Add(std::shared_ptr<LoadRequest> request) {
        ThreadPool::Queue([&load = *m_requests.emplace_back(std::move(request))] {
            load.m_workError = FailureOf([&] { load.Work(); });
            load.m_worked = true;
        });
    }

    void Run(Phase phase) override {
        if (phase != Phase::Loading) {
            return;
        }
        // Those that a callback begins wait for the next frame.
        for (std::size_t count = m_requests.size(); count > 0 && m_requests.front()->m_worked; --count) {
            const std::shared_ptr<LoadRequest> load = std::move(m_requests.front());
            m_requests.pop_front();
            load->m_error = load->m_workError.empty() ? FailureOf([&] { load->Finish(); }) : load->m_workError;
            load->m_done = true;
        }
    }

private:
    std::deque<std::shared_ptr<LoadRequest>> m_requests;
};

void LoadRequest::Begin() {
    Engine::Get<LoadQueue>().Add(SharedFrom(this));
}

} // namespace Nimbus
