/*
 * Runs a block's body pass after pass, with the derived commands deciding whether another pass
 * starts and what its iterator is. Each pass fills a queue from the loaded body, prepares it with
 * the iterator and the stored arguments, and runs it. UpdateArguments must therefore come before
 * the execution that starts a pass. The queue and the counters outlive an execution, so a waiting
 * body goes on where it stopped, until ResetState clears both.
 */
#include "story/engine/commands/CompositeCommands.h"

#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryCommandManager.h"
#include "story/engine/StoryInstance.h"

namespace Nimbus::StorySystem::CommonCommands {

// The queue and the arguments are not in the initialiser list, so a clone starts with both empty
// and shares no running body with its source.
CompositeCommand::CompositeCommand(const CompositeCommand& other)
    : AbstractStoryCommand(other), m_LoadedCommands(CloneCommands(other.m_LoadedCommands)) {
    MarkComposite();
}

void CompositeCommand::ResetState() {
    m_CommandQueue.Clear();
    ResetIterations();
}

void CompositeCommand::LoadFunction(const FunctionData& function) {
    if (function.Call()) {
        LoadParams(*function.Call());
    }
    m_LoadedCommands = LoadCommands(function);
}

// True asks for another tick, false means finished. For a count of 2, a body that does not wait
// and budget to spare, one execution runs the passes 0 and 1 back to back and then returns false.
bool CompositeCommand::ExecCommand(StoryInstance& instance, std::int64_t delta) {
    // Stays false for a body carried over from an earlier execution, so AfterIterationWithoutWait
    // is skipped when that one ends.
    bool startedHere = false;
    while (true) {
        if (m_CommandQueue.Run(instance, delta)) {
            return true;
        }
        if (startedHere) {
            AfterIterationWithoutWait(instance);
        }
        // With the story's budget spent, even a loop at its end waits for the next tick to say so.
        if (instance.IterationsSpent()) {
            // This has to come before NextIteration, which moves the counter on; leaving after it
            // would lose a pass.
            return true;
        }
        Value iterator;
        if (!NextIteration(iterator)) {
            return false;
        }
        instance.CountIteration();
        m_CommandQueue.Fill(m_LoadedCommands);
        m_CommandQueue.Prepare(instance, iterator, m_Arguments);
        startedHere = true;
    }
}

void LoopCommand::LoadParams(const CallData& call) {
    if (call.GetParamNum() >= 1) {
        m_Count.InitFromDsl(*call.GetParam(0));
    }
}

void LoopCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    // Kept because the body is prepared later, in ExecCommand, which is not given the arguments.
    m_Arguments.assign(arguments.begin(), arguments.end());
    m_Count.Evaluate(iterator, arguments);
}

void LoopCommand::UpdateVariables(StoryInstance& instance) {
    m_Count.Evaluate(instance);
}

bool LoopCommand::NextIteration(Value& iterator) {
    // A count of 3 hands out 0, 1 and 2; a count of zero or less ends the loop at once.
    if (m_CurCount >= m_Count.Value()) {
        return false;
    }
    iterator = m_CurCount;
    ++m_CurCount;
    return true;
}

void WhileCommand::LoadParams(const CallData& call) {
    if (call.GetParamNum() >= 1) {
        m_Condition.InitFromDsl(*call.GetParam(0));
    }
}

void WhileCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Arguments.assign(arguments.begin(), arguments.end());
    m_Condition.Evaluate(iterator, arguments);
}

void WhileCommand::UpdateVariables(StoryInstance& instance) {
    m_Condition.Evaluate(instance);
}

bool WhileCommand::NextIteration(Value& iterator) {
    // The condition is only tested here, not evaluated, so it is as fresh as the last Evaluate
    // call.
    if (m_Condition.Value() == 0) {
        return false;
    }
    iterator = m_CurCount;
    // Counts on past the largest integer rather than overflowing.
    m_CurCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_CurCount) + 1);
    return true;
}

void WhileCommand::AfterIterationWithoutWait(StoryInstance& instance) {
    // Without this, a body that changes the tested variable but never waits would keep seeing the
    // old condition and run until the budget was spent.
    m_Condition.Evaluate(instance);
}

void ForeachCommand::LoadParams(const CallData& call) {
    m_LoadedIterators.resize(call.GetParamNum());
    for (int i = 0; i < call.GetParamNum(); ++i) {
        m_LoadedIterators[i].InitFromDsl(*call.GetParam(i));
    }
}

void ForeachCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Arguments.assign(arguments.begin(), arguments.end());
    // Parameters already handed out are not evaluated again. After the first of three passes the
    // index is 1, so only the second and third still follow changes to variables.
    for (std::size_t i = m_NextIterator; i < m_LoadedIterators.size(); ++i) {
        m_LoadedIterators[i].Evaluate(iterator, arguments);
    }
}

void ForeachCommand::UpdateVariables(StoryInstance& instance) {
    for (std::size_t i = m_NextIterator; i < m_LoadedIterators.size(); ++i) {
        m_LoadedIterators[i].Evaluate(instance);
    }
}

bool ForeachCommand::NextIteration(Value& iterator) {
    if (m_NextIterator >= m_LoadedIterators.size()) {
        return false;
    }
    iterator = m_LoadedIterators[m_NextIterator].Value();
    ++m_NextIterator;
    return true;
}

void LoopListCommand::LoadParams(const CallData& call) {
    if (call.GetParamNum() >= 1) {
        m_LoadedList.InitFromDsl(*call.GetParam(0));
    }
}

void LoopListCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Arguments.assign(arguments.begin(), arguments.end());
    m_LoadedList.Evaluate(iterator, arguments);
}

void LoopListCommand::UpdateVariables(StoryInstance& instance) {
    m_LoadedList.Evaluate(instance);
    // The elements are copied out, so a body that changes the list does not disturb the run. A
    // flag is used rather than a test for emptiness, because an empty list is a valid result and
    // would otherwise be taken again on the next call.
    if (!m_Filled && m_LoadedList.HaveValue()) {
        m_Iterators = m_LoadedList.Value();
        m_NextIterator = 0;
        m_Filled = true;
    }
}

bool LoopListCommand::NextIteration(Value& iterator) {
    if (m_NextIterator >= m_Iterators.size()) {
        return false;
    }
    iterator = m_Iterators[m_NextIterator];
    ++m_NextIterator;
    return true;
}

void LoopListCommand::ResetIterations() {
    m_Iterators.clear();
    m_NextIterator = 0;
    // Lowering the flag lets the next run take the list anew.
    m_Filled = false;
}

} // namespace Nimbus::StorySystem::CommonCommands
