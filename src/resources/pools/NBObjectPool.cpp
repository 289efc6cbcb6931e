/*
 * Recycles entities by type. GC takes an object's entity and either parks it, inactive, under a
 * root kept across scene loads, or destroys it; GetBufferObject hands parked ones out again,
 * oldest first. The table rows are read when the first entity is offered, not in the constructor,
 * which touches no table. A held reference goes empty when its entity is destroyed elsewhere, so
 * CountHeld drops those before it counts.
 */
#include "resources/pools/NBObjectPool.h"

#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "platform/core/Engine.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/PoolTables.h"

#include <algorithm>

namespace Nimbus {

namespace {

struct ModelPool final : System {
    NBObjectPool pool{"ModelObjectPool"};
};

} // namespace

NBObjectPool& ModelObjectPool() {
    return Engine::Get<ModelPool>().pool;
}

NBObjectPool::NBObjectPool(std::string name) : m_poolName(std::move(name)), m_poolObject(Entity::Create(m_poolName)) {
    NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(*m_poolObject);
}

bool NBObjectPool::GC(INBObject* obj) {
    if (!obj) {
        return false;
    }
    const std::uint32_t type = obj->GetObjectType();
    Entity* entity = obj->DetachObject();
    if (!entity) {
        return false;
    }
    if (Accept(type, *entity)) {
        return true;
    }
    entity->Destroy();
    obj->UnloadObject();
    return false;
}

Entity* NBObjectPool::GetBufferObject(const INBObject* obj) {
    // Called for its pruning, not its count: otherwise the front of the queue could be an entity
    // already destroyed.
    CountHeld();
    const auto held = obj ? m_pool.find(obj->GetObjectType()) : m_pool.end();
    if (held == m_pool.end() || held->second.empty()) {
        return nullptr;
    }
    const Ref<Entity> entity = held->second.front();
    held->second.pop_front();
    entity->SetActive(true);
    // Waking the entity can run code that destroys it, so the reference is tested again.
    if (entity) {
        entity->SetParent(nullptr);
    }
    return entity.Get();
}

// Without a row the limit stays as it is and the filter stays off.
void NBObjectPool::ReadRows() {
    DBConfigManager& tables = DBConfigManager::Instance();
    if (const CfgObjPoolInfo* info = tables.cfgObjPoolInfoMgr().GetConfig(m_poolName)) {
        BufferCountLimit = info->limit;
        m_isFilter = info->isFilter == 1;
    }
    if (const auto* rows = tables.cfgObjPoolFilterMgr().GetGroup(m_poolName)) {
        for (const CfgObjPoolFilter* row : *rows) {
            m_filters.insert(row->objType);
        }
    }
}

bool NBObjectPool::Accept(std::uint32_t type, Entity& entity) {
    if (!std::exchange(m_isInit, true)) {
        ReadRows();
    }
    // Offering a held entity again counts as accepted; a second entry would later give one entity
    // to two users.
    if (std::ranges::count(m_pool[type], Ref<Entity>(entity)) > 0) {
        return true;
    }
    // Tested before adding: with a limit of 20, an entity offered while 19 are held gets in, and
    // the next is turned away.
    if (!m_poolObject || CountHeld() >= BufferCountLimit || (m_isFilter && !m_filters.contains(type))) {
        return false;
    }
    m_pool[type].emplace_back(entity);
    entity.SetParent(m_poolObject.Get());
    entity.GetTransform().SetLocalPosition(Vector3(0));
    entity.SetActive(false);
    return true;
}

std::size_t NBObjectPool::CountHeld() {
    std::size_t count = 0;
    for (auto& [type, entities] : m_pool) {
        std::erase_if(entities, [](const Ref<Entity>& entity) { return !entity; });
        count += entities.size();
    }
    return count;
}

} // namespace Nimbus
