#pragma once

#include "battle/skills/AbstractSkillTriger.h"
#include "battle/skills/SkillTypes.h"

namespace Vantor {

/// Fires bullets for the skill in the run's slot, and then turns the caster toward the first.
class LaunchTriger : public AbstractSkillTriger {
protected:
    /// Reads the target mode.
    void Begin(const TriggerStep& step, ParamReader& read) override;

    /// Does nothing while scripts are nested too deeply.
    void Launch(const TriggerStep& step, SkillType type, std::int32_t index, CharacterInfo* target,
                const Fix64Vector3& aim, CharacterInfo* chainStart = nullptr);
    /// At the target, or without one at the skill's target point.
    void Fire(const TriggerStep& step, SkillType type, std::size_t index, CharacterInfo* target);
    void FaceFirstAim(const TriggerStep& step) const;

    std::uint8_t m_targetRandomType = 0;
    SkillInfo* m_skillInfo = nullptr;
    CharacterList m_liveTargets;

private:
    /// The origin stands for none.
    Fix64Vector3 m_firstAim;
};

/// `tracebullet(mode, radius, count)` fires bullets of the script's own kind. Modes: 0 at every target; 1 at a random
/// one, 5 at the first, and both strike it off; 3 and 4 at `count` fighters within the radius, with and without the
/// caster; any other at a random one.
class TraceBulletTriger : public LaunchTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;
    bool FiresAround() const;
    void FireAround(const TriggerStep& step, SkillType type);
    std::size_t DrawSearchTarget(const CharacterInfo& caster) const;
    void FireAtOne(const TriggerStep& step, SkillType type);

    Fix64 m_triggerParam1;
    std::int32_t m_triggerParam2 = 0;
    CharacterList m_searchTargets;
};

/// `fixedbullet(mode)` places fixed-point bullets, by modes 0 to 2 as above. A bullet places one where it was heading.
class FixedPointBulletTriger : public LaunchTriger {
    bool Run(const TriggerStep& step) override;
};

/// `stopbullet()` ends the bullet that runs it.
class StopBulletTriger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) override;
};

/// Ends all the caster's bullets of one kind.
class StopAllBulletsTriger : public AbstractSkillTriger {
protected:
    explicit StopAllBulletsTriger(SkillType type) : m_type(type) {}

private:
    bool Run(const TriggerStep& step) override;

    SkillType m_type;
    std::vector<BulletInfo*> m_removes;
};

/// `stopalllinkoncebullet()`
class StopAllLinkOnceBulletTriger : public StopAllBulletsTriger {
public:
    StopAllLinkOnceBulletTriger() : StopAllBulletsTriger(SkillType::LinkOnce) {}
};

/// `stopallSortlinkbullet()`
class StopAllSortLinkBulletTriger : public StopAllBulletsTriger {
public:
    StopAllSortLinkBulletTriger() : StopAllBulletsTriger(SkillType::SortLink) {}
};

/// `dudgealllinkbullet(0) { ... }` starts its body once the caster has no beam left. Any other number does nothing.
class DudgeAllLinkBulletTriger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::uint32_t m_times = 0;
};

} // namespace Vantor
