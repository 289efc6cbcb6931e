#pragma once

#include "base/Clock.h"
#include "engine/effects/SceneDecorations.h"

#include <map>

namespace Nimbus {

struct CfgLevelEntry;

/// A transfer point: an effect in the scene that asks the server for the map change when the player walks into it,
/// at most once every five seconds.
class Transport final : public TDynamicElement {
public:
    static constexpr std::chrono::seconds TriggerPause{5};

    static std::shared_ptr<Transport> Create(std::uint32_t displayId, const CfgLevelEntry* entryInfo);
    /// Null for an index that is absent; nothing fills the table.
    static Transport* GetByIndex(int index);

    void AddLoadHandle(EffectPtr effect) override;
    void NBOnTriggerEnter(Collider* other, Value target) override;

    const CfgLevelEntry* entryInfo = nullptr;
    Clock::UtcTime nextTriggerTime;

    static inline std::map<int, Transport*> m_allTransPoint;

private:
    Transport();
};

} // namespace Nimbus
