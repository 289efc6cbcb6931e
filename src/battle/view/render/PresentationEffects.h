#pragma once

// What the bullet, buff and buff-end presentations share: keys that hold the battle's objects, the fade-out of an
// effect, its placement on a fighter, the pools of hidden effects, the resource list and the caster rule of a pause.
// Main thread only.

#include "battle/fixed/BattleSortedDictionary.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace Nimbus {
class NBResourceBase;
class NBU3dEffect;
class Renderer;
struct CfgSkillEffect;
} // namespace Nimbus

namespace Vantor {

class CharacterInfo;
class NBFightCharacter;

/// Holds an object of the battle as a key, so that it outlives the battle's reset while it is shown. Compared by
/// identity, and looked up by plain pointer.
template <class T>
struct HeldKey {
    std::shared_ptr<T> object;
};

struct SameObject {
    template <class T>
    static const void* Address(const HeldKey<T>& key) {
        return key.object.get();
    }
    static const void* Address(const void* object) { return object; }

    bool operator()(const auto& a, const auto& b) const { return Address(a) == Address(b); }
};

/// Walked in insertion order, keyed by what it holds.
template <class T, class Mapped>
using HeldMap = BattleSortedDictionary<HeldKey<T>, Mapped, SameObject>;

using EffectPtr = std::shared_ptr<Nimbus::NBU3dEffect>;
using ResourceList = std::vector<std::shared_ptr<Nimbus::NBResourceBase>>;

/// The battle clock's step: 33 ms while it runs, 0 while it is stopped.
int RenderInterval();

/// An ultimate's caster goes on playing while the rest of the battle is paused for it, unless all is paused.
bool PlaysDuring(bool play, bool all, const CharacterInfo* fighter);

/// The fade-out of an effect whose row lets it fade: its renderers and their tints as the fade began.
struct EffectFade {
    static constexpr int FadeTotalTime = 500;

    /// Gives each renderer with a tint a copy of its material, so that the fade shows on this effect alone.
    void Start(const Nimbus::NBU3dEffect& effect);
    /// One tick of the battle clock; true once the fade is over.
    bool Step(int interval);

    std::vector<Nimbus::Ref<Nimbus::Renderer>> m_renders;
    std::vector<Nimbus::Color> m_renderAlphas;
    int m_fadeTime = FadeTotalTime;
};

/// On the fighter's skeleton point of the row, facing the fighter's way, at the row's offset times its model scale.
void PlaceOnFighter(Nimbus::NBU3dEffect& effect, const NBFightCharacter& character, const Nimbus::CfgSkillEffect& row);

/// Hidden effects for reuse, at most `capacity` for each resource id, oldest first.
class EffectCache {
public:
    explicit EffectCache(std::size_t capacity) : m_capacity(capacity) {}

    /// The oldest hidden effect of that resource, or null.
    EffectPtr Take(std::uint32_t effectId);
    bool IsFull(std::uint32_t effectId);
    void Append(const EffectPtr& effect);
    /// Every hidden effect, in the cache's order.
    std::vector<EffectPtr> All() const;
    void Clear() { m_caches.Clear(); }
    std::size_t Count() const;

private:
    std::size_t m_capacity;
    BattleSortedDictionary<std::uint32_t, std::vector<EffectPtr>> m_caches;
};

/// Notes the effect's resource, so that the battle's reset lets it go.
void AddResource(ResourceList& resources, const Nimbus::NBU3dEffect& effect);
/// Drops each resource's own hold on its asset, which other holders may still use, and empties the list.
void UnloadResources(ResourceList& resources);
/// Destroys each effect once, however often it is listed.
void DestroyEach(const std::vector<EffectPtr>& effects);

} // namespace Vantor
