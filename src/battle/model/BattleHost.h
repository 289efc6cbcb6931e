#pragma once

#include "battle/model/BattleTypes.h"

namespace Vantor {

class GfxSkillSystem;
struct FightLogCache;

/// What skills and buffs ask of the manager of their battle, which outlives them.
class BattleHost {
public:
    virtual Vantor::SyncTimeUtils& SyncTimeUtils() = 0;
    virtual SceneContextInfo& ContextInfo() = 0;
    virtual Vantor::GfxSkillSystem& GfxSkillSystem() = 0;
    /// The mode of the set-up.
    virtual std::uint32_t BattleMode() const = 0;
    /// The battle's trace while it replays a reported battle, else null.
    virtual FightLogCache* ErrorTrace() = 0;
    /// The camp fighters; either may be null.
    virtual UserInfo* AtkNpc() const = 0;
    virtual UserInfo* DefNpc() const = 0;

protected:
    ~BattleHost() = default;
};

} // namespace Vantor
