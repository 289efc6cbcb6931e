/*
 * Advances a fighter's regeneration clock, derives its speed factors from its properties, and
 * tracks what holds it still. Pausing is a flag and stopping a count, and either one makes the
 * attack speed read as zero without losing the stored factor.
 */
#include "battle/model/UserInfo.h"

#include "battle/model/MoveHelper.h"

namespace Vantor {

namespace {

constexpr std::uint32_t RegenerationInterval = 1000;

/// A speed of 100 adds one half; the bonus is per mille.
Fix64 SpeedFactor(Fix64 speed, Fix64 bonus) {
    // A speed of 100 with a bonus of 200 gives 1 + 0.5 + 0.2 = 1.7.
    return Fix64::One + speed / (Fix64::Hundred * Fix64::Two) + bonus / Fix64::Thousand;
}

} // namespace

void UserInfo::TickAttr(std::uint32_t delta) {
    if (IsDead()) {
        return;
    }
    m_countTime += delta;
    // Sampled before the early return, so it is fresh on every tick and not just when regeneration
    // is due.
    m_tickAtkSpeed = AtkSpeed();
    if (m_countTime < RegenerationInterval) {
        return;
    }
    // The excess is dropped, not carried over: ticks of 300 regenerate every 1200 milliseconds.
    m_countTime = 0;
    if (const Fix64 hp = ActualProperty().HpReplay(); hp > Fix64::Zero) {
        SetHp(this, OT_Relative, hp, false, true, false, true);
    }
    if (const Fix64 power = ActualProperty().PowerReplay(); power > Fix64::Zero) {
        SetPower(OT_Relative, power, 0);
    }
}

void UserInfo::ReSetSpeed() {
    ReSetAtkSpeed();
    ReSetMoveSpeed();
}

void UserInfo::ReSetAtkSpeed() {
    m_changeAtkSpeed = true;
    m_atkSpeed = SpeedFactor(ActualProperty().Speed(), ActualProperty().AtkSpeedPer());
}

void UserInfo::ReSetMoveSpeed() {
    m_moveSpeed = SpeedFactor(ActualProperty().Speed(), ActualProperty().MoveSpeedPer());
}

void UserInfo::SetPauseState(bool state) {
    m_changeAtkSpeed = true;
    m_paused = state;
}

void UserInfo::SetStopState(bool state) {
    m_changeAtkSpeed = true;
    if (!state) {
        // The count is unsigned, so a false without its earlier true would wrap it and leave the
        // fighter stopped.
        --m_stopStateNum;
    } else if (m_stopStateNum++ == 0 && MovementStateInfo().InImpactShow()) {
        MovementStateInfo().SetInImpactShow(false);
        MoveHelper::PlayAnimation(*this, EAnimName::Fight);
    }
}

void UserInfo::Reset() {
    CharacterInfo::Reset();
    m_countTime = 0;
    m_aiStateInfo.Reset();
    m_stopStateNum = 0;
    m_paused = false;
    m_atkSpeed = m_tickAtkSpeed = m_moveSpeed = Fix64::One;
    m_changeAtkSpeed = false;
    m_summonID = m_summonIndex = 0;
    m_heroTags.clear();
    m_surviveTime = m_delayTime = 0;
    m_summonHurtAdd = Fix64::One;
    m_summons.clear();
}

void UserInfo::Unlink() {
    CharacterInfo::Unlink();
    m_aiStateInfo.Reset();
    m_summons.clear();
    m_summonParent = nullptr;
}

} // namespace Vantor
