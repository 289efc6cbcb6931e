/*
 * Sets up the users of one battle, works out its mark positions and clears it for the next. Users
 * made here are linked back to this context before they are handed out.
 */
#include "battle/model/SceneContextInfo.h"

#include "battle/model/UserInfo.h"

namespace Vantor {

UserInfo& SceneContextInfo::CreateUser(std::uint32_t id, EudType eudType, std::int32_t campId, std::uint32_t typeId,
                                       std::uint32_t level, std::uint32_t summonId) {
    UserInfo& user = m_characterMgr.UserMgr().AddUser(id, eudType, campId, typeId, level, summonId);
    user.SetBelongContextInfo(this);
    // Once a boss has raised a flag, later users cannot lower it; only a reset that leaves the
    // scene does.
    m_isBossFight |= user.IsAreaBoss() || eudType == EudType::MultiWaveBoss;
    m_isNormalBossFight |= user.IsBigBoss();
    return user;
}

UserInfo& SceneContextInfo::CreateCampUser(std::int32_t campId) {
    UserInfo& user = m_characterMgr.UserMgr().NewUnlistedUser(0);
    user.SetBelongContextInfo(this);
    user.SetCampId(campId);
    return user;
}

void SceneContextInfo::SetMarkPos(bool haveBoss) {
    m_markZ = haveBoss ? std::array{Fix64::FromFloat(5.88f), Fix64::FromFloat(3.3f), Fix64::FromFloat(0.72f)}
                       : std::array{Fix64(6), Fix64(4), Fix64(8)};
}

std::optional<Fix64Vector3> SceneContextInfo::GetMarkPos(std::int32_t camp, FightMarkType markType) const {
    if (!m_markZ || markType < FightMarkType::FriendCenter || markType > FightMarkType::EnemyAfterCenter) {
        return std::nullopt;
    }
    // The remainder lets the friend and enemy marks share the same three distances.
    const Fix64 z = (*m_markZ)[(static_cast<std::size_t>(markType) - 1) % m_markZ->size()];
    // True for the attackers' own marks and for the defenders' enemy marks, so both camps get the
    // same point for the same side. With a boss, 5.88 becomes -5.88 on the defenders' side.
    const bool attackers = (camp == FightCamp::Atk) == (markType < FightMarkType::EnemyCenter);
    return Fix64Vector3(Fix64::Zero, Fix64::Zero, attackers ? z : -z);
}

void SceneContextInfo::Reset(bool outScene) {
    // Without leaving the scene, the mode, boss flags and buff card value carry over.
    if (outScene) {
        m_fightMode = 0;
        m_isBossFight = false;
        m_isNormalBossFight = false;
        m_highQualityBuffCard = Fix64::Zero;
    }
    m_characterMgr.Reset();
    m_summons.clear();
    m_mysticStaticData.Reset();
}

} // namespace Vantor
