#pragma once

#include "framework/signals/SignalSet.h"

namespace Nimbus {

class NBQueue;
class Oper;
using OperPtr = std::shared_ptr<Oper>;
using OperList = std::vector<OperPtr>;
using NBQueuePtr = std::shared_ptr<NBQueue>;
using OperSignal = Signal<OperPtr>;
extern template class Signal<OperPtr>;

class IOper {
public:
    virtual void Execute() = 0;
    virtual void Result() = 0;
    virtual void Commit(const NBQueuePtr& target = nullptr) = 0;
    virtual void Fault() = 0;
    virtual void Halt() = 0;

protected:
    ~IOper() = default;
};

/// One asynchronous step. Make it with `make_shared`: from `Execute` until it ends or is halted it stays alive without
/// an owner. A subclass calls the base `Execute` first, does its work, and ends with `Result` or `Fault`; since either
/// may let go of the last owner, it touches nothing afterwards unless it holds `SharedFrom(this)`. Main thread only.
class Oper : public SignalSet, public IOper {
public:
    enum : int { NONE, WAIT, RUN, END };

    void Execute() override;
    /// Listeners of these two still see `Step` at `RUN`.
    void Result() override;
    void Fault() override;
    /// Stops without a signal.
    void Halt() override;
    /// Null means the default queue, in both.
    void Commit(const NBQueuePtr& target = nullptr) override;
    virtual void SetOwner(const NBQueuePtr& owner);
    /// Where a kind releases what it holds, however it ends.
    virtual void End() {}
    virtual void ResultFunction() {}
    virtual void FailFunction() {}
    virtual std::string ToString() const { return "Oper"; }

    OperSignal& OperationStartSignal();
    OperSignal& OperationCompleteSignal();
    OperSignal& OperationErrorSignal();
    OperSignal& ChildOperationStartSignal();
    OperSignal& ChildOperationCompleteSignal();
    OperSignal& ChildOperationErrorSignal();

    std::string ID = "未命名";
    std::weak_ptr<NBQueue> queue;
    int Step = NONE;
    /// Raise the complete signals inside `Execute`, without `End`.
    bool immediateComplete = false;
    bool continueWhenFail = true;

protected:
    /// Whether the engine holds a share in this operation.
    void SetKeptAlive(bool kept);

private:
    void Announce(std::string_view ownSignal, std::string_view ownerSignal);
};

} // namespace Nimbus
