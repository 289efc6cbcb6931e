/*
 * Routes a fighter's tick to its AI logic and runs its queued commands. Queued commands suspend
 * decisions: the idle handler is called only when the queue was empty at the start of the tick.
 * What a handler queues starts in that same tick.
 */
#include "battle/model/ai/AiSystem.h"

#include "battle/model/ai/AiLogic.h"
#include "battle/model/ai/AiTick.h"

namespace Vantor {

namespace {

constexpr std::int32_t IdleState = 1;

void ExecuteCommandQueue(AiStateInfo& state, std::uint32_t deltaTime) {
    auto& queue = state.CommandQueue();
    // A finished command makes way for the next at once, which gets the same full `deltaTime`; the
    // first unfinished one ends the loop.
    while (!queue.empty() && queue.front()->Execute(deltaTime)) {
        queue.erase(queue.begin());
    }
}

} // namespace

void AiStateInfo::Reset() {
    m_time = 0;
    m_curState = 0;
    // The queue is emptied before the commands are recycled, so the loop runs over a list that no
    // longer belongs to the state.
    for (const auto& command : std::exchange(m_commandQueue, {})) {
        command->Recycle();
    }
    m_aiLogic = 0;
    m_aiDatas = {};
}

void UserAiStateInfo::Reset() {
    AiStateInfo::Reset();
    m_target = nullptr;
    m_targets.clear();
    m_bigSkillTargets.clear();
    m_bigTriggerTargets.clear();
    m_genAtkTargets.clear();
}

void AbstractUserStateLogic::Execute(UserInfo& user, std::uint32_t deltaTime, AiTickAction aiTickAction) const {
    AiStateInfo& state = user.AiStateInfo();
    if (state.CommandQueue().empty()) {
        // In state 0 the tick only initialises; the handler first runs on a later one.
        if (state.CurState() == IdleState) {
            IdleHandler(user, deltaTime, aiTickAction);
        } else {
            OnStateLogicInit(user);
            state.ChangeToState(IdleState);
        }
    }
    ExecuteCommandQueue(state, deltaTime);
}

const IUserStateLogic* AiLogicManager::GetUserStateLogic(std::int32_t id) {
    static constexpr AiLogic_User_CommonMelee CommonMelee;
    return id == CommonMeleeAiLogic ? &CommonMelee : nullptr;
}

// The ultimate's tick goes through even for a disabled fighter, because that is how its ready mark
// gets cleared.
void AiSystem::TickUser(UserInfo& user, std::uint32_t delta, AiTickAction aiTickAction) const {
    if (aiTickAction == AiTickAction::BuffSkill) {
        if (user.IsDead() || user.IsHaveStateFlag(CST_Banishment)) {
            return;
        }
    } else if (aiTickAction != AiTickAction::BigSkill && IsDisabled(user)) {
        user.SetPassiveSkill(nullptr);
        return;
    }
    if (const IUserStateLogic* logic = AiLogicManager::GetUserStateLogic(user.AiStateInfo().AiLogic())) {
        logic->Execute(user, delta, aiTickAction);
    }
}

} // namespace Vantor
