#include "battle/skills/DisplayRowCache.h"

#include <map>
#include <mutex>
#include <shared_mutex>

namespace Vantor {

namespace {

using RowPair = std::pair<const CfgSkillBase*, const CfgDymaicTabItem1Key*>;

struct Cache {
    std::shared_mutex mutex;
    // A map, whose entries stay where they are while others are added.
    std::map<RowPair, DisplayColumns> entries;
};

} // namespace

const DisplayColumns& DisplayRowCache::Get(const CfgSkillBase& skill, const CfgDymaicTabItem1Key& row,
                                           const Reader& read) {
    static Cache cache;
    const RowPair key(&skill, &row);
    {
        const std::shared_lock reading(cache.mutex);
        if (const auto found = cache.entries.find(key); found != cache.entries.end()) {
            return found->second;
        }
    }
    DisplayColumns columns = read();
    const std::unique_lock writing(cache.mutex);
    return cache.entries.try_emplace(key, std::move(columns)).first->second;
}

} // namespace Vantor
