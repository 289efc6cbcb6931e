#pragma once

#include "battle/buffs/BuffStateInfo.h"
#include "battle/buffs/ShortList.h"

#include <memory>

namespace Vantor {

/// What a kind of buff does. One constant object serves all battles; what it must remember lives in the buff.
class IBuffLogic {
public:
    virtual ~IBuffLogic() = default;

    /// `time` is the group's total time.
    virtual void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const = 0;
    virtual void TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 delta) const = 0;
    virtual void InterruptLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const = 0;
};

/// What every buff does: its show actions, stopping the animation, and its control kind.
class AbstractBuffLogic : public IBuffLogic {
public:
    void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const override;
    void TickLogic(CharacterInfo&, BuffInfo&, Fix64) const override {}
    virtual void StopLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const;
    void InterruptLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const final { StopLogic(charInfo, buffInfo); }

private:
    static void DealAddControl(CharacterInfo& charInfo, BuffInfo& buffInfo);
    static void DealRemoveControl(CharacterInfo& charInfo, BuffInfo& buffInfo);
    static void DealBanAction(CharacterInfo& charInfo, const BuffInfo& buffInfo, bool add);
};

/// One step of a logic, for the kinds that differ in nothing else.
using BuffStep = void (*)(CharacterInfo& owner, BuffInfo& buff);

/// Runs a step after the common start, and another after the common stop. Either may be null.
class SteppedBuffLogic : public AbstractBuffLogic {
public:
    explicit SteppedBuffLogic(BuffStep start, BuffStep stop = nullptr) : m_start(start), m_stop(stop) {}

    void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const override;
    void StopLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const override;

protected:
    BuffStep m_start;
    BuffStep m_stop;
};

/// Repeats its first step as pulses, spread over the group's time.
class PeriodicBuffLogic final : public SteppedBuffLogic {
public:
    using SteppedBuffLogic::SteppedBuffLogic;

    void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const override;
    void TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 delta) const override;
};

/// The logics by id. It never changes once it is made, so any thread may ask.
class BuffLogicManager {
public:
    static const BuffLogicManager& Instance();

    /// Null for an id without a logic.
    const IBuffLogic* GetBuffLogic(std::uint32_t id) const {
        return id < m_buffLogics.size() ? m_buffLogics[id].get() : nullptr;
    }
    /// The same, and reports a missing one.
    static const IBuffLogic* LogicOf(const BuffInfo& buff);

private:
    BuffLogicManager();

    template <class Logic, class... Args>
    void Add(BuffLogicType id, Args... arguments) {
        m_buffLogics[static_cast<std::size_t>(id)] = std::make_unique<Logic>(arguments...);
    }

    // Each family is in a file of its own, under "logics".
    void AddAttributeLogics();
    void AddCombatAttributeLogics();
    void AddVitalLogics();
    void AddDamageLogics();
    void AddStateLogics();
    void AddSkillLogics();
    void AddBuffChangingLogics();

    std::array<std::unique_ptr<const IBuffLogic>, static_cast<std::size_t>(BuffLogicType::BuffLogic_Null) + 1>
        m_buffLogics;
};

/// The group's buffs as they are now. A buff that is removed meanwhile stays good until `TickRemove`.
ShortList<BuffInfo*> CopyBuffs(const BuffGroupInfo& group);

} // namespace Vantor
