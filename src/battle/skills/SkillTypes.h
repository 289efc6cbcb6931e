#pragma once

#include <cstdint>

namespace Vantor {

/// The phases of a skill.
enum class SkillState : std::uint8_t { Begin, StandBy, Prepare, Move, Action, Cool };

/// What starts a skill. `Active` marks the ultimate.
enum class SkillTriggerType : std::uint8_t { Auto, Active, Passive, WaitPassive, BreakPassive, Replace };

/// A skill's script id, and the kind of the bullets that it fires.
enum class SkillType : std::int32_t {
    Normal = 1,
    Trace,
    Teleport,
    Move,
    BuffTrace,
    Link,
    LinkOnce,
    Sprint,
    SortLink,
    Summon,
    FixedPoint = 999,
};

enum class FaceToType : std::uint8_t { None, Target, NearestEnemy, NearestFriend };

} // namespace Vantor
