#pragma once

#include "base/Trackable.h"
#include "story/client/DialogEnds.h"
#include "story/engine/StoryInstance.h"

#include <map>
#include <memory>
#include <vector>

namespace Nimbus::StorySystem {

class StoryConfigManager;

/// The client's story runner: it starts stories of the current scene by number, ticks the running ones once a frame,
/// hands them messages and keeps the global variables they share. Ended instances wait in a pool per number and are
/// run again without a new clone. Any command may start, stop or reset stories while one of them is being ticked, so
/// a tick walks a copy of the running list and an instance is reset only after its own tick has returned. Main thread
/// only.
class ClientStorySystem : public Trackable {
public:
    struct StoryInstanceInfo {
        std::int32_t m_StoryId = 0;
        std::unique_ptr<StoryInstance> m_StoryInstance;
        bool m_IsUsed = false;
        /// Counts the starts, so that a tick does not run an entry that was stopped and started again within it.
        std::uint64_t m_Run = 0;
        /// Stopped during its own tick; reset once that tick has returned.
        bool m_IsRetiring = false;
    };
    using InfoPtr = std::shared_ptr<StoryInstanceInfo>;

    explicit ClientStorySystem(StoryConfigManager& store);
    ClientStorySystem(const ClientStorySystem&) = delete;
    ClientStorySystem& operator=(const ClientStorySystem&) = delete;
    virtual ~ClientStorySystem() = default;

    /// Registers the general story commands. Once, before any story is loaded.
    virtual void Init();

    void StartStory(std::int32_t storyId);
    void StopStory(std::int32_t storyId);
    /// A story that throws is logged with its number and ended; the others tick on.
    void Tick(std::int64_t time);
    void SendMessage(const std::string& msgId, const ValueList& args);
    void Reset();
    /// Running entries stay until they end; they are then not reused.
    void ClearStoryInstancePool();
    void PreloadStoryInstance(std::int32_t storyId);
    std::int32_t ActiveStoryCount() const { return static_cast<std::int32_t>(m_StoryLogicInfos.size()); }
    VariableMap& GlobalVariables() { return m_GlobalVariables; }
    /// The numbers of the running stories, in the order in which they were started.
    std::vector<std::int32_t> RunningStoryIds() const;
    /// The pooled entries of a number, running or idle.
    std::size_t PooledCount(std::int32_t storyId) const;

    DialogEnds& PlotDialogEnds() { return m_DialogEnds; }

private:
    InfoPtr NewStoryInstance(std::int32_t storyId);
    void RecycleStorylInstance(StoryInstanceInfo& info);
    InfoPtr GetUnusedStoryInstanceInfoFromPool(std::int32_t storyId) const;
    void AddStoryInstanceInfoToPool(std::int32_t storyId, const InfoPtr& info);
    void RemoveRunning(const StoryInstanceInfo& info);
    void TickOne(const InfoPtr& info, std::int64_t time);

    StoryConfigManager& m_Store;
    VariableMap m_GlobalVariables;
    std::vector<InfoPtr> m_StoryLogicInfos;
    std::map<std::int32_t, std::vector<InfoPtr>> m_StoryInstancePool;
    const StoryInstanceInfo* m_Ticking = nullptr;
    DialogEnds m_DialogEnds;
};

/// The one runner of the client, with the scene commands as well. Made on first use.
class RenderClientStorySystem final : public ClientStorySystem {
public:
    static RenderClientStorySystem& Instance();

    /// Registers the general commands, then the scene commands.
    void Init() override;

private:
    RenderClientStorySystem();
};

} // namespace Nimbus::StorySystem
