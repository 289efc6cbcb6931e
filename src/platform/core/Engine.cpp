/*
 * Owns the world and the systems for one run and drives them frame by frame. `Step` alternates
 * between the systems' phases, the components' callbacks and the routines in a fixed order, and
 * `EndFrame` comes last. Systems are added on demand through `Get`, even in the middle of a phase,
 * so the loops over them go by index.
 */
#include "platform/core/Engine.h"

#include "base/ScopeExit.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Input.h"
#include "platform/core/ThreadPool.h"
#include "platform/core/Time.h"
#include "platform/core/Unsaved.h"
#include "platform/core/World.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace Nimbus {

namespace {
std::atomic<Engine*> g_engine = nullptr;
// Each thread has its own copy, and the constructor sets only that of the thread it runs on.
thread_local bool t_isMainThread = false;
} // namespace

Engine::Engine() {
    if (IsRunning()) {
        throw std::logic_error("an engine is already running");
    }
    // Made before `g_engine` is set: if this throws, no engine counts as running and another can
    // be tried.
    m_world = std::make_unique<World>();
    g_engine = this;
    t_isMainThread = true;
    Time::Reset();
    Input::Reset();
    EngineLog::Open();
    ThreadPool::Open();
    Unsaved::Start();
}

Engine::~Engine() {
    m_world->SendQuit();
    ThreadPool::RequestStop();
    // `Stop` may call `Get` and make the vector grow, which an index survives and an iterator
    // would not.
    for (std::size_t i = m_systems.size(); i-- > 0;) {
        Guarded([&] { m_systems[i].system->Stop(); });
    }
    ThreadPool::Join();
    m_world->DestroyAll();
    // Tested afresh each time, so a system that another's destructor makes is destroyed too.
    while (!m_systems.empty()) {
        // Off the list first, so that its destructor does not find it.
        const std::unique_ptr<System> system = std::move(m_systems.back().system);
        m_systems.pop_back();
    }
    // The last delivery calls subscribers, so it comes while `g_engine` is still set.
    EngineLog::Close();
    m_world.reset();
    t_isMainThread = false;
    g_engine = nullptr;
}

Engine& Engine::Current() {
    if (!IsRunning()) {
        throw std::logic_error("no engine is running");
    }
    return *g_engine;
}

bool Engine::IsRunning() {
    return g_engine != nullptr;
}

bool Engine::IsMainThread() {
    return t_isMainThread;
}

void Engine::Step(float realSeconds) {
    // NaN compares false with everything and would pass the test for less than 0; `isfinite`
    // catches it.
    if (m_stepping || !std::isfinite(realSeconds) || realSeconds < 0) {
        throw std::logic_error("a frame needs a length of 0 or more, and cannot run inside another");
    }
    m_stepping = true;
    // Lowers the flag even when something below throws, or every later frame would be refused.
    const ScopeExit done([this] { m_stepping = false; });

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    EngineLog::DeliverPending();
    RunPhase(Phase::Loading);
    while (Time::BeginFixedStep()) {
        m_world->RunFixedStep();
        RunPhase(Phase::Physics);
        m_world->Routines().Resume(ResumePoint::FixedStep);
    }
    RunPhase(Phase::Events);
    m_world->RunFrame();
    m_world->Routines().Resume(ResumePoint::Frame);
    for (const Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animation}) {
        RunPhase(phase);
    }
    m_world->RunLateFrame();
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Audio, Phase::Draw}) {
        RunPhase(phase);
    }
    m_world->Routines().Resume(ResumePoint::FrameEnd);
    m_world->EndFrame();
}

void Engine::DestroyLevel() {
    m_world->DestroyLevel();
}

void Engine::SendPause(bool paused) {
    m_world->SendPause(paused);
}

void Engine::SendFocus(bool focused) {
    m_world->SendFocus(focused);
}

void Engine::Quit(int exitCode) {
    m_exitCode = m_exitCode.value_or(exitCode);
}

System* Engine::FindSystem(const std::type_info& type) {
    if (const Engine* engine = g_engine) {
        // One program has one record for each type, so addresses can be compared.
        for (const Entry& entry : engine->m_systems) {
            if (entry.type == &type) {
                return entry.system.get();
            }
        }
    }
    return nullptr;
}

System& Engine::Add(const std::type_info& type, std::unique_ptr<System> system) {
    m_systems.push_back({&type, std::move(system)});
    return *m_systems.back().system;
}

void Engine::RunPhase(Phase phase) {
    // The size is read on each round, so a system made during this phase still gets its turn in
    // it.
    for (std::size_t i = 0; i < m_systems.size(); ++i) {
        Guarded([&] { m_systems[i].system->Run(phase); });
    }
}

} // namespace Nimbus
