#pragma once

#include "world/characters/NBBaseCharacter.h"

namespace Nimbus {

/// Another player in the world.
class NBPlayer : public NBBaseCharacter {
public:
    static std::shared_ptr<NBPlayer> New(const CharacterPtr& sc) { return Bound<NBPlayer>(sc); }

    std::uint32_t VIPLevel() const { return m_vipLevel; }
    void SetVIPLevel(std::uint32_t level) { m_vipLevel = level; }

protected:
    friend NBBaseCharacter;
    using NBBaseCharacter::NBBaseCharacter;

private:
    std::uint32_t m_vipLevel = 0;
};

/// The player's own character. It stands on box colliders once dressed.
class NBMainPlayer final : public NBPlayer {
public:
    /// Requests the avatar at once.
    static std::shared_ptr<NBMainPlayer> New(const CharacterPtr& sc);

    using NBBaseCharacter::SetCharaterCtrl2BoxCtrl;

    std::uint32_t AccountID() const { return m_accountID; }
    void SetAccountID(std::uint32_t id) { m_accountID = id; }
    std::uint32_t ServerID() const { return m_serverID; }
    void SetServerID(std::uint32_t id) { m_serverID = id; }
    std::uint32_t CreateTime() const { return m_createTime; }
    void SetCreateTime(std::uint32_t time) { m_createTime = time; }
    std::int64_t RealMoney() const { return m_realMoney; }
    void SetRealMoney(std::int64_t money) { m_realMoney = money; }
    std::int64_t GameMoney() const { return m_gameMoney; }
    void SetGameMoney(std::int64_t money) { m_gameMoney = money; }

    /// Set while a walk across maps is under way.
    bool IsAutoFindRold = false;

private:
    friend NBBaseCharacter;
    using NBPlayer::NBPlayer;

    std::uint32_t m_accountID = 0;
    std::uint32_t m_serverID = 0;
    std::uint32_t m_createTime = 0;
    std::int64_t m_realMoney = 0;
    std::int64_t m_gameMoney = 0;
};

} // namespace Nimbus
