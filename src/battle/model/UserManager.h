#pragma once

#include "battle/model/BattleTypes.h"

#include <array>
#include <deque>
#include <map>
#include <memory>

namespace Vantor {

/// Owns the fighters of one battle, from their creation until `Reset`.
class UserManager {
public:
    UserManager() = default;
    UserManager(const UserManager&) = delete;
    ~UserManager() { Reset(); }

    /// A summon waits half a second before it joins, and never counts as living. Throws `std::invalid_argument` for
    /// another fighter whose id is taken.
    UserInfo& AddUser(std::uint32_t id, EudType eudType, std::int32_t campId, std::uint32_t typeId, std::uint32_t level,
                      std::uint32_t summonId);
    /// A new fighter that is in no list and no count.
    UserInfo& NewUnlistedUser(std::uint32_t id);

    /// A fighter that has joined, or null.
    UserInfo* GetUser(std::uint32_t id) const;
    /// In joining order, dead ones too; empty for a camp without fighters. It grows only in `AddUser` and `Tick`.
    const UserList& CampUsers(std::int32_t campId) const { return m_camps[CampIndex(campId)].users; }
    /// The summons waiting to join.
    const UserList& Delays() const { return m_delays; }
    /// The living fighters that are no summons.
    std::uint32_t GetUserNum(std::int32_t campId) const { return m_camps[CampIndex(campId)].living; }
    void RemoveUserNum(std::int32_t campId);

    /// Calls `visit(UserInfo&)` for the attackers and then the defenders.
    void ForEachUser(auto&& visit) const {
        for (const std::int32_t camp : FightCamp::Both) {
            const UserList& users = CampUsers(camp);
            for (std::size_t i = 0; i < users.size(); ++i) {
                visit(*users[i]);
            }
        }
    }

    void Tick();
    /// The camp's fighters go to the pool, from which later ones of this battle are taken. The counts stay.
    void RemoveUserByCamp(std::int32_t campId);
    void ResetImitate(std::int32_t campId);
    /// Lets every fighter go, the pool's too: no battle may depend on the one before.
    void Reset();

private:
    struct Camp {
        UserList users;
        std::uint32_t living = 0;
    };

    static constexpr std::size_t m_poolSize = 12;

    /// Fighters of unknown camps share one list, which no pass visits.
    static std::size_t CampIndex(std::int32_t campId) {
        return campId == FightCamp::Atk || campId == FightCamp::Def ? campId : 0;
    }

    UserInfo& NewUserInfo(std::uint32_t id);
    void RecycleUserInfo(UserInfo& user);
    void AddCampUser(UserInfo& user);

    std::vector<std::shared_ptr<UserInfo>> m_owned;
    std::deque<UserInfo*> m_unUsedUsers;
    UserList m_delays;
    std::array<Camp, 3> m_camps;
    std::map<std::uint32_t, UserInfo*> m_users;
};

} // namespace Vantor
