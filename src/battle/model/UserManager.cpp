/*
 * Owns the fighters and lists them by id and by camp. An ordinary fighter is listed at once, while
 * a summon waits among the delayed ones until `Tick` lets it join. Removing a camp offers its
 * fighters for reuse, but their memory stays until `Reset`.
 */
#include "battle/model/UserManager.h"

#include "battle/fixed/SyncTimeUtils.h"
#include "battle/model/UserInfo.h"

#include <stdexcept>

namespace Vantor {

namespace {

constexpr std::int32_t SummonJoinDelay = 500;

} // namespace

UserInfo& UserManager::AddUser(std::uint32_t id, EudType eudType, std::int32_t campId, std::uint32_t typeId,
                               std::uint32_t level, std::uint32_t summonId) {
    // The id of a summon is not checked here.
    if (summonId == 0 && m_users.contains(id)) {
        throw std::invalid_argument("two fighters have the id " + std::to_string(id));
    }
    UserInfo& user = NewUserInfo(id);
    user.SetEudType(eudType);
    user.SetCampId(campId);
    user.SetTypeId(typeId);
    user.SetLevel(level);
    user.SetSummonID(summonId);
    if (summonId != 0) {
        m_delays.push_back(&user);
    } else {
        // Summons are not added to the living count.
        ++m_camps[CampIndex(campId)].living;
        AddCampUser(user);
    }
    return user;
}

UserInfo& UserManager::NewUnlistedUser(std::uint32_t id) {
    return *m_owned.emplace_back(std::make_shared<UserInfo>(id));
}

UserInfo* UserManager::GetUser(std::uint32_t id) const {
    const auto found = m_users.find(id);
    return found == m_users.end() ? nullptr : found->second;
}

void UserManager::RemoveUserNum(std::int32_t campId) {
    if (std::uint32_t& living = m_camps[CampIndex(campId)].living; living > 0) {
        --living;
    }
}

void UserManager::Tick() {
    // Backwards, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = m_delays.size(); i-- > 0;) {
        UserInfo& summon = *m_delays[i];
        const std::uint32_t interval = summon.SyncTimeUtils() ? summon.SyncTimeUtils()->LogicInterval() : 0;
        // With a delay that starts at 0 and an interval of 100, the summon joins on the fifth
        // tick. Without a clock the delay does not advance.
        summon.SetDelayTime(static_cast<std::int32_t>(summon.DelayTime() + interval));
        if (summon.DelayTime() >= SummonJoinDelay) {
            AddCampUser(summon);
            m_delays.erase(m_delays.begin() + i);
        }
    }
}

void UserManager::RemoveUserByCamp(std::int32_t campId) {
    UserList& users = m_camps[CampIndex(campId)].users;
    for (UserInfo* user : users) {
        m_users.erase(user->GetId());
        RecycleUserInfo(*user);
    }
    users.clear();
}

void UserManager::ResetImitate(std::int32_t campId) {
    for (UserInfo* user : CampUsers(campId)) {
        user->ResetImitate();
    }
}

void UserManager::Reset() {
    // Fighters can point at one another, so all links are cut before any fighter is released.
    for (const auto& user : m_owned) {
        user->Unlink();
    }
    m_camps = {};
    m_users.clear();
    m_delays.clear();
    m_unUsedUsers.clear();
    m_owned.clear();
}

UserInfo& UserManager::NewUserInfo(std::uint32_t id) {
    if (m_unUsedUsers.empty()) {
        return NewUnlistedUser(id);
    }
    UserInfo& user = *m_unUsedUsers.front();
    m_unUsedUsers.pop_front();
    user.Reset();
    // Has to follow the reset, since resetting a space object sets its id to 0.
    user.SetId(id);
    return user;
}

void UserManager::RecycleUserInfo(UserInfo& user) {
    // A fighter that finds the pool full is not reused, but `m_owned` still holds it.
    if (m_unUsedUsers.size() < m_poolSize) {
        m_unUsedUsers.push_back(&user);
    }
}

void UserManager::AddCampUser(UserInfo& user) {
    m_camps[CampIndex(user.CampId())].users.push_back(&user);
    m_users.emplace(user.GetId(), &user);
}

} // namespace Vantor
