#pragma once

#include "framework/oper/BasicOpers.h"
#include "framework/oper/GroupOper.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

class Entity;

/// Resources that are loaded together and waited for. Unknown ones are left out.
class ResourceGroup final : public Shared {
public:
    void Add(const NBResourceManager& manager, std::uint32_t resourceID) { Add(manager.GetResourceById(resourceID)); }
    void Add(ResourcePtr res);
    void AddFirst(const NBResourceManager& manager, std::uint32_t resourceID) {
        AddFirst(manager.GetResourceById(resourceID));
    }
    void AddFirst(ResourcePtr res);
    void Clear() { mRes->clear(); }
    /// In loading order.
    const ResourceList& Resources() const { return *mRes; }

    void Load();
    /// Ends when each has loaded or failed.
    Routine LoadAndWait(bool isautoLoad);

private:
    /// Shared with the routines, which may outlive the group.
    std::shared_ptr<ResourceList> mRes = std::make_shared<ResourceList>();
};

/// Loads one resource, and completes a frame after that.
class ResLoadOper : public RetryOper {
public:
    explicit ResLoadOper(ResourcePtr res) : mRes(std::move(res)) {}
    ResLoadOper(const NBResourceManager& mgr, std::uint32_t id) : mRes(mgr.GetResourceById(id)) {}

    void Execute() override;
    void End() override;

    const ResourcePtr& Resource() const { return mRes; }

private:
    static Routine CompleteNextFrame(std::shared_ptr<ResLoadOper> self);
    void LoadResComplete(AssetPtr asset);
    void failCallBack(EDownLoadError kind, std::string text);

    ResourcePtr mRes;
    RoutineHandle m_completion;
    /// A resource's callbacks cannot be taken back, so an operation that has ended ignores them.
    bool m_listening = false;
};

/// Loads resources side by side, and completes when all have ended, well or not.
class ResLoadGroupOper final : public GroupOper {
public:
    static std::shared_ptr<ResLoadGroupOper> Create(const ResourceList& _res);
};

/// Loading with one callback for either outcome, for the scripts.
namespace ResourceHelper {

/// Gets null after a failure, and when the asset is no template.
using Instantiated = Delegate<void(Entity*)>;

ResourcePtr Load(const NBResourceManager* resMgr, std::uint32_t resId, bool async,
                 Delegate<void(bool)> completeCallBack);
void LoadAndInstantiate(const NBResourceManager* resMgr, std::uint32_t resId, Instantiated func);
/// From now on that resource fails instead of waiting for a download.
void LoadAndInstantiateSkipDownLoad(NBResourceBase* res, Instantiated func);
Entity* Instantiate(const NBResourceBase* res);

} // namespace ResourceHelper
} // namespace Nimbus
