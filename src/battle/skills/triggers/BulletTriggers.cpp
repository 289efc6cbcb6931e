/*
 * Launches bullets from skill scripts, and stops them or waits for them to be gone. A launching
 * trigger reads its target mode and keeps the step's skill, then picks targets in its run, sends
 * bullets out through Launch and turns the caster toward the first aim. Launch keeps its nesting
 * count on the skill instance, so a bullet script that launches again comes up against the same
 * limit. The other triggers walk the temporary list of the bullet manager.
 */
#include "battle/skills/triggers/BulletTriggers.h"

#include "base/ScopeExit.h"
#include "battle/fixed/BattleRandomHelper.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/MoveHelper.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"

namespace Vantor {

namespace {

/// The target modes that only launching triggers know.
constexpr std::uint8_t EveryTarget = 0;
constexpr std::uint8_t Around = 3;
constexpr std::uint8_t AroundButSelf = 4;
constexpr std::uint8_t InTurn = 5;

/// A bullet whose script launches another at once would fill the stack.
constexpr int MaxNestedLaunches = 200;
constexpr int MaxNestedTrigers = 1000;
/// A generator stuck at 0 would draw the caster for ever.
constexpr int MaxRedraws = 1000;

BulletManager& BulletsOf(const CharacterInfo& fighter) {
    return ContextOf(fighter).Characters().BulletMgr();
}

// The bullet is still used after RemoveBullet, so the removal must leave the object alive until
// Stop has returned.
void EndBullet(BulletInfo& bullet) {
    BulletsOf(*bullet.Parent()).RemoveBullet(bullet.GetId());
    bullet.Stop();
}

} // namespace

void LaunchTriger::Begin(const TriggerStep& step, ParamReader& read) {
    m_targetRandomType = read.Byte();
    m_skillInfo = &step.Skill();
    // Without this reset FaceFirstAim would turn the caster toward a point from an earlier run.
    m_firstAim = {};
}

void LaunchTriger::Launch(const TriggerStep& step, SkillType type, std::int32_t index, CharacterInfo* target,
                          const Fix64Vector3& aim, CharacterInfo* chainStart) {
    SkillInstance& instance = step.instance;
    ScriptNesting& nesting = instance.Nesting();
    // The flag makes the whole nest give up after one report. With 200 launches open, the next one
    // reports and returns, and further ones return without a word.
    if (!nesting.overflowed && (nesting.launches >= MaxNestedLaunches || nesting.dynamicTrigers >= MaxNestedTrigers)) {
        nesting.overflowed = true;
        Report(step, "bullets launch each other without end");
    }
    if (nesting.overflowed) {
        return;
    }
    ++nesting.launches;
    // Runs on each way out, an exception included. Just the outermost launch brings the count back
    // to 0, so the flag stays up while the inner scripts unwind and they cannot start launching
    // again.
    const ScopeExit done([&nesting] {
        if (--nesting.launches == 0) {
            nesting.overflowed = false;
        }
    });

    CharacterInfo& caster = step.User();
    BulletInfo& bullet = BulletsOf(caster).AddBullet();
    // Set before Star, because a bullet's script can begin at once.
    bullet.MovementStateInfo().SetSortLinkTarget(chainStart);
    bullet.Star(index, caster, target, aim, type, instance.SkillPos(), m_skillInfo->Times(), instance.LocalVariables(),
                instance.LocalFixs());
}

void LaunchTriger::Fire(const TriggerStep& step, SkillType type, std::size_t index, CharacterInfo* target) {
    const Fix64Vector3 aim = target ? target->Position() : m_skillInfo->TargetPos();
    // A first aim at exactly the origin counts as none, so the next bullet's aim takes its place.
    if (m_firstAim == Fix64Vector3::Zero) {
        m_firstAim = aim;
    }
    Launch(step, type, static_cast<std::int32_t>(index), target, aim);
}

void LaunchTriger::FaceFirstAim(const TriggerStep& step) const {
    if (m_firstAim != Fix64Vector3::Zero) {
        MoveHelper::FaceTo(step.sender, m_firstAim, false, true);
    }
}

bool TraceBulletTriger::FiresAround() const {
    return m_targetRandomType == Around || m_targetRandomType == AroundButSelf;
}

void TraceBulletTriger::Begin(const TriggerStep& step, ParamReader& read) {
    LaunchTriger::Begin(step, read);
    // The other modes have no radius or count, so nothing more is read for them.
    if (FiresAround()) {
        m_triggerParam1 = read.Fix();
        m_triggerParam2 = read.Int();
    }
}

bool TraceBulletTriger::Run(const TriggerStep& step) {
    const UserInfo& caster = step.Fighter();
    const auto type = static_cast<SkillType>(step.instance.SkillId());
    if (FiresAround()) {
        FireAround(step, type);
    } else if (m_skillInfo->GetTargets().empty()) {
        // Mode 0 can do without a target and fires one bullet at the skill's target point. The
        // other modes fire nothing here.
        if (m_targetRandomType == EveryTarget) {
            Fire(step, type, 0, nullptr);
        }
    } else {
        CollectLiveTargets(caster, *m_skillInfo, m_liveTargets);
        if (m_targetRandomType != EveryTarget) {
            FireAtOne(step, type);
        } else {
            // The index is the place among the live targets, so dead ones leave no gaps in the
            // numbering.
            for (std::size_t i = 0; i < m_liveTargets.size(); ++i) {
                Fire(step, type, i, m_liveTargets[i]);
            }
        }
    }
    FaceFirstAim(step);
    return false;
}

void TraceBulletTriger::FireAround(const TriggerStep& step, SkillType type) {
    CharacterInfo& caster = step.sender;
    ContextOf(caster).Characters().GetCharactersInCircle(&caster, caster.Position(), m_triggerParam1, caster.CampId(),
                                                         BothCamps, Fix64::Zero, m_searchTargets, nullptr, false);
    // Draws at random when more fighters were found than bullets are wanted, otherwise fires at
    // each in list order. With a count of 3 and 5 found, the draws see 5, 4 and 3 fighters. As the
    // count is strictly smaller, the last draw still sees at least two, which DrawSearchTarget
    // needs.
    if (m_triggerParam2 < std::ssize(m_searchTargets)) {
        for (std::int32_t launched = 0; launched < m_triggerParam2; ++launched) {
            const auto drawn = m_searchTargets.begin() + DrawSearchTarget(caster);
            // The pointer is taken out before the erase, which invalidates the iterator. The erase
            // keeps a fighter from being drawn twice.
            CharacterInfo* target = *drawn;
            m_searchTargets.erase(drawn);
            Fire(step, type, launched, target);
        }
        return;
    }
    for (std::size_t i = 0; i < m_searchTargets.size(); ++i) {
        if (m_targetRandomType == Around || m_searchTargets[i] != &caster) {
            Fire(step, type, i, m_searchTargets[i]);
        }
    }
}

/// The list holds at least two fighters.
std::size_t TraceBulletTriger::DrawSearchTarget(const CharacterInfo& caster) const {
    for (int redraws = 0; redraws <= MaxRedraws; ++redraws) {
        const std::size_t index = caster.RandomHelper()->NextIndex(m_searchTargets.size());
        if (m_targetRandomType == Around || m_searchTargets[index] != &caster) {
            return index;
        }
    }
    // Reached when the draws have all given the caster in mode 4. One of the first two places must
    // hold somebody else.
    return m_searchTargets.front() == &caster ? 1 : 0;
}

void TraceBulletTriger::FireAtOne(const TriggerStep& step, SkillType type) {
    CharacterInfo& caster = step.sender;
    // Read before the new target overwrites it below, because a new link starts where the last one
    // ended.
    CharacterInfo* chainEnd = caster.MovementStateInfo().SortLinkTarget();
    const bool isChain = type == SkillType::SortLink;
    if (m_liveTargets.empty()) {
        // The message goes out if no chain has begun. Once there is a chain end, the run just
        // fires nothing.
        if (isChain && !chainEnd) {
            step.instance.SendMessage(MoveEndMessage);
        }
        return;
    }

    CharacterInfo* target = m_liveTargets.front();
    // Striking off the front target lets the next run find another one there.
    if (m_targetRandomType == InTurn) {
        StrikeOffTarget(*m_skillInfo, *target);
    } else {
        target = &DrawTarget(caster, *m_skillInfo, m_liveTargets, m_targetRandomType == TargetRandomType::RandomOnce);
    }
    if (!isChain) {
        Fire(step, type, 0, target);
        return;
    }
    const std::int32_t link = m_skillInfo->CurSortLinkIndex();
    m_skillInfo->SetCurSortLinkIndex(link + 1);
    caster.MovementStateInfo().SetSortLinkTarget(target);
    // The first link runs from the caster to A, the next from A to B. Links bypass Fire, so no
    // first aim is kept and the caster is not turned.
    Launch(step, type, link, target, target->Position(), chainEnd ? chainEnd : &caster);
}

bool FixedPointBulletTriger::Run(const TriggerStep& step) {
    constexpr SkillType type = SkillType::FixedPoint;
    // A bullet hands on its own index, target and aim. The mode and the skill's targets play no
    // part, and nobody is turned.
    if (const BulletInfo* bullet = step.sender.AsBullet()) {
        Launch(step, type, bullet->Index(), bullet->Target(), bullet->TargetPos());
        return false;
    }

    const CharacterList& targets = m_skillInfo->GetTargets();
    CollectLiveTargets(step.sender, *m_skillInfo, m_liveTargets);
    if (m_targetRandomType != EveryTarget) {
        if (!m_liveTargets.empty()) {
            const bool strikeOff = m_targetRandomType == TargetRandomType::RandomOnce;
            Fire(step, type, 0, &DrawTarget(step.sender, *m_skillInfo, m_liveTargets, strikeOff));
        }
    } else if (targets.empty()) {
        Fire(step, type, 0, nullptr);
    } else {
        // As many as there are live targets, but at the first entries, live or not.
        for (std::size_t i = 0; i < m_liveTargets.size(); ++i) {
            Fire(step, type, i, targets.at(i));
        }
    }
    FaceFirstAim(step);
    return false;
}

bool StopBulletTriger::Run(const TriggerStep& step) {
    EndBullet(step.Bullet());
    return false;
}

bool StopAllBulletsTriger::Run(const TriggerStep& step) {
    // The bullets are collected first and ended afterwards, so that the manager is not changed
    // while its list is being walked.
    m_removes.clear();
    for (BulletInfo* bullet : BulletsOf(step.sender).Bullets().GetTempList()) {
        if (bullet->Parent() == &step.sender && bullet->SkillType() == m_type) {
            m_removes.push_back(bullet);
        }
    }
    for (BulletInfo* bullet : m_removes) {
        EndBullet(*bullet);
    }
    return false;
}

void DudgeAllLinkBulletTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_times = read.UInt();
}

bool DudgeAllLinkBulletTriger::Run(const TriggerStep& step) {
    if (m_times != 0) {
        return false;
    }
    for (const BulletInfo* bullet : BulletsOf(step.sender).Bullets().GetTempList()) {
        const bool isBeam = bullet->SkillType() == SkillType::Link || bullet->SkillType() == SkillType::LinkOnce;
        if (isBeam && bullet->Parent() == &step.sender) {
            // One beam is enough to keep waiting. The next run looks again from the start, and the
            // body starts in the first run that finds none.
            return true;
        }
    }
    StartBody(step);
    return false;
}

} // namespace Vantor
