/*
 * Turns the changes of every created fighter into timed records and plays them back later. A
 * listener per fighter turns its signals into records stamped with the current frame of the
 * battle's clock and appends them to one queue under a lock. Tick takes from the front what lies
 * before the frame it is given and raises it as a signal. The queue is expected to be in frame
 * order, since Tick stops at the first record that is not due. Listeners stay until Reset, even
 * after their fighter has disappeared.
 */
#include "battle/flow/FightCharacterPropertyManage.h"

#include "battle/buffs/BuffStateInfo.h"
#include "battle/flow/FightManage.h"
#include "battle/skills/SkillInfo.h"

namespace Vantor {

/// Records the changes of one fighter for as long as it lives.
class FightCharacterPropertyManage::FightCharacterPropertyUser : public Trackable {
public:
    bool hasDisappeared = false;

    // Shared ownership keeps the fighter, and with it the signals, alive until the destructor has
    // unsubscribed.
    FightCharacterPropertyUser(FightCharacterPropertyManage& manager, UserInfo& owner)
        : m_manager(manager), m_owner(SharedFrom(&owner)) {
        AddListener();
    }
    ~FightCharacterPropertyUser() { RemoveListener(); }

    UserInfo& Owner() const { return *m_owner; }

    // Unsubscribing first makes a repeated call harmless: a second subscription would record each
    // change twice.
    void AddListener() {
        RemoveListener();
        ForEachSubscription([this](auto& signal, auto handler) { signal.AddListener({this, handler}); });
    }

    void RemoveListener() {
        ForEachSubscription([this](auto& signal, auto handler) { signal.RemoveListener({this, handler}); });
    }

private:
    using Self = FightCharacterPropertyUser;
    using Update = CharacterPropertyUpdateType;

    // Subscribing and unsubscribing both walk this one list, so a signal added here is covered by
    // both. The visitor is generic because the signals pass different arguments.
    void ForEachSubscription(auto visit) {
        using Source = CharacterPropertySignalType;
        CharacterProperty& actual = m_owner->ActualProperty();
        visit(actual.GetPropertySignal(Source::Blood), &Self::OnChange<Update::Blood>);
        visit(actual.GetPropertySignal(Source::MaxBlood), &Self::OnChange<Update::MaxBlood>);
        visit(actual.GetPropertySignal(Source::Power), &Self::OnChange<Update::Power>);
        visit(actual.GetPropertySignal(Source::Doge), &Self::OnChange<Update::Doge>);
        visit(actual.GetPropertySignal(Source::Block), &Self::OnChange<Update::Block>);
        visit(actual.GetPropertySignal(Source::Shield), &Self::OnChange<Update::Shield>);
        visit(m_owner->CombatStatisticInfo().GetPropertySignal("Kill"), &Self::OnKill);
        visit(m_owner->BuffStateInfo().UpdateSignal(), &Self::OnBuffUpdate);
        // A fighter may have no ultimate; it then gets no subscription for the skill state.
        if (SkillInfo* ultimate = m_owner->SkillStateInfo().BigSkillInfo()) {
            visit(ultimate->SetStateSignal(), &Self::OnSkillStateUpdate);
        }
    }

    template <Update Type>
    void OnChange(Fix64 oldValue, Fix64 newValue, std::uint8_t valType, CharacterInfo* /*owner*/) {
        // Blood going from 500 to 320 is recorded as val 320 with extra 500. The same change of
        // Doge or Block has extra 0, so a receiver cannot work out the difference for these two.
        constexpr bool hasOldValue = Type != Update::Doge && Type != Update::Block;
        Record(Type, newValue.ToUInt(), valType, hasOldValue ? oldValue.ToUInt() : 0);
    }

    // The number fields change meaning with the type: a third kill, of fighter 7, gives val 7 and
    // valType 3.
    void OnKill(std::uint32_t targetId, std::uint32_t killCount) { Record(Update::Kill, targetId, killCount, 0); }
    void OnBuffUpdate(std::uint32_t type, std::uint8_t camp, bool state) { Record(Update::Buff, type, camp, state); }
    void OnSkillStateUpdate(bool state) { Record(Update::SkillState, state, 0, 0); }

    void Record(Update type, std::uint32_t val, std::uint32_t valType, std::uint32_t extra) {
        m_manager.AddPropertyUpdateInfo(m_owner->GetId(), type, val, valType, extra);
    }

    FightCharacterPropertyManage& m_manager;
    std::shared_ptr<UserInfo> m_owner;
};

FightCharacterPropertyManage::FightCharacterPropertyManage(FightManage& fightManage) : m_fightManage(fightManage) {
    using Self = FightCharacterPropertyManage;
    FightSignal& signals = fightManage.FightSignal();
    signals.createFightCharacter().AddListener({this, &Self::OnCreateFightCharacter});
    signals.fightCharacterDisappear().AddListener({this, &Self::OnFightCharacterDisappear});
    signals.startBigSkill().AddListener({this, &Self::OnCharacterStartBigSkill});
}

// Defined here because destroying the listeners needs their complete class, which the header only
// declares.
FightCharacterPropertyManage::~FightCharacterPropertyManage() = default;

void FightCharacterPropertyManage::AddPropertyUpdateInfo(std::uint32_t id, CharacterPropertyUpdateType propertyType,
                                                         std::uint32_t val, std::uint32_t valType,
                                                         std::uint32_t extra) {
    // The frame is read under the lock too, so that two writers cannot append their records in the
    // reverse order of their stamps.
    const std::lock_guard lock(m_lockObj);
    m_updateInfos.push_back({m_fightManage.SyncTimeUtils().Frame(), id, propertyType, val, valType, extra});
}

void FightCharacterPropertyManage::Tick(std::uint32_t frame) {
    std::vector<CharacterPropertyUpdateInfo> due;
    {
        const std::lock_guard lock(m_lockObj);
        // The comparison is strict: Tick(10) releases frame 9 and keeps frame 10, which may still
        // be receiving changes.
        while (!m_updateInfos.empty() && m_updateInfos.front().frame < frame) {
            due.push_back(m_updateInfos.front());
            m_updateInfos.pop_front();
        }
    }
    // Dispatching happens after the lock is released. A handler may therefore record a new change
    // without blocking on the mutex; that change waits for a later Tick.
    auto& signal = m_fightManage.FightSignal().characterUpdateProperty();
    for (const CharacterPropertyUpdateInfo& info : due) {
        signal.Dispatch(info);
    }
}

void FightCharacterPropertyManage::OnCreateFightCharacter(UserInfo* fighter, const FightObjectEudData& /*data*/,
                                                          const CfgHeroBase& /*hero*/) {
    if (fighter) {
        m_fightCharacterPropertyUser.push_back(std::make_unique<FightCharacterPropertyUser>(*this, *fighter));
    }
}

void FightCharacterPropertyManage::OnFightCharacterDisappear(std::uint32_t id, bool /*isDead*/) {
    if (FightCharacterPropertyUser* listener = FindListener(id)) {
        // Marked, not removed, so that late changes are still recorded, while a search by id
        // passes over it and can find a newer fighter with the same id.
        listener->hasDisappeared = true;
    }
}

void FightCharacterPropertyManage::OnCharacterStartBigSkill(std::uint32_t characterId) {
    // A valType of 1 tells this start apart from the skill's own state changes, which are recorded
    // with 0.
    AddPropertyUpdateInfo(characterId, CharacterPropertyUpdateType::SkillState, 0, 1, 0);
}

void FightCharacterPropertyManage::RegisterImitateListener(const CharacterInfo& fighter) {
    if (FightCharacterPropertyUser* listener = FindListener(fighter.GetId())) {
        listener->AddListener();
    }
}

FightCharacterPropertyManage::FightCharacterPropertyUser*
FightCharacterPropertyManage::FindListener(std::uint32_t id) const {
    for (const auto& listener : m_fightCharacterPropertyUser) {
        if (!listener->hasDisappeared && listener->Owner().GetId() == id) {
            return listener.get();
        }
    }
    return nullptr;
}

void FightCharacterPropertyManage::Reset() {
    // The listeners go first, so that none of them can add a record after the queue has been
    // emptied.
    m_fightCharacterPropertyUser.clear();
    const std::lock_guard lock(m_lockObj);
    m_updateInfos.clear();
}

} // namespace Vantor
