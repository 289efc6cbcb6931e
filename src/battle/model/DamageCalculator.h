#pragma once

#include "battle/model/BattleTypes.h"

/// The damage and healing formulas. They give amounts and apply none; all rolls are the sender's.
namespace Vantor::DamageCalculator {

/// What one skill hit brings beside the two fighters' attributes. Chances and reductions are per mille.
struct SkillHit {
    /// Per mille of the sender's attack.
    Fix64 power;
    /// The script's plain multiplier.
    Fix64 damageCorrect = Fix64::One;
    Fix64 hurtLessenOdds;
    Fix64 ignoreHurtLessenOdds;
    Fix64 passThrough;
    /// Cannot be dodged.
    bool mustBe = false;
    std::uint8_t damageEnemyType = DamageKind::Physical;
    Fix64 dodgeOdds;
    Fix64 critOdds;
    /// Into how many parts the power is divided; 0 leaves it whole.
    Fix64 damageTimes;
    /// Negative for damage that belongs to no skill.
    std::int32_t skillPos = -1;
};

/// 0 for a dodged hit or no power, 1 for a warded hit, otherwise at least 1.
Fix64 CalcSkillDamage(CharacterInfo& sender, CharacterInfo& target, const SkillHit& hit, bool& bCrit);
/// Rolls once; true when the hit is dodged.
bool DudgeDodge(CharacterInfo& sender, std::uint8_t damageEnemyType, Fix64 dodgeOdds);
/// One tick of a damage over time.
Fix64 CalcDotDamage(const CharacterInfo& sender, const CharacterInfo& target, Fix64 power, Fix64 hurtLessenOdds);
/// A heal with both sides' bonuses, which may make it negative.
Fix64 CalTreatment(CharacterInfo& sender, const CharacterInfo& target, Fix64 value);
/// The sender's lifesteal as a ratio.
Fix64 CalcBloodSucking(const CharacterInfo& sender);

} // namespace Vantor::DamageCalculator
