#pragma once

#include "battle/model/BattleTypes.h"

#include <memory>

namespace Nimbus {

class FunctionData;
class ISyntaxComponent;

} // namespace Nimbus

namespace Vantor {

class SkillInstance;

/// One statement of a skill script. Its section, handler or parent trigger owns it, and runs it again and again.
class ISkillTriger {
public:
    virtual ~ISkillTriger() = default;

    /// With the same parameters and body, and no run state.
    virtual std::unique_ptr<ISkillTriger> Clone() const = 0;
    virtual std::uint32_t GetStartTime() const = 0;
    virtual void Init(const ISyntaxComponent& config) = 0;
    virtual void Reset() = 0;
    /// One step. True asks for another at the next tick; after false the caller resets the trigger and drops it.
    virtual bool Execute(CharacterInfo& sender, SkillInstance& instance, Fix64 delta, Fix64 curSectionTime) = 0;
};

/// The triggers of one body, in script order. A copy holds clones.
class SkillTrigerList : public std::vector<std::unique_ptr<ISkillTriger>> {
public:
    SkillTrigerList() = default;
    /// Statements with unknown keywords are skipped.
    explicit SkillTrigerList(const FunctionData& function);
    SkillTrigerList(const SkillTrigerList& other);
    SkillTrigerList(SkillTrigerList&&) = default;
    SkillTrigerList& operator=(SkillTrigerList&&) = default;
};

} // namespace Vantor
