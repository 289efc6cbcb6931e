#pragma once

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/fixed/BattleRandomHelper.h"
#include "battle/model/CharacterInfo.h"
#include "battle/model/ISkillController.h"
#include "battle/model/SceneContextInfo.h"
#include "framework/log/front/LogSystem.h"

/// Small rules that the buff engine, its logics and the corrections share.
namespace Vantor::BuffRules {

/// The value type of every change of power that a buff or correction makes.
inline constexpr std::uint8_t ShownPower = 1;
/// A loop that has gone round this often in one call is feeding itself.
inline constexpr int MaxRounds = 10'000;

/// Reads a column of numbers joined by "|". An entry that is no number is logged and left out.
template <class Whole = std::int32_t>
std::vector<Whole> ParseList(std::string_view text, std::string_view column, std::uint32_t rowId) {
    std::vector<Whole> numbers;
    for (const std::string_view piece : Split(text, '|', EmptyParts::Skip)) {
        if (const std::optional<Whole> number = ParseNumber<Whole>(piece)) {
            numbers.push_back(*number);
        } else {
            LogSystem::Error("{0} of row {1}: \"{2}\" is no number", column, rowId, piece);
        }
    }
    return numbers;
}

/// Draws once, whatever the chance. A fighter that has left the battle has no generator, and fails.
inline bool Rolls(const CharacterInfo& fighter, std::int64_t perMille) {
    constexpr std::int32_t Bound = 1001;
    return fighter.RandomHelper() && fighter.RandomHelper()->Next(Bound) <= perMille;
}

inline SkillInfo* CurrentSkill(const CharacterInfo& fighter) {
    return fighter.SkillController() ? fighter.SkillController()->GetCurSkill() : nullptr;
}

/// Neither an immunity nor the current skill protects it from control.
inline bool CanBeControlled(const CharacterInfo& fighter) {
    const ISkillController* controller = fighter.SkillController();
    return !fighter.IsHaveStateFlag(CST_ImmuneControl) && (!controller || controller->GetInterruptState());
}

inline void InterruptSkill(CharacterInfo& fighter) {
    if (ISkillController* controller = fighter.SkillController()) {
        controller->InterruptSkill();
    }
}

/// No crit and no skill damage, but subject to the buffs that change damage.
inline void ChangeHp(CharacterInfo& target, CharacterInfo* sender, Fix64 change, bool showFlowText = true) {
    target.SetHp(sender, OT_Relative, change, false, showFlowText, false, true);
}

inline void ChangePower(CharacterInfo& target, Fix64 change) {
    target.SetPower(OT_Relative, change, ShownPower);
}

/// A camp of that fighter's battle, dead ones too. The list grows only between frames.
inline const UserList& CampOf(const CharacterInfo& fighter, std::int32_t campId) {
    static const UserList nobody;
    return fighter.BelongContextInfo() ? fighter.BelongContextInfo()->Characters().UserMgr().CampUsers(campId) : nobody;
}

inline Fix64 HpPerMille(const CharacterInfo& fighter) {
    return fighter.ActualProperty().HpRatio() * Fix64::Thousand;
}

inline bool IsInFrontRow(const CharacterInfo& fighter) {
    constexpr std::uint32_t LastFrontSlot = 2;
    return fighter.ActualProperty().Pos() <= LastFrontSlot;
}

} // namespace Vantor::BuffRules
