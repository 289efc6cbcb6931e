#pragma once

#include "battle/flow/FightRecords.h"
#include "tables/records/CharacterTables.h"

namespace Vantor {

class FightManage;

enum class CharacterPropertyUpdateType : std::uint8_t {
    Blood,
    MaxBlood,
    Power,
    Kill,
    Buff,
    Doge,
    Block,
    SkillState,
    Shield,
};

/// One change for the HUD.
struct CharacterPropertyUpdateInfo {
    std::uint32_t frame = 0;
    std::uint32_t id = 0;
    CharacterPropertyUpdateType updateType = CharacterPropertyUpdateType::Blood;
    /// The new value, its value type and the old value. A kill has the victim and the kill count; a buff has its type,
    /// its camp and 1 when it starts; the ultimate has 1 when it is ready, and the value type 1 when it starts.
    std::uint32_t val = 0;
    std::uint32_t valType = 0;
    std::uint32_t extra = 0;
};

/// Fighters that may be kept. Once their battle is reset they only hold their last attributes and statistics.
using SharedFighters = std::vector<std::shared_ptr<UserInfo>>;

/// The events of one battle manager, raised on the thread that runs its frames.
class FightSignal final : public SignalSet {
public:
    using Number = std::uint32_t;

    /// The fight map.
    Signal<Number>& enterScene() { return getSignal<Number>("enterScene"); }
    /// 0 when the fighters have been placed, 1 when the frames start.
    Signal<Number>& fightStart() { return getSignal<Number>("fightStart"); }
    /// The manager, the winning camp and the elapsed seconds.
    auto& fightEnd() { return getSignal<FightManage*, Number, Number>("fightEnd"); }
    Signal<>& waitFightEnd() { return getSignal("waitFightEnd"); }
    /// The end has been shown: the winning camp and the elapsed seconds.
    Signal<Number, Number>& dealFightEnd() { return getSignal<Number, Number>("dealFightEnd"); }
    /// The server has confirmed the battle of this id.
    Signal<Number>& fightConcluded() { return getSignal<Number>("fightConcluded"); }
    Signal<Number>& fightCharacterAppear() { return getSignal<Number>("fightCharacterAppear"); }
    /// The fighter's id, and whether it died.
    Signal<Number, bool>& fightCharacterDisappear() { return getSignal<Number, bool>("fightCharacterDisappear"); }
    /// The id of a fighter whose ultimate pauses all others.
    Signal<Number>& startBigSkill() { return getSignal<Number>("startBigSkill"); }
    auto& createFightCharacter() {
        return getSignal<UserInfo*, const FightObjectEudData&, const CfgHeroBase&>("createFightCharacter");
    }
    /// Whether an ultimate pauses the battle.
    Signal<bool>& setBigSkillState() { return getSignal<bool>("setBigSkillState"); }
    Signal<UserInfo*>& setAnimSpeed() { return getSignal<UserInfo*>("setAnimSpeed"); }
    Signal<>& onImitateEnd() { return getSignal("onImitateEnd"); }
    auto& characterUpdateProperty() { return getSignal<CharacterPropertyUpdateInfo>("characterUpdateProperty"); }
    /// The winning camp, the elapsed seconds, the attackers and the defenders.
    auto& fightResult() {
        return getSignal<Number, Number, const SharedFighters&, const SharedFighters&>("fightResult");
    }
};

} // namespace Vantor
