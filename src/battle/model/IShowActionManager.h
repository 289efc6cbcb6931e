#pragma once

#include "base/EAnimName.h"
#include "battle/buffs/BuffHandle.h"

#include <span>
#include <variant>

namespace Vantor {

enum class ShowActionType : std::int32_t {
    None,
    Pos,
    Face,
    Skill,
    Animation,
    Die,
    Bullet,
    Buff,
    Damage,
    Audio,
    BuffEnd,
    HideBody,
    SummonObject,
};

enum class ShowActionState : std::uint8_t { Add, Remove };
enum class BattleAudioType : std::uint8_t { Skill, Hurt };

struct ShowActionAudioInfo {
    std::uint32_t AudioID = 0;
    float Volume = 1;
    Vantor::BattleAudioType BattleAudioType = Vantor::BattleAudioType::Skill;
};

/// One thing for the presentation to show. Its target is good until the battle's reset.
struct ShowActionInfo {
    /// The extra argument of the operation that queued it.
    using Payload = std::variant<std::monostate, std::uint32_t, bool, EAnimName, std::vector<std::string>, BuffHandle,
                                 ShowActionAudioInfo>;

    CharacterInfo* Target = nullptr;
    ShowActionType showActionType = ShowActionType::None;
    Payload CustomDatas;
    ShowActionState State = ShowActionState::Add;
};

/// The queue through which the battle rules reach the presentation. No rule depends on it.
class IShowActionManager {
public:
    virtual ~IShowActionManager() = default;

    virtual void AddSkillAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) = 0;
    virtual void AddBulletAction(CharacterInfo& target, ShowActionState state) = 0;
    virtual void AddPosAction(CharacterInfo& target, ShowActionState state) = 0;
    virtual void AddFaceAction(CharacterInfo& target, bool smooth, ShowActionState state) = 0;
    virtual void AddAnimationAction(CharacterInfo& target, EAnimName anim, ShowActionState state) = 0;
    virtual void AddDieAction(CharacterInfo& target, ShowActionState state) = 0;
    /// `cds`: the milliseconds until the body hides, and how long it stays hidden.
    virtual void AddHideBodyAction(CharacterInfo& target, std::span<const std::string> cds, ShowActionState state) = 0;
    virtual void AddBuffAction(CharacterInfo& target, BuffInfo& buff, ShowActionState state) = 0;
    virtual void AddDamageAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) = 0;
    virtual void AddBuffEndAction(CharacterInfo& target, std::uint32_t effect, ShowActionState state) = 0;
    virtual void AddSummonObjectAction(CharacterInfo& target, std::uint32_t summonId, ShowActionState state) = 0;
    virtual void AddAudioAction(CharacterInfo& target, std::uint32_t audio, float volume,
                                BattleAudioType battleAudioType, ShowActionState state) = 0;
};

} // namespace Vantor
