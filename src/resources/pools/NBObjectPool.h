#pragma once

#include "platform/core/Entity.h"

#include <deque>
#include <map>
#include <set>

namespace Nimbus {

/// Something whose entity can be kept for the next of its type.
class INBObject {
public:
    virtual std::uint32_t GetObjectType() const = 0;
    /// Gives its entity away; null if it has none.
    virtual Entity* DetachObject() = 0;
    virtual void UnloadObject() = 0;

protected:
    ~INBObject() = default;
};

/// Keeps entities by type, inactive under its own root, within the limits of the table rows that bear its name.
class NBObjectPool final : public Trackable {
public:
    explicit NBObjectPool(std::string name);

    /// False if the pool will not have it; the entity is then destroyed and the object unloaded.
    bool GC(INBObject* obj);
    /// The oldest of that object's type, active and without a parent; null if there is none.
    Entity* GetBufferObject(const INBObject* obj);

    /// For all types together.
    std::uint32_t BufferCountLimit = 20;

private:
    void ReadRows();
    bool Accept(std::uint32_t type, Entity& entity);
    /// Forgets those that somebody has destroyed.
    std::size_t CountHeld();

    std::string m_poolName;
    Ref<Entity> m_poolObject;
    std::map<std::uint32_t, std::deque<Ref<Entity>>> m_pool;
    std::set<std::uint32_t> m_filters;
    bool m_isInit = false;
    bool m_isFilter = false;
};

/// The client's one pool of models, "ModelObjectPool", made on first request. It lasts as long as the engine.
NBObjectPool& ModelObjectPool();

} // namespace Nimbus
