#pragma once

#include "framework/oper/Oper.h"

#include <unordered_set>

namespace Nimbus {

/// Runs its children side by side, and completes when each has completed or failed. It never fails.
class GroupOper : public Oper {
public:
    explicit GroupOper(OperList children = {});

    void Execute() override;
    /// Only appends: the child gets no owner and is not started.
    void CommitChild(OperPtr child);
    /// Stops waiting for the child.
    void haltChild(OperPtr child);

protected:
    /// A child has finished, either way.
    virtual void EndOperation(const OperPtr& child);
    int FinishCount() const { return static_cast<int>(m_finished.size()); }

    OperList mChildren;

private:
    void Detach(Oper& child);
    void CompleteIfDone();

    std::unordered_set<const Oper*> m_finished;
    /// The next child to start.
    std::size_t m_next = 0;
    bool m_starting = false;
    bool m_completed = false;
};

/// Runs its children one after another for some rounds; for 0 or fewer, without end. It never fails.
class RepeatOper : public Oper {
public:
    /// How deep children that complete inside their own `Execute` may nest before the repeat throws.
    static constexpr int MaxDepth = 2000;

    RepeatOper(OperList operations, int rounds);

    void Execute() override;
    void End() override;
    void NextOperation(const OperPtr& child);

private:
    void RunChild();

    OperList m_children;
    int m_loop;
    int m_curLoop = 0;
    std::size_t m_index = 0;
    int m_depth = 0;
};

namespace Placeholder {

/// Ignores its children and never completes.
class GroupOper : public Oper {
public:
    explicit GroupOper(const OperList&) {}
};

} // namespace Placeholder

} // namespace Nimbus
