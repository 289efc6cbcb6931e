#pragma once

#include "base/Trackable.h"
#include "platform/core/Entity.h"

#include <optional>
#include <vector>

namespace Nimbus {

/// Keeps the remote-debugging object under the platform root and the list of entities kept across level loads, in
/// debug mode only. It opens no network listener. Main thread only.
class RemoteDebugServerMgr final : public Trackable {
public:
    static constexpr char ServerTemplate[] = "RemoteDebugServer";

    /// It lasts for the whole run.
    static RemoteDebugServerMgr& Instance();

    void Init(Entity* parent);
    /// Entities only; anything else is ignored.
    void AddDontDestroyOnLoadObject(Entity* obj);
    /// Lets go of every listed entity that still exists; the list stays as it is.
    void RemoveDontDestroyOnLoadObject();

    /// The entities that scripts and developers may look at; null before the first `Init`.
    const std::optional<std::vector<Ref<Entity>>>& GameObjList() const { return mGameObjList; }
    Entity* Server() const { return m_server.Get(); }

private:
    std::optional<std::vector<Ref<Entity>>> mGameObjList;
    Ref<Entity> m_server;
};

} // namespace Nimbus
