/*
 * Runs lists of operations, side by side in GroupOper and in turn in RepeatOper. Both listen to
 * the complete and error signals of their children and treat the two alike. Children may finish
 * inside their own Execute, so the index is moved on before the next child is executed.
 */
#include "framework/oper/GroupOper.h"

#include "base/ScopeExit.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbus {

GroupOper::GroupOper(OperList children) {
    for (OperPtr& child : children) {
        CommitChild(std::move(child));
    }
}

void GroupOper::Execute() {
    const OperPtr pinned = SharedFrom(this);
    // Set while the loop below starts children; a child that leads back to this group would start
    // it without end.
    if (m_starting) {
        throw std::logic_error("group '" + ID + "' is among its own children");
    }
    Oper::Execute();
    m_starting = true;
    const ScopeExit started([this] { m_starting = false; });
    m_finished.clear();
    m_completed = false;
    for (m_next = 0; !m_completed && m_next < mChildren.size();) {
        const OperPtr child = mChildren[m_next++];
        child->OperationCompleteSignal().AddListener({this, &GroupOper::EndOperation});
        child->OperationErrorSignal().AddListener({this, &GroupOper::EndOperation});
        child->Execute();
    }
    // Completes an empty group, where 0 finished equals 0 children.
    CompleteIfDone();
}

void GroupOper::CommitChild(OperPtr child) {
    // m_finished is a set, so a child listed twice would be counted once and the group would never
    // complete.
    if (child && child.get() != this && std::ranges::count(mChildren, child) == 0) {
        mChildren.push_back(std::move(child));
    }
}

void GroupOper::haltChild(OperPtr child) {
    const auto found = std::ranges::find(mChildren, child);
    if (found == mChildren.end()) {
        return;
    }
    // With children A, B and C and m_next 2, removing A moves C to index 1; m_next drops to 1 so
    // that C still starts.
    if (static_cast<std::size_t>(found - mChildren.begin()) < m_next) {
        --m_next;
    }
    mChildren.erase(found);
    m_finished.erase(child.get());
    Detach(*child);
    CompleteIfDone();
}

void GroupOper::EndOperation(const OperPtr& child) {
    Detach(*child);
    m_finished.insert(child.get());
    CompleteIfDone();
}

void GroupOper::Detach(Oper& child) {
    child.OperationCompleteSignal().RemoveListener({this, &GroupOper::EndOperation});
    child.OperationErrorSignal().RemoveListener({this, &GroupOper::EndOperation});
}

void GroupOper::CompleteIfDone() {
    if (m_finished.size() == mChildren.size() && !std::exchange(m_completed, true)) {
        // Cleared before Result, so that a listener may execute the group again.
        m_starting = false;
        Result();
    }
}

RepeatOper::RepeatOper(OperList operations, int rounds) : m_children(std::move(operations)), m_loop(rounds) {
    std::erase(m_children, nullptr);
}

void RepeatOper::Execute() {
    const OperPtr pinned = SharedFrom(this);
    Oper::Execute();
    if (m_children.empty()) {
        Result();
        return;
    }
    m_curLoop = m_loop;
    for (const OperPtr& child : m_children) {
        child->OperationCompleteSignal().AddListener({this, &RepeatOper::NextOperation});
        child->OperationErrorSignal().AddListener({this, &RepeatOper::NextOperation});
    }
    m_index = 0;
    RunChild();
}

void RepeatOper::End() {
    for (const OperPtr& child : m_children) {
        child->OperationCompleteSignal().RemoveListener({this, &RepeatOper::NextOperation});
        child->OperationErrorSignal().RemoveListener({this, &RepeatOper::NextOperation});
    }
}

void RepeatOper::NextOperation(const OperPtr&) {
    if (++m_index >= m_children.size()) {
        m_index = 0;
        // Two children and m_loop 2 give four runs: m_curLoop drops to 1 after the second and to 0
        // after the fourth. From 0 or below it is not counted, so the rounds go on.
        if (m_children.empty() || (m_curLoop > 0 && --m_curLoop == 0)) {
            Result();
            return;
        }
    }
    RunChild();
}

void RepeatOper::RunChild() {
    const OperPtr pinned = SharedFrom(this);
    // A child that finishes inside its Execute calls NextOperation and so nests another call here.
    // One that waits lets the calls return, and m_depth falls again.
    if (m_depth >= MaxDepth) {
        SetKeptAlive(false);
        End();
        throw std::runtime_error("repeat '" + ID + "' nests too deeply: its children never wait");
    }
    ++m_depth;
    const ScopeExit returned([this] { --m_depth; });
    m_children[m_index]->Execute();
}

} // namespace Nimbus
