#pragma once

#include "battle/flow/FightModel.h"

namespace Nimbus {
struct CfgBattleFormationGroup;
struct CfgBattlePosFormation;
} // namespace Nimbus

namespace Vantor {

/// Which camp is the player's, and where the slots of each camp stand. Its battle manager owns it.
class FightFormationManage : public Trackable {
public:
    using Positions = std::vector<Fix64Vector3>;

    explicit FightFormationManage(const FightModel& model) : m_model(model) {}

    std::int32_t HeroCamp() const { return m_heroCamp; }
    void SetHeroCamp(std::int32_t camp) { m_heroCamp = camp; }
    std::int32_t EnemyCamp() const { return m_enemyCamp; }
    void SetEnemyCamp(std::int32_t camp) { m_enemyCamp = camp; }

    /// By camp.
    const std::map<std::int32_t, const CfgBattlePosFormation*>& BattlePosFormation() const {
        return m_battlePosFormation;
    }
    const std::map<std::int32_t, Positions>& BattlePos() const { return m_battlePos; }
    /// Empty for a camp without a formation.
    Positions BattlePosOf(std::int32_t camp) const;

    /// The enemy's wave decides the formations of both camps. False, and logged, when a formation has no row.
    bool SetFormation(std::uint32_t battleTimes, std::uint32_t waveIndex);
    /// The camps stay.
    void Reset();

private:
    const CfgBattleFormationGroup* FindGroup(std::uint32_t battleTimes, std::uint32_t waveIndex) const;
    bool LayOut(std::int32_t camp, std::uint32_t formationId);

    const FightModel& m_model;
    std::int32_t m_heroCamp = FightCamp::Atk;
    std::int32_t m_enemyCamp = FightCamp::Def;
    std::map<std::int32_t, const CfgBattlePosFormation*> m_battlePosFormation;
    std::map<std::int32_t, Positions> m_battlePos;
};

} // namespace Vantor
