/*
 * Hands out the bullets of one battle and takes them back. AddBullet draws an id, reuses or
 * creates an object and registers it; RemoveBullet takes it out of the registry and the launch
 * list and queues it for reuse. The objects themselves stay in m_owned until Reset, so the raw
 * pointers in the other containers hold until then.
 */
#include "battle/model/BulletManager.h"

#include "battle/fixed/SyncTimeUtils.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/model/UserManager.h"

namespace Vantor {

BulletInfo& BulletManager::AddBullet() {
    BulletInfo& bullet = NewBulletInfo(GenNextId());
    m_bullets.Add(bullet.GetId(), &bullet);
    return bullet;
}

std::uint32_t BulletManager::GenNextId() {
    // Bullets draw from the same numbers as users, so an id that a user holds is skipped. With
    // users 1 to 6 and the counter at 1, the call returns 7 and leaves 8.
    while (!IsIdValid(m_nextInfoId)) {
        ++m_nextInfoId;
    }
    return m_nextInfoId++;
}

BulletInfo* BulletManager::GetBulletInfo(std::uint32_t id) const {
    BulletInfo* const* bullet = m_bullets.TryGetValue(id);
    return bullet ? *bullet : nullptr;
}

void BulletManager::RemoveBullet(std::uint32_t id) {
    if (BulletInfo* bullet = GetBulletInfo(id)) {
        m_bullets.Remove(id);
        std::erase(m_senderBuffs, bullet);
        RecycleBulletInfo(*bullet);
    }
}

std::vector<BulletInfo*> BulletManager::SenderBuffs(const CharacterInfo& sender) const {
    std::vector<BulletInfo*> bullets;
    for (BulletInfo* bullet : m_senderBuffs) {
        if (SameBattleObject()(bullet->Parent(), &sender)) {
            bullets.push_back(bullet);
        }
    }
    return bullets;
}

void BulletManager::AddSenderBullet(BulletInfo& bullet) {
    if (bullet.IsOwnerBound()) {
        m_senderBuffs.push_back(&bullet);
    }
}

void BulletManager::Reset() {
    // m_owned also covers waiting and unqueued bullets; each drops its links while the others
    // still exist.
    for (const auto& bullet : m_owned) {
        bullet->Unlink();
    }
    m_bullets.Clear();
    m_senderBuffs.clear();
    m_unUsedBullets.clear();
    m_owned.clear();
    m_nextInfoId = 1;
}

bool BulletManager::IsIdValid(std::uint32_t id) const {
    bool valid = true;
    m_users.ForEachUser([&](const UserInfo& user) { valid &= user.GetId() != id; });
    return valid;
}

BulletInfo& BulletManager::NewBulletInfo(std::uint32_t id) {
    // A bullet removed in this frame may still be in use further up the stack, or in the show actions.
    if (m_unUsedBullets.empty() || m_unUsedBullets.front()->RemoveFrame() == m_clock.Frame()) {
        return *m_owned.emplace_back(std::make_shared<BulletInfo>(id));
    }
    // The queue runs in order of removal, so the front has waited longest.
    BulletInfo& bullet = *m_unUsedBullets.front();
    m_unUsedBullets.pop_front();
    bullet.Reset();
    bullet.SetId(id);
    return bullet;
}

void BulletManager::RecycleBulletInfo(BulletInfo& bullet) {
    if (m_unUsedBullets.size() < m_poolSize) {
        bullet.SetRemoveFrame(m_clock.Frame());
        m_unUsedBullets.push_back(&bullet);
    }
}

} // namespace Vantor
