#pragma once

#include "platform/core/Component.h"
#include "platform/core/RoutineRunner.h"

#include <map>
#include <memory_resource>
#include <unordered_map>

namespace Nimbus {

/// Owns every entity and component, and calls their per-frame callbacks. Private to the engine core.
class World {
public:
    World();
    ~World();

    static World& Current();

    /// The room of an engine object. Throws when no engine runs.
    static void* Allocate(std::size_t size, std::size_t alignment);
    /// Room that went with its engine is left alone.
    static void Free(void* memory, std::size_t size, std::size_t alignment) noexcept;

    void Own(std::unique_ptr<Object> object);
    void Doom(Object& object, double time);
    /// Keeps a destroyed object's memory until the end of the frame.
    void Bury(Object& object);

    std::pmr::map<int, Entity*>& Roots() { return m_roots; }
    RoutineRunner& Routines() { return m_routines; }

    /// Puts a component on the lists or takes it off, as it is live or not.
    void Schedule(Component& component);
    void Delist(Component& component, Component::Tick tick, int slot);

    void RunFixedStep() { RunTick(Component::FixedStepTick, &Component::OnFixedStep); }
    void RunFrame() { RunTick(Component::FrameTick, &Component::OnFrame); }
    void RunLateFrame() { RunTick(Component::LateFrameTick, &Component::OnLateFrame); }
    void EndFrame();

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    void DestroyLevel();
    void DestroyAll();

private:
    /// A component that leaves empties its slot, so that a walk in progress is not disturbed.
    struct TickList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    template <class Call>
    void Broadcast(Call call);
    void StartPending();
    void Enlist(Component& component);
    void CloseGaps(Component::Tick tick);
    void RunTick(Component::Tick tick, void (Component::*callback)());

    /// Objects come and go with every effect shown: their room is reused rather than allocated each time. Declared
    /// first, so that it outlives every object.
    std::pmr::unsynchronized_pool_resource m_objectMemory;
    /// Entities leave and join trees whenever one is kept for reuse: the bookkeeping's nodes are reused too.
    std::pmr::unsynchronized_pool_resource m_memory;
    std::pmr::unordered_map<const Object*, std::unique_ptr<Object>> m_objects{&m_memory};
    std::vector<std::unique_ptr<Object>> m_buried;
    std::vector<std::unique_ptr<Object>> m_burying;
    std::pmr::multimap<double, Ref<Object>> m_doomed{&m_memory};
    /// By instance id, which is the order of creation.
    std::pmr::map<int, Entity*> m_roots{&m_memory};
    std::vector<Ref<Component>> m_unstarted;
    std::array<TickList, Component::TickCount> m_ticks;
    RoutineRunner m_routines;
};

} // namespace Nimbus
