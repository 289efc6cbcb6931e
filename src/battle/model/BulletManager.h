#pragma once

#include "battle/model/BattleTypes.h"

#include <deque>
#include <memory>

namespace Vantor {

class UserManager;

/// Owns the bullets of one battle until `Reset`. A reused bullet inherits speed and delays, so the pool's size and
/// order are rules of the battle.
class BulletManager {
public:
    using Registry = BattleSortedDictionary<std::uint32_t, BulletInfo*>;

    BulletManager(const UserManager& users, const SyncTimeUtils& clock) : m_users(users), m_clock(clock) {}
    BulletManager(const BulletManager&) = delete;
    ~BulletManager() { Reset(); }

    /// A registered bullet with a fresh id, to be launched with `Star` at once.
    BulletInfo& AddBullet();
    /// A fresh id for a summon.
    std::uint32_t GenNextId();
    /// A live bullet, or null.
    BulletInfo* GetBulletInfo(std::uint32_t id) const;
    /// The caller stops the bullet afterwards.
    void RemoveBullet(std::uint32_t id);

    /// The live bullets, oldest first.
    const Registry& Bullets() const { return m_bullets; }
    /// The live bullets that end with this fighter, in launch order; a copy, since the caller removes them.
    std::vector<BulletInfo*> SenderBuffs(const CharacterInfo& sender) const;
    void AddSenderBullet(BulletInfo& bullet);

    /// Lets every bullet go without stopping it, the pool's too.
    void Reset();

private:
    static constexpr std::size_t m_poolSize = 20;

    bool IsIdValid(std::uint32_t id) const;
    BulletInfo& NewBulletInfo(std::uint32_t id);
    void RecycleBulletInfo(BulletInfo& bullet);

    const UserManager& m_users;
    const SyncTimeUtils& m_clock;
    std::uint32_t m_nextInfoId = 1;
    std::vector<std::shared_ptr<BulletInfo>> m_owned;
    std::deque<BulletInfo*> m_unUsedBullets;
    std::vector<BulletInfo*> m_senderBuffs;
    Registry m_bullets;
};

} // namespace Vantor
