#pragma once

#include "battle/flow/FightSignal.h"

#include <deque>
#include <mutex>

namespace Vantor {

/// Holds back the fighters' changes until the screen has reached the frame in which they happened. The manager of the
/// shown battle owns it.
class FightCharacterPropertyManage : public Trackable {
public:
    explicit FightCharacterPropertyManage(FightManage& fightManage);
    ~FightCharacterPropertyManage();

    /// Any thread.
    void AddPropertyUpdateInfo(std::uint32_t id, CharacterPropertyUpdateType propertyType, std::uint32_t val,
                               std::uint32_t valType, std::uint32_t extra);
    /// Raises `characterUpdateProperty` for the changes before that frame, oldest first.
    void Tick(std::uint32_t frame);

    void OnCreateFightCharacter(UserInfo* fighter, const FightObjectEudData& data, const CfgHeroBase& hero);
    /// The fighter's changes are still recorded.
    void OnFightCharacterDisappear(std::uint32_t id, bool isDead);
    void OnCharacterStartBigSkill(std::uint32_t characterId);
    /// Subscribes again to a fighter that goes into another imitate round.
    void RegisterImitateListener(const CharacterInfo& fighter);
    void Reset();

private:
    class FightCharacterPropertyUser;

    /// The first listener of a fighter that is still on screen, or null.
    FightCharacterPropertyUser* FindListener(std::uint32_t id) const;

    FightManage& m_fightManage;
    std::mutex m_lockObj;
    std::vector<std::unique_ptr<FightCharacterPropertyUser>> m_fightCharacterPropertyUser;
    /// Oldest first.
    std::deque<CharacterPropertyUpdateInfo> m_updateInfos;
};

} // namespace Vantor
