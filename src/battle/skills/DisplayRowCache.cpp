/*
 * Caches the dictionaries read for each pair of rows and lets dictionaries with equal keys share a
 * stamp. One mutex guards the entries and both key lists; lookups share it and insertions hold it
 * alone.
 */
#include "battle/skills/DisplayRowCache.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace Vantor {

namespace {

template <class Dictionary>
void ShareKeysOf(Dictionary& dictionary, auto& lists, std::shared_mutex& mutex) {
    const auto share = [&] {
        return std::ranges::any_of(lists,
                                   [&](const auto& list) { return dictionary.ShareKeyStamp(list.first, list.second); });
    };
    {
        const std::shared_lock reading(mutex);
        if (share()) {
            return;
        }
    }
    const std::unique_lock writing(mutex);
    // Another thread may have added the same keys between the two locks, so the search is repeated
    // before this dictionary's own keys become a new list.
    if (!share()) {
        lists.emplace_back(dictionary.GetList(), dictionary.KeyStamp());
    }
}

} // namespace

struct DisplayRowCache::Cache {
    using RowPair = std::pair<const CfgSkillBase*, const CfgDymaicTabItem1Key*>;

    template <class Key>
    using KeyLists = std::vector<std::pair<std::vector<Key>, std::uint64_t>>;

    std::shared_mutex mutex;
    // A map, whose entries stay where they are while others are added.
    std::map<RowPair, DisplayColumns> entries;
    KeyLists<std::string> textKeys;
    KeyLists<std::string> fixKeys;
};

DisplayRowCache::Cache& DisplayRowCache::TheCache() {
    static Cache cache;
    return cache;
}

const DisplayColumns& DisplayRowCache::Get(const CfgSkillBase& skill, const CfgDymaicTabItem1Key& row,
                                           const Reader& read) {
    Cache& cache = TheCache();
    const Cache::RowPair key(&skill, &row);
    {
        const std::shared_lock reading(cache.mutex);
        if (const auto found = cache.entries.find(key); found != cache.entries.end()) {
            return found->second;
        }
    }
    // No lock may be held here, because `ShareKeys` takes the same mutex, which is not recursive.
    DisplayColumns columns = read();
    ShareKeys(columns.texts);
    ShareKeys(columns.fixes);
    const std::unique_lock writing(cache.mutex);
    // When two threads read the same pair, the first entry stays and the later columns are
    // dropped. The reference outlives the lock because entries are never erased.
    return cache.entries.try_emplace(key, std::move(columns)).first->second;
}

void DisplayRowCache::ShareKeys(SkillTexts& texts) {
    Cache& cache = TheCache();
    ShareKeysOf(texts, cache.textKeys, cache.mutex);
}

void DisplayRowCache::ShareKeys(SkillFixes& fixes) {
    Cache& cache = TheCache();
    ShareKeysOf(fixes, cache.fixKeys, cache.mutex);
}

} // namespace Vantor
