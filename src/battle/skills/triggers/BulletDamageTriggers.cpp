/*
 * Deals the damage of bullets in flight. One trigger strikes the bullet's own target, once or at
 * intervals; the other sweeps an area around the bullet and strikes the fighters found there.
 * `Begin` reads the script's parameters into members and the shared `m_strike`, and `Run` strikes
 * when a hit is due. After the strikes come the power reply and the buffs. When the movement is
 * over, `Run` calls `StartBody` and returns false.
 */
#include "battle/skills/triggers/BulletDamageTriggers.h"

#include "base/Numbers.h"
#include "battle/model/BulletInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"

namespace Vantor {

namespace {

using namespace DamageStaticTrigger;

/// A chain lists a power for each link, and the last serves all further ones.
Fix64 ReadLinkPower(const TriggerStep& step, ParamReader& read) {
    const SkillInfo* current = CurSkillOf(step.User());
    if ((current ? *current : step.Skill()).DisplayType() != SkillType::SortLink) {
        return read.Fix();
    }
    std::string_view power;
    std::int32_t link = 0;
    ForEachEntry(read.Text(), [&](std::string_view entry) {
        // Overwrites the power until the bullet's own link is reached. With entries 300, 200 and
        // 100, link 1 gets 200 and link 5 gets 100. An entry that is not a whole number counts as
        // 0.
        if (link++ <= step.Bullet().Index()) {
            power = entry;
        }
    });
    return Fix64(ParseNumber<std::int32_t>(power).value_or(0));
}

} // namespace

void BulletDamageTriger::BeginFlight(const TriggerStep& step) {
    // Hits give power by the skill, so nothing is struck without it.
    SkillOf(*step.Bullet().Parent(), step.instance.SkillPos());
    // The factor shrinks or grows from strike to strike, so a new flight has to start at one
    // again. With the countdown at zero, a repeating link strikes in its first tick.
    m_strike.damageChange = Fix64::One;
    m_countTime = {};
}

Fix64 BulletDamageTriger::OrdinaryCrit(const BulletInfo& bullet) const {
    // With a parameter of 2, bullets 0 and 1 get the factor and later ones do not.
    return m_strike.critType == CritType::FirstBullets && bullet.Index() < m_critParam ? m_crit : Fix64::One;
}

void LinkDamageTriger::Begin(const TriggerStep& step, ParamReader& read) {
    BeginFlight(step);
    // The reads below follow the order of the script's parameters. Moving one shifts the meaning
    // of those after it.
    ReadSides(step, read);
    const Fix64 actionCD = read.Fix();
    m_strike.damageTimes = read.TextFix();
    m_traceDamage = read.Byte();
    m_strike.critType = read.Byte();
    m_critParam = read.Int();
    m_crit = read.Fix();
    ReadOdds(read);
    m_damageChange = read.Fix();
    m_strike.power = ReadLinkPower(step, read);
    ReadAftermath(read);
    read.UInts(m_damageAudio);
    m_strike.damageAudioVolume = read.Float();

    m_damageCount = 0;
    // A time of 1000 for 4 strikes gives one every 250.
    m_interval = m_strike.damageTimes > Fix64::Zero ? actionCD / m_strike.damageTimes : Fix64::Zero;
    // An interval of zero or less would keep the loop in `Run` from ever ending, so such a script
    // falls back to the single strike.
    if (m_traceDamage != TraceDamage::OwnTarget && m_interval <= Fix64::Zero) {
        Report(step, "it has no time between its strikes, and makes only one");
        m_traceDamage = TraceDamage::OwnTarget;
    }
}

bool LinkDamageTriger::Run(const TriggerStep& step) {
    if (m_traceDamage != TraceDamage::OwnTarget) {
        m_countTime -= step.delta;
        // Catches up on a long tick. With an interval of 100 and a first tick of 250 the countdown
        // goes from -250 to 50, which makes three strikes.
        while (m_countTime <= Fix64::Zero) {
            m_countTime += m_interval;
            CalDamage(step);
            // Applied after the strike, so a factor of 0.8 gives 1, 0.8, 0.64. It also applies
            // when there was no target to strike.
            m_strike.damageChange *= m_damageChange;
        }
    } else if (m_damageCount == 0) {
        // The count rises only when there is a target, so a bullet without one tries again in the
        // next tick.
        CalDamage(step);
    }
    if (step.sender.MovementStateInfo().IsMoving()) {
        return true;
    }
    StartBody(step);
    return false;
}

void LinkDamageTriger::CalDamage(const TriggerStep& step) {
    const BulletInfo& bullet = step.Bullet();
    CharacterInfo* target = bullet.Target();
    if (!target) {
        return;
    }
    ++m_damageCount;
    m_damageResults1.assign(1, target);
    m_damageResults2.clear();
    m_strike.crit = OrdinaryCrit(bullet);
    m_strike.damageAudio = SoundOf(m_damageAudio, m_damageCount);
    // The crit odds are the target's own; the server's replay takes them from there too.
    if (const std::optional<Fix64> damage = Strike(step, *target, *target)) {
        ReplyPower(step, *target, *damage, 0);
        m_damageResults2.push_back(target);
    }
    // In a sorted chain only the bullet with index 0 triggers buffs. The others have already dealt
    // their damage and given power by now.
    if (bullet.SkillType() == SkillType::SortLink && bullet.Index() != 0) {
        return;
    }
    const Cast cast = CastOf(step, bullet.SkillTimes());
    ActiveBuffTrigger(cast, m_damageResults2, m_activeBuff);
    HandOutBuffs(cast, GetBuffRows(m_hitBuffTriggerGroup), m_damageResults1, m_damageResults2);
}

void TraceDamageTriger::Begin(const TriggerStep& step, ParamReader& read) {
    constexpr std::size_t CritParamPosition = 12;
    BeginFlight(step);
    ReadSides(step, read);
    m_maxDamageTimes = read.UInt();
    m_traceWidth = read.Fix();
    m_traceDamageInterval = read.Fix();
    m_traceDamage = read.Byte();
    m_triggerType = read.Byte();
    m_triggerArea = static_cast<TriggerArea>(read.Byte());
    m_triggerParam1 = read.Fix();
    m_triggerParam2 = read.Fix();
    m_strike.critType = read.Byte();
    m_critParam = read.Int();
    // The same parameter in its second form: `OrdinaryCrit` compares the whole number, while the
    // core range needs the fixed-point value. This position is absolute, so it has to change when
    // a parameter is inserted before it.
    const Fix64 critParamFix = read.At(CritParamPosition).Fix();
    m_crit = read.Fix();
    ReadOdds(read);
    m_damageChange = read.Fix();
    m_strike.power = read.Fix();
    ReadAftermath(read);
    m_strike.damageAudio = read.UInt();
    m_strike.damageAudioVolume = read.Float();

    m_centerCritRange = m_strike.critType == CritType::Core ? critParamFix : Fix64::Zero;
    // Hits are counted per fighter and per flight. Old counts would use up the limit of the next
    // flight.
    m_damageTimes.Clear();
}

bool TraceDamageTriger::Run(const TriggerStep& step) {
    const BulletInfo& bullet = step.Bullet();
    // Comes before the movement check, so a sweep that is due still happens in the tick in which
    // the bullet arrives.
    if (IsDue(m_countTime, step.delta) && m_traceDamage != TraceDamage::Nobody && !bullet.OutScene()) {
        Sweep(step);
    }
    if (bullet.MovementStateInfo().IsMoving()) {
        return true;
    }
    if (TriggerType::PlacesBullet(m_triggerType)) {
        step.instance.SendMessage("createfixedbullet");
    }
    StartBody(step);
    return false;
}

void TraceDamageTriger::Sweep(const TriggerStep& step) {
    const BulletInfo& bullet = step.Bullet();
    const CharacterManager& characters = ContextOf(*bullet.Parent()).Characters();
    m_searchTargets.clear();
    m_coreTargets.clear();
    if (m_triggerArea == TriggerArea::CentredRect) {
        characters.GetCharactersInRect(bullet.Parent(), bullet.Position(), bullet.MovementStateInfo().Rotate().Y,
                                       m_triggerParam1, m_triggerParam2 / Fix64::Two, m_strike.skillCampId, BothCamps,
                                       m_centerCritRange, m_searchTargets, &m_coreTargets);
    } else {
        characters.GetCharactersInCircle(bullet.Parent(), bullet.Position(), m_traceWidth, m_strike.skillCampId,
                                         BothCamps, Fix64::Zero, m_searchTargets, &m_coreTargets, false);
    }

    // Both lists go through the buff rows and their draws, even an empty one.
    const BuffRows rows = GetBuffRows(m_hitBuffTriggerGroup);
    // Starts again for each sweep but runs on through both lists, so fighters in the core continue
    // the numbering of the others.
    m_triggerCount = 0;
    CalSkillDamage(step, m_searchTargets, OrdinaryCrit(bullet), rows);
    CalSkillDamage(step, m_coreTargets, m_crit, rows);
    // For `OwnTarget` no new wait is set; the limit in `CountHit` is what bounds its hits.
    if (m_traceDamage != TraceDamage::OwnTarget) {
        m_countTime = m_traceDamageInterval;
    }
}

/// Whether the fighter is struck now.
bool TraceDamageTriger::CountHit(const BulletInfo& bullet, CharacterInfo& target) {
    const bool takesPart = m_traceDamage == TraceDamage::Everybody ||
                           (m_traceDamage == TraceDamage::OwnTarget && &target == bullet.Target());
    // Evaluated only for fighters that take part, so the rest use up none of their hits.
    return takesPart && CountUpTo(m_maxDamageTimes, m_damageTimes.GetOrAdd(&target));
}

void TraceDamageTriger::CalSkillDamage(const TriggerStep& step, const CharacterList& targets, Fix64 crit,
                                       BuffRows rows) {
    const BulletInfo& bullet = step.Bullet();
    m_damageResults1.clear();
    m_damageResults2.clear();
    m_strike.crit = crit;
    for (CharacterInfo* target : targets) {
        if (!CountHit(bullet, *target)) {
            continue;
        }
        const std::optional<Fix64> damage = Strike(step, *target, *bullet.Parent());
        // The change builds up per fighter struck, through both lists and on into later sweeps.
        // With 0.9, three fighters get 1, 0.9 and 0.81, and the next sweep begins at 0.729.
        if (m_traceDamage != TraceDamage::OwnTarget) {
            m_strike.damageChange *= m_damageChange;
        }
        // The first list holds every fighter counted as hit, the second only those for whom
        // `Strike` returned a value. The buff step needs both.
        m_damageResults1.push_back(target);
        if (!damage) {
            continue;
        }
        m_damageResults2.push_back(target);
        // Only a negative result gives power and advances the number, so a zero or positive one
        // leaves no gap in the sequence.
        if (*damage < Fix64::Zero) {
            ReplyPower(step, *target, *damage, m_triggerCount++);
        }
    }
    const Cast cast = CastOf(step, bullet.SkillTimes());
    ActiveBuffTrigger(cast, m_damageResults2, m_activeBuff);
    HandOutBuffs(cast, rows, m_damageResults1, m_damageResults2);
}

} // namespace Vantor
