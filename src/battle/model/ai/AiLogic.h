#pragma once

#include "battle/model/ai/AiSystem.h"

namespace Vantor {

/// An AI logic. It keeps no state of its own, so all battles share one.
class IUserStateLogic {
public:
    virtual void Execute(UserInfo& user, std::uint32_t deltaTime, AiTickAction aiTickAction) const = 0;

protected:
    ~IUserStateLogic() = default;
};

/// A logic whose first tick only initialises, and which then decides whenever no command is queued.
class AbstractUserStateLogic : public IUserStateLogic {
public:
    void Execute(UserInfo& user, std::uint32_t deltaTime, AiTickAction aiTickAction) const final;

protected:
    ~AbstractUserStateLogic() = default;

    virtual void OnStateLogicInit(UserInfo& user) const = 0;
    virtual void IdleHandler(UserInfo& user, std::uint32_t deltaTime, AiTickAction aiTickAction) const = 0;
};

/// Each tick starts from scratch: pick the skill, pick the target, then walk or cast.
class AiLogic_User_CommonMelee final : public AbstractUserStateLogic {
private:
    void OnStateLogicInit(UserInfo& user) const override;
    void IdleHandler(UserInfo& user, std::uint32_t deltaTime, AiTickAction aiTickAction) const override;
};

namespace AiLogicManager {

/// Null for an unknown id.
const IUserStateLogic* GetUserStateLogic(std::int32_t id);

} // namespace AiLogicManager

} // namespace Vantor
