/*
 * Strikes the targets of a skill or bullet and hands out the buffs that go with the strike. Begin
 * reads the parameters, then Run finds the targets, reports the number of enemies among them and
 * strikes two lists in turn: the ordinary targets and those in the critical centre, which have a
 * factor of their own. Buff rows tied to a strike act within each list's pass, and the rest follow
 * when both passes are done. The lists and the strike data are members that the passes share, so
 * the order of the steps matters.
 */
#include "battle/skills/triggers/DamageTriger.h"

#include "battle/model/BulletInfo.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"

#include <algorithm>

namespace Vantor {

namespace {

using namespace DamageStaticTrigger;

/// The values of "TriggerCamp"; any other keeps everybody.
constexpr std::uint8_t OnlyEnemies = 0;
constexpr std::uint8_t OnlyFriends = 1;

constexpr std::int32_t FullTeam = 5;
// These give a rect without a mark its direction: it lies along the Z axis, and its start is moved
// back against that axis.
constexpr Fix64Vector3 Forward{Fix64::Zero, Fix64::Zero, Fix64::One};
constexpr Fix64Vector3 Backward{Fix64::Zero, Fix64::Zero, Fix64::MinusOne};

/// Rows that act on each list as it is struck. The others wait until both are.
bool FollowsStrike(const CfgSkillBuffTrigger& row) {
    return TypeOf(row) == DamageBuffTriggerType::Target || TypeOf(row) == DamageBuffTriggerType::TargetOnDamage;
}

} // namespace

void DamageTriger::Begin(const TriggerStep& step, ParamReader& read) {
    constexpr std::size_t CritParamPosition = 7;
    // The reads follow the order of the script's parameters, so moving one shifts all that come
    // after it.
    ReadSides(step, read);
    m_triggerArea = static_cast<TriggerArea>(read.Byte());
    m_triggerParam1 = read.Fix();
    m_triggerParam2 = read.Fix();
    m_strike.critType = read.Byte();
    m_critParamFix = read.Fix();
    // Fetched by position and as a whole number, since FirstBullets compares it with a bullet's
    // index. LowHp and Core use the fixed-point value instead.
    m_critParam = read.At(CritParamPosition).Int();
    m_crit = read.Fix();
    m_triggerCamp = read.Byte();
    ReadOdds(read);
    m_strike.power = read.Fix();
    ReadAftermath(read);
    read.UInts(m_damageAudio);
    m_strike.damageAudioVolume = read.Float();
    m_strike.damageTimes = read.TextFix();

    const BulletInfo* bullet = step.sender.AsBullet();
    m_skillInfo = &step.Skill();
    // A bullet carries the count it was launched with. The skill's own count may have moved on by
    // the time the bullet strikes.
    m_skillTimes = bullet ? bullet->SkillTimes() : m_skillInfo->Times();
    // The same parameter is a range for Core but a share of HP for LowHp, so it must not reach the
    // searches as a range in other modes.
    m_centerCritRange = m_strike.critType == CritType::Core ? m_critParamFix : Fix64::Zero;
    m_triggerCount = 0;
}

bool DamageTriger::Run(const TriggerStep& step) {
    // Worked out before the strikes, so that opponents who fall to this one do not raise its
    // factor.
    const Fix64 ordinaryCrit = OrdinaryCrit(step);
    FindTargets(step);
    const BuffRows rows = GetBuffRows(m_hitBuffTriggerGroup);
    RaiseHitCount(step);
    CalSkillDamage(step, m_searchTargets, ordinaryCrit, rows);
    CalSkillDamage(step, m_coreTargets, m_crit, rows);

    const Cast cast = CastOf(step, m_skillTimes);
    // A row acts on the ordinary list and then on the core list, in separate calls. Both are
    // passed as found, without the camp filter and whether or not the strike hit.
    for (const CfgSkillBuffTrigger* row : rows) {
        for (const CharacterList* targets : {&m_searchTargets, &m_coreTargets}) {
            if (!FollowsStrike(*row) && !targets->empty()) {
                DamageBuffTrigger(cast, *targets, *row, m_buffTriggers);
            }
        }
    }
    RememberReceivers(step.instance);
    return false;
}

Fix64 DamageTriger::OrdinaryCrit(const TriggerStep& step) const {
    if (m_strike.critType == CritType::FirstBullets) {
        const BulletInfo* bullet = step.sender.AsBullet();
        // Indexes start at 0: with a parameter of 2, bullets 0 and 1 get the factor and bullet 2
        // gets 1. A strike that does not come from a bullet also gets 1.
        return bullet && bullet->Index() < m_critParam ? m_crit : Fix64::One;
    }
    if (m_strike.critType == CritType::FewOpponents) {
        const std::int32_t camp = m_strike.skillCampId == FightCamp::Atk ? FightCamp::Def : FightCamp::Atk;
        const auto living = static_cast<std::int32_t>(ContextOf(step.User()).Characters().UserMgr().GetUserNum(camp));
        // The bonus halves with each further living opponent. With m_crit at 0.8, one opponent
        // gives 1.8, two give 1.4, three 1.2 and four 1.1, while a full team gives no bonus.
        return living == FullTeam ? Fix64::One : Fix64::One + m_crit / Fix64::Pow(Fix64::Two, Fix64(living - 1));
    }
    return Fix64::One;
}

void DamageTriger::FindTargets(const TriggerStep& step) {
    // The shape searches can add to these lists, so leftovers from an earlier run would be struck
    // again.
    m_searchTargets.clear();
    m_coreTargets.clear();
    const BulletInfo* bullet = step.sender.AsBullet();
    const CharacterList& marks = m_skillInfo->GetTargets();
    if (m_triggerArea == TriggerArea::MoveTarget) {
        if (m_skillInfo->MoveTarget()) {
            m_searchTargets.push_back(m_skillInfo->MoveTarget());
        }
    } else if (m_triggerArea == TriggerArea::Marks) {
        if (!bullet) {
            m_searchTargets = marks;
        } else if (bullet->Target()) {
            m_searchTargets.push_back(bullet->Target());
        }
    } else if (!bullet && !marks.empty()) {
        for (const CharacterInfo* mark : marks) {
            SearchAt(step, *mark);
        }
    } else {
        // Only these two shapes can do without a mark.
        const Fix64Vector3& markPos = bullet ? bullet->TargetPos() : m_skillInfo->TargetPos();
        // A bullet comes here even if the skill has marks, and searches around the point it was
        // aimed at. Fan and Rect take their heading from a mark, so they find nobody here.
        if (m_triggerArea == TriggerArea::Circle) {
            SearchCircle(step.User(), markPos);
        } else if (m_triggerArea == TriggerArea::CentredRect) {
            SearchCentredRect(step.User(), markPos, Fix64::AngleY(Forward), Backward);
        }
    }
}

/// Each circle replaces the ordinary targets found so far. The other shapes add to them, so overlaps strike twice.
void DamageTriger::SearchAt(const TriggerStep& step, const CharacterInfo& mark) {
    const CharacterInfo& caster = step.sender;
    // With both on one spot the difference is the zero vector and has no angle, so the heading
    // comes from the way a fighter faces: the caster for Fan and Rect, the mark for CentredRect.
    const bool standsOnMark = mark.Position() == caster.Position();
    const auto headingOr = [&](const CharacterInfo& fallback) {
        return standsOnMark ? fallback.MovementStateInfo().Rotate().Y
                            : Fix64::AngleY(mark.Position() - caster.Position());
    };
    switch (m_triggerArea) {
    case TriggerArea::Circle:
        SearchCircle(caster, mark.Position());
        break;
    case TriggerArea::Fan:
        ContextOf(caster).Characters().GetCharactersInFan(
            &caster, caster.Position(), headingOr(caster), m_triggerParam1, m_triggerParam2, m_strike.skillCampId,
            BothCamps, m_centerCritRange, m_searchTargets, &m_coreTargets);
        break;
    case TriggerArea::Rect:
        SearchRect(caster, caster.Position(), headingOr(caster));
        break;
    case TriggerArea::CentredRect: {
        const Fix64 heading = headingOr(mark);
        // On the mark itself there is no shift, so the rect begins at the mark instead of being
        // centred on it.
        const Fix64Vector3 backward = standsOnMark ? Fix64Vector3::Zero : Fix64::GetDirY(heading + Fix64::HalfRound);
        SearchCentredRect(caster, mark.Position(), heading, backward);
        break;
    }
    default:
        break;
    }
}

void DamageTriger::SearchCircle(const CharacterInfo& user, const Fix64Vector3& center) {
    ContextOf(user).Characters().GetCharactersInCircle(&user, center, m_triggerParam1, m_strike.skillCampId, BothCamps,
                                                       m_centerCritRange, m_searchTargets, &m_coreTargets, false);
}

void DamageTriger::SearchRect(const CharacterInfo& user, const Fix64Vector3& start, Fix64 forwardAngle) {
    ContextOf(user).Characters().GetCharactersInRect(&user, start, forwardAngle, m_triggerParam1, m_triggerParam2,
                                                     m_strike.skillCampId, BothCamps, m_centerCritRange,
                                                     m_searchTargets, &m_coreTargets);
}

void DamageTriger::SearchCentredRect(const CharacterInfo& user, const Fix64Vector3& center, Fix64 forwardAngle,
                                     const Fix64Vector3& backward) {
    // The search measures from the near edge, so the start lies half a length behind the centre.
    // With a length of 6, a centre at z 10 and a backward of (0, 0, -1), the start is at z 7 and
    // the rect reaches to z 13.
    SearchRect(user, center + backward * (m_triggerParam2 / Fix64::Two), forwardAngle);
}

void DamageTriger::RaiseHitCount(const TriggerStep& step) const {
    CharacterInfo& sender = step.sender;
    const auto isEnemy = [&](const CharacterInfo* target) { return target->CampId() != sender.CampId(); };
    // Counted before the camp filter, so enemies that the filter drops are included, and one found
    // twice counts twice.
    const auto count = std::ranges::count_if(m_searchTargets, isEnemy) + std::ranges::count_if(m_coreTargets, isEnemy);
    sender.TriggerCorrect(CorrectEvent::HitCount, {&sender, m_strike.skillPos, static_cast<std::int32_t>(count)});
}

bool DamageTriger::PassesCampFilter(const CharacterInfo& user, const CharacterInfo& target) const {
    if (m_triggerArea == TriggerArea::Marks) {
        return true;
    }
    const bool isFriend = &target == &user || target.CampId() == m_strike.skillCampId;
    // A friend is dropped at 0 and an enemy at 1, while 2 keeps both. The user counts as a friend
    // whatever camp the skill has.
    return m_triggerCamp != (isFriend ? OnlyEnemies : OnlyFriends);
}

void DamageTriger::CalSkillDamage(const TriggerStep& step, const CharacterList& targets, Fix64 crit, BuffRows rows) {
    const CharacterInfo& user = step.User();
    m_damageTargets.clear();
    std::ranges::copy_if(targets, std::back_inserter(m_damageTargets),
                         [&](const CharacterInfo* target) { return PassesCampFilter(user, *target); });
    if (m_damageTargets.empty()) {
        return;
    }

    m_hitBuffTriggerList.clear();
    m_strike.damageAudio = SoundOf(m_damageAudio, step.instance.CircleTriggerTimes());
    for (CharacterInfo* target : m_damageTargets) {
        const CharacterProperty& attributes = target->ActualProperty();
        // Tested right before each strike, so earlier strikes have already lowered the HP. With a
        // limit of 0.5, a target at 499 of 1000 HP takes the extra factor and one at 500 does not.
        const bool isLow =
            m_strike.critType == CritType::LowHp && attributes.Hp() / attributes.HpMax() < m_critParamFix;
        m_strike.crit = isLow ? crit * m_crit : crit;
        if (const std::optional<Fix64> damage = Strike(step, *target, user)) {
            // The count runs on from the ordinary list into the core list, because it is reset in
            // Begin and not here. A target without a damage result gives no power and stays off
            // the hit list.
            m_triggerCount += ReplyPower(step, *target, *damage, m_triggerCount) ? 1 : 0;
            m_hitBuffTriggerList.push_back(target);
        }
    }

    const Cast cast = CastOf(step, m_skillTimes);
    ActiveBuffTrigger(cast, m_hitBuffTriggerList, m_activeBuff);
    for (const CfgSkillBuffTrigger* row : rows) {
        if (FollowsStrike(*row)) {
            // TargetOnDamage rows reach just the fighters that were hit, Target rows also those
            // that the strike missed.
            const bool needsHit = TypeOf(*row) == DamageBuffTriggerType::TargetOnDamage;
            DamageBuffTrigger(cast, needsHit ? m_hitBuffTriggerList : m_damageTargets, *row, m_buffTriggers);
        }
    }
    RememberReceivers(step.instance);
}

} // namespace Vantor
