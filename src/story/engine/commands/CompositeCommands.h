#pragma once

#include "story/engine/StoryValue.h"
#include "story/engine/commands/ClonedCommand.h"

#include <vector>

namespace Nimbus::StorySystem::CommonCommands {

/// A block command that runs its body once per iteration. Iterations whose body does not wait run back to back in
/// one execution, until the story's budget for the tick is spent; one whose body waits resumes in later ticks.
class CompositeCommand : public AbstractStoryCommand {
protected:
    CompositeCommand() = default;
    /// Only clones are copied, and clones are composite.
    CompositeCommand(const CompositeCommand& other);
    CompositeCommand& operator=(const CompositeCommand&) = delete;

    void ResetState() override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) final;
    void LoadFunction(const FunctionData& function) override;

    /// Loads the parameters of the block's head.
    virtual void LoadParams(const CallData& call) = 0;
    /// Whether another iteration starts, and what "$$" reads in it.
    virtual bool NextIteration(Value& iterator) = 0;
    /// After an iteration that started and finished in this execution.
    virtual void AfterIterationWithoutWait(StoryInstance& /*instance*/) {}
    virtual void ResetIterations() = 0;

    ValueList m_Arguments;

private:
    CommandQueue m_CommandQueue;
    CommandList m_LoadedCommands;
};

/// Runs its body as many times as the count, with "$$" counting from 0.
class LoopCommand final : public ClonedCommand<LoopCommand, CompositeCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    void LoadParams(const CallData& call) override;
    bool NextIteration(Value& iterator) override;
    void ResetIterations() override { m_CurCount = 0; }

private:
    StoryValue<std::int32_t> m_Count;
    std::int32_t m_CurCount = 0;
};

/// Runs its body while the condition is not 0. A body that does not wait has the condition read again after each
/// iteration.
class WhileCommand final : public ClonedCommand<WhileCommand, CompositeCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    void LoadParams(const CallData& call) override;
    bool NextIteration(Value& iterator) override;
    void AfterIterationWithoutWait(StoryInstance& instance) override;
    void ResetIterations() override { m_CurCount = 0; }

private:
    StoryValue<std::int32_t> m_Condition;
    std::int32_t m_CurCount = 0;
};

/// Runs its body once for each parameter, in order, with "$$" its value.
class ForeachCommand final : public ClonedCommand<ForeachCommand, CompositeCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    void LoadParams(const CallData& call) override;
    bool NextIteration(Value& iterator) override;
    void ResetIterations() override { m_NextIterator = 0; }

private:
    std::vector<StoryValue<>> m_LoadedIterators;
    /// The pending values are those from here on.
    std::size_t m_NextIterator = 0;
};

/// Runs its body once for each element of a list, or each character of a text. The elements are taken once per
/// run, at its first execution, after the variables have been read.
class LoopListCommand final : public ClonedCommand<LoopListCommand, CompositeCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    void LoadParams(const CallData& call) override;
    bool NextIteration(Value& iterator) override;
    void ResetIterations() override;

private:
    StoryValue<ValueList> m_LoadedList;
    ValueList m_Iterators;
    std::size_t m_NextIterator = 0;
    bool m_Filled = false;
};

} // namespace Nimbus::StorySystem::CommonCommands
