/*
 * Registers the operation classes with the Lua binder, so scripts can build operations, run them
 * and group them. BindOperations is the entry point: it describes the common base Oper, then hands
 * the same binder to BindKinds for the single operations and to BindContainers for queues and
 * groups. The quoted strings are the names scripts use, so changing one breaks scripts while the
 * C++ still compiles.
 */
#include "bindings/framework/FrameworkBindings.h"
#include "framework/oper/BasicOpers.h"
#include "framework/oper/GroupOper.h"
#include "framework/oper/NBQueue.h"
#include "lua/Binder.h"
#include "platform/tween/Tween.h"

namespace Nimbus {

namespace {

// The action classes are registered ahead of the operations, and TimeoutOper ahead of the classes
// that name it as their base.
void BindKinds(Lua::Binder& lua) {
    lua.Class<IAction>("IAction").Method("Invoke", &IAction::Invoke);
    lua.Class<NBAction<>, IAction>("NBAction").Constructor<Action>();
    lua.Class<NBActionGroup, IAction>("NBActionGroup").Constructor<>().Method("Add", &NBActionGroup::Add);

    lua.Class<EventOper, Oper>("EventOper").Constructor<Action>();
    // Takes the IAction interface through a shared_ptr, so one NBAction or a whole NBActionGroup
    // can be passed here.
    lua.Class<FunctionOper, Oper>("FunctionOper").Constructor<std::shared_ptr<IAction>>();
    lua.Class<DelayOper, Oper>("DelayOper").Constructor<float>().Field("timeout", &DelayOper::timeout);
    lua.Class<CoroutineOper, Oper>("CoroutineOper").Constructor<Routine>();
    lua.Class<TimeoutOper, Oper>("TimeoutOper")
        .Constructor<>()
        .Field("timeout", &TimeoutOper::timeout)
        .Field("alawaySuccess", &TimeoutOper::alawaySuccess);
    // Lists just its own two fields; timeout and alawaySuccess are registered on its base,
    // TimeoutOper.
    lua.Class<RetryOper, TimeoutOper>("RetryOper")
        .Constructor<>()
        .Field("maxRetry", &RetryOper::maxRetry)
        .Field("retry", &RetryOper::retry);
    lua.Class<WaitOper, TimeoutOper>("WaitOper").Constructor<int>();
    lua.Class<WatchOper, TimeoutOper>("WatchOper").Constructor<BaseSignal&>();
    // The tween defaults to nullptr and can be assigned later through the field. Writing target
    // goes through SetTarget rather than straight to a member.
    lua.Class<TweenOper, Oper>("TweenOper")
        .Constructor<TweenPtr>(nullptr)
        .Field("tween", &TweenOper::tween)
        .Property("target", &TweenOper::target, &TweenOper::SetTarget);
}

void BindContainers(Lua::Binder& lua) {
    lua.Class<NBQueue, Oper>("NBQueue")
        .Static(
            "New",
            [](std::string name, std::optional<OperList> children) {
                // An omitted or nil children argument arrives as an empty optional and becomes an
                // empty OperList, so New() gives an unnamed queue with no children. make_shared
                // makes the script's handle a shared owner.
                return std::make_shared<NBQueue>(std::move(name), children.value_or(OperList()));
            },
            "", nullptr)
        .StaticProperty("DefaultQueue", &NBQueue::DefaultQueue)
        .Field("AutoPlay", &NBQueue::AutoPlay)
        .Property("ChildrendCount", &NBQueue::ChildrendCount)
        .Method("CommitChild", &NBQueue::CommitChild)
        .Method("HaltChild", &NBQueue::HaltChild);
    lua.Class<QueueManager>("QueueManager")
        .StaticProperty("Instance", &QueueManager::Instance)
        .Field("queueList", &QueueManager::queueList)
        .Method("AddToQueuePool", &QueueManager::AddToQueuePool)
        .Method("CreateNBQueue", &QueueManager::CreateNBQueue, "")
        .Method("ClearAllQueueData", &QueueManager::ClearAllQueueData);
    // The key haltChild starts in lower case here but is HaltChild on NBQueue. Lua names are
    // case-sensitive, so scripts must match each class.
    lua.Class<GroupOper, Oper>("GroupOper")
        .Constructor<>()
        .Constructor<OperList>()
        .Method("CommitChild", &GroupOper::CommitChild)
        .Method("haltChild", &GroupOper::haltChild);
    lua.Class<RepeatOper, Oper>("RepeatOper").Constructor<OperList, int>();
    lua.Class<QueueOper, Oper>("QueueOper").Constructor<NBQueuePtr, bool>(false);
    lua.Class<QueueOverOper, Oper>("QueueOverOper").Constructor<NBQueuePtr>();
}

} // namespace

void BindOperations(Lua::Binder& lua) {
    // The constant END and the method End are separate keys that differ only in case. The queue
    // property locks a weak reference, so it yields an empty pointer once the queue is gone.
    lua.Class<Oper, SignalSet>("Oper")
        .Constructor<>()
        .Constant("NONE", Oper::NONE)
        .Constant("WAIT", Oper::WAIT)
        .Constant("RUN", Oper::RUN)
        .Constant("END", Oper::END)
        .Field("ID", &Oper::ID)
        .Field("Step", &Oper::Step)
        .Field("immediateComplete", &Oper::immediateComplete)
        .Field("continueWhenFail", &Oper::continueWhenFail)
        .Property("queue", [](Oper& self) { return self.queue.lock(); })
        .Property("OperationStartSignal", &Oper::OperationStartSignal)
        .Property("OperationCompleteSignal", &Oper::OperationCompleteSignal)
        .Property("OperationErrorSignal", &Oper::OperationErrorSignal)
        .Property("ChildOperationStartSignal", &Oper::ChildOperationStartSignal)
        .Property("ChildOperationCompleteSignal", &Oper::ChildOperationCompleteSignal)
        .Property("ChildOperationErrorSignal", &Oper::ChildOperationErrorSignal)
        .Method("Execute", &Oper::Execute)
        .Method("Result", &Oper::Result)
        .Method("Fault", &Oper::Fault)
        .Method("Halt", &Oper::Halt)
        .Method("End", &Oper::End)
        .Method("Commit", &Oper::Commit, nullptr)
        .Method("SetOwner", &Oper::SetOwner, nullptr)
        .Method("ToString", &Oper::ToString);
    BindKinds(lua);
    BindContainers(lua);
}

} // namespace Nimbus
