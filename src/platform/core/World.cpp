#include "platform/core/World.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"

#include <sanitizer/asan_interface.h>

namespace Nimbus {

namespace {
World* g_world = nullptr;

/// The largest objects, a particle system with all its modules, still come from the pools.
constexpr std::size_t LargestPooled = 16 * 1024;
} // namespace

World::World() : m_objectMemory(std::pmr::pool_options{.largest_required_pool_block = LargestPooled}) {
    g_world = this;
}

World::~World() {
    DestroyAll();
    g_world = nullptr;
}

World& World::Current() {
    if (!g_world) {
        throw std::logic_error("no engine is running");
    }
    return *g_world;
}

void* World::Allocate(std::size_t size, std::size_t alignment) {
    void* memory = Current().m_objectMemory.allocate(size, alignment);
    // A checked build sees the room of a destroyed object as freed until another object takes it.
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
    return memory;
}

void World::Free(void* memory, std::size_t size, std::size_t alignment) noexcept {
    if (!g_world) {
        return;
    }
    g_world->m_objectMemory.deallocate(memory, size, alignment);
    ASAN_POISON_MEMORY_REGION(memory, size);
}

void World::Own(std::unique_ptr<Object> object) {
    const Object* key = object.get();
    m_objects.emplace(key, std::move(object));
}

void World::Doom(Object& object, double time) {
    m_doomed.emplace(time, object);
}

void World::Bury(Object& object) {
    m_buried.push_back(std::move(m_objects.extract(&object).mapped()));
}

void World::Schedule(Component& component) {
    if (!component.m_live) {
        for (int tick = 0; tick < Component::TickCount; ++tick) {
            if (component.m_slots[tick] >= 0) {
                Delist(component, static_cast<Component::Tick>(tick), Component::NoSlot);
            }
        }
    } else if (component.m_started) {
        Enlist(component);
    } else if (component.m_entity->m_transform) {
        // An entity lacks its transform only while that is being added, and a transform has no callbacks.
        m_unstarted.emplace_back(component);
    }
}

void World::Enlist(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (component.m_slots[tick] == Component::NoSlot) {
            component.m_slots[tick] = static_cast<int>(m_ticks[tick].components.size());
            m_ticks[tick].components.push_back(&component);
        }
    }
}

void World::Delist(Component& component, Component::Tick tick, int slot) {
    m_ticks[tick].components[std::exchange(component.m_slots[tick], slot)] = nullptr;
    m_ticks[tick].hasGaps = true;
}

void World::StartPending() {
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        if (component && component->m_live && !component->m_started) {
            component->m_started = true;
            Enlist(*component);
            Guarded([component] { component->OnStarted(); });
        }
    }
    m_unstarted.clear();
}

void World::CloseGaps(Component::Tick tick) {
    TickList& list = m_ticks[tick];
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.components, nullptr);
        for (std::size_t i = 0; i < list.components.size(); ++i) {
            list.components[i]->m_slots[tick] = static_cast<int>(i);
        }
    }
}

void World::RunTick(Component::Tick tick, void (Component::*callback)()) {
    StartPending();
    // Those enlisted during the walk wait for the next one, so none is called twice.
    const std::size_t count = m_ticks[tick].components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = m_ticks[tick].components[i]) {
            Guarded([&] { (component->*callback)(); });
        }
    }
    CloseGaps(tick);
}

void World::EndFrame() {
    // Callbacks and destructors may destroy further objects.
    const auto due = [this] { return !m_doomed.empty() && m_doomed.begin()->first <= Time::Now() + Time::Tolerance; };
    while (due() || !m_buried.empty()) {
        while (due()) {
            if (Object* object = m_doomed.extract(m_doomed.begin()).mapped().Get()) {
                Guarded([object] { object->DestroyNow(); });
            }
        }
        // The lists keep their room; what the destructors destroy meanwhile goes on the other one.
        m_burying.swap(m_buried);
        m_burying.clear();
        if (m_buried.empty()) {
            m_buried.swap(m_burying);
        }
    }
}

template <class Call>
void World::Broadcast(Call call) {
    for (Component* component : Entity::FindAll<Component>()) {
        if (component->m_created && !component->m_dying) {
            Guarded([&] { call(*component); });
        }
    }
}

void World::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::DestroyLevel() {
    for (Entity* root : Entity::Roots()) {
        if (!root->m_kept && !root->m_parent) {
            root->DestroyNow();
        }
    }
}

void World::DestroyAll() {
    // Newest first, so that what was made early to serve the rest outlives it.
    while (!m_roots.empty() || !m_buried.empty()) {
        while (!m_roots.empty()) {
            m_roots.rbegin()->second->DestroyNow();
        }
        EndFrame();
    }
}

} // namespace Nimbus
