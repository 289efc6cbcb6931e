/*
 * Starts resource loads and turns their outcome into something to wait for: a routine, an
 * operation or a single callback. A group polls `IsDone` frame by frame, whereas `ResLoadOper`
 * listens to the load's callbacks and uses a flag to ignore those that come after it has ended.
 * The helpers send a missing resource down the same failure path as a failed load, so their
 * callers handle one kind of answer.
 */
#include "resources/loading/ResourceGroup.h"

#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Template.h"

namespace Nimbus {

namespace {

// The list is taken by value, so a change to the group's list during a `Load` call cannot
// invalidate the loop.
void LoadEach(ResourceList resources) {
    for (const ResourcePtr& resource : resources) {
        resource->Load(true);
    }
}

Routine WaitForEach(std::shared_ptr<ResourceList> resources, bool load) {
    if (load) {
        LoadEach(*resources);
    }
    // The index and the size are read afresh after each wait, since the shared list may change in
    // the meantime; an iterator could dangle. Finished resources are passed without waiting a
    // frame, and an empty list ends at once.
    for (std::size_t i = 0; i < resources->size();) {
        if ((*resources)[i]->IsDone) {
            ++i;
        } else {
            co_await NextFrame();
        }
    }
}

Entity* CopyOf(const AssetPtr& asset) {
    // The cast gives null for a null asset as well as for one of another type.
    const auto pattern = std::dynamic_pointer_cast<Template>(asset);
    return pattern ? &pattern->Instantiate() : nullptr;
}

void LoadCopy(const ResourcePtr& resource, const ResourceHelper::Instantiated& func) {
    const auto loaded = [func](const AssetPtr& asset) {
        // Nobody would own a copy made for a listener that is gone.
        if (func) {
            func(CopyOf(asset));
        }
    };
    // A null resource also ends up here, as the manager's `Load` reports it as a failure.
    NBResourceManager::Load(resource, true, loaded, [func](EDownLoadError, const std::string&) { func(nullptr); });
}

} // namespace

void ResourceGroup::Add(ResourcePtr res) {
    if (res) {
        mRes->push_back(std::move(res));
    }
}

void ResourceGroup::AddFirst(ResourcePtr res) {
    if (res) {
        mRes->insert(mRes->begin(), std::move(res));
    }
}

void ResourceGroup::Load() {
    LoadEach(*mRes);
}

Routine ResourceGroup::LoadAndWait(bool isautoLoad) {
    return WaitForEach(mRes, isautoLoad);
}

void ResLoadOper::Execute() {
    constexpr int TimeoutMilliseconds = 12000000;
    const auto self = SharedFrom(this);
    timeout = TimeoutMilliseconds;
    // Set before the load starts, because an answer that came within the `Load` call would
    // otherwise be ignored.
    m_listening = true;
    RetryOper::Execute();
    NBResourceManager::Load(mRes, true, {self, &ResLoadOper::LoadResComplete}, {self, &ResLoadOper::failCallBack});
}

void ResLoadOper::End() {
    m_listening = false;
    // Stops a completion that is still waiting for its frame, so that `Result` does not follow the
    // end.
    m_completion.Stop();
    RetryOper::End();
}

void ResLoadOper::LoadResComplete(AssetPtr) {
    // The exchange lets one success through for each `Execute`; a second callback, or a failure
    // after the success, finds the flag down.
    if (std::exchange(m_listening, false)) {
        m_completion = CoroutineManager::StartCoroutine(CompleteNextFrame(SharedFrom(this)));
    }
}

// Static, with the operation passed as a shared pointer: the routine keeps it alive across the
// wait.
Routine ResLoadOper::CompleteNextFrame(std::shared_ptr<ResLoadOper> self) {
    co_await NextFrame();
    self->Result();
}

void ResLoadOper::failCallBack(EDownLoadError, std::string) {
    if (m_listening) {
        Fault();
    }
}

std::shared_ptr<ResLoadGroupOper> ResLoadGroupOper::Create(const ResourceList& _res) {
    const auto group = std::make_shared<ResLoadGroupOper>();
    // A resource listed twice gets two operations, and each must end before the group does.
    for (const ResourcePtr& resource : _res) {
        group->CommitChild(std::make_shared<ResLoadOper>(resource));
    }
    return group;
}

ResourcePtr ResourceHelper::Load(const NBResourceManager* resMgr, std::uint32_t resId, bool async,
                                 Delegate<void(bool)> completeCallBack) {
    return NBResourceManager::Load(
        resMgr && resId != 0 ? resMgr->GetResourceById(resId) : nullptr, async,
        [completeCallBack](const AssetPtr&) { completeCallBack(true); },
        [completeCallBack](EDownLoadError, const std::string&) { completeCallBack(false); });
}

void ResourceHelper::LoadAndInstantiate(const NBResourceManager* resMgr, std::uint32_t resId, Instantiated func) {
    if (func) {
        LoadCopy(resMgr && resId != 0 ? resMgr->GetResourceById(resId) : nullptr, func);
    }
}

void ResourceHelper::LoadAndInstantiateSkipDownLoad(NBResourceBase* res, Instantiated func) {
    if (!res) {
        func(nullptr);
    } else if (func) {
        res->skipWaitDownLoad = true;
        LoadCopy(SharedFrom(res), func);
    }
}

Entity* ResourceHelper::Instantiate(const NBResourceBase* res) {
    // Starts no load: it copies the asset that the resource holds at this moment.
    return res ? CopyOf(res->Res()) : nullptr;
}

} // namespace Nimbus
