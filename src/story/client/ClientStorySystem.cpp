/*
 * Runs stories from a pool of reusable instances. StartStory takes an entry from NewStoryInstance,
 * which prefers an idle pooled one and otherwise clones a template, and puts it on the running
 * list that Tick and SendMessage walk. An entry leaves that list when it is stopped, reset,
 * terminated or fails, and RecycleStorylInstance makes it idle again. The pool and the running
 * list share ownership of entries, and m_Ticking marks the one whose commands are executing, so
 * that it is not reset underneath them.
 */
#include "story/client/ClientStorySystem.h"

#include "base/Format.h"
#include "framework/log/front/LogSystem.h"
#include "story/client/GeneralCommands.h"
#include "story/client/PlotDialogCommand.h"
#include "story/client/SceneCommands.h"
#include "story/engine/StoryCommandManager.h"
#include "story/engine/StoryConfigManager.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "world/scene/NBGameScene.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Nimbus::StorySystem {

namespace {

// Templates are keyed by the story number alone, so the first scene that loads a story serves every later scene.
constexpr std::int32_t SceneOfTemplates = 0;

// Ties a script keyword to a factory for one command class and hands the factory over to the
// manager.
template <class Command>
void Register(const char* keyword) {
    StoryCommandManager::Instance().RegisterCommandFactory(keyword,
                                                           std::make_unique<StoryCommandFactoryHelper<Command>>());
}

} // namespace

// A closed dialogue is announced to all running stories as a message without arguments. The
// callback keeps `this`, which stays valid because the system cannot be copied.
ClientStorySystem::ClientStorySystem(StoryConfigManager& store)
    : m_Store(store), m_DialogEnds([this](const std::string& msgId) { SendMessage(msgId, {}); }) {}

void ClientStorySystem::Init() {
    Register<StartStoryCommand>("startstory");
    Register<StopStoryCommand>("stopstory");
    Register<FireMessageCommand>("firemessage");
    Register<DoLuaFunCommand>("doluafun");
}

// The entry comes back already marked as used, so the caller must either run it or recycle it;
// otherwise it stays taken. On failure the result is null and nothing is added to the pool.
ClientStorySystem::InfoPtr ClientStorySystem::NewStoryInstance(std::int32_t storyId) {
    if (InfoPtr pooled = GetUnusedStoryInstanceInfoFromPool(storyId)) {
        pooled->m_IsUsed = true;
        return pooled;
    }
    // The scene matters only for a new clone; an idle pooled entry is handed out even when there
    // is no current scene.
    const NBGameScene* scene = NBGameScene::Current();
    const CfgSceneInfo* row = scene ? scene->GetCurSceneInfo() : nullptr;
    if (!row) {
        LogSystem::Error("Can't find story config, story:{0} !", storyId);
        return nullptr;
    }
    const std::array files{DBConfigManager::Instance().GetAbsolutePath(Format("{0}/Story.dsl", row->StoryDslFile))};
    m_Store.LoadStoryIfNotExist(storyId, SceneOfTemplates, files);
    std::unique_ptr<StoryInstance> instance = m_Store.NewStoryInstance(storyId, SceneOfTemplates);
    if (!instance) {
        LogSystem::Error("Can't load story config, story:{0} !", storyId);
        return nullptr;
    }
    auto info = std::make_shared<StoryInstanceInfo>();
    info->m_StoryId = storyId;
    info->m_StoryInstance = std::move(instance);
    info->m_IsUsed = true;
    // Entries are pooled while still in use, so ending one later only has to clear its flag.
    AddStoryInstanceInfoToPool(storyId, info);
    return info;
}

// Does not touch the running list: each caller takes the entry off it.
void ClientStorySystem::RecycleStorylInstance(StoryInstanceInfo& info) {
    if (&info == m_Ticking) {
        // Its handler may be inside the very command that stopped it: halt it now, reset it after its tick.
        info.m_StoryInstance->Halt();
        // m_IsUsed stays true here, so a command that starts the same story again within this tick
        // gets another entry instead of the half-finished one.
        info.m_IsRetiring = true;
        return;
    }
    info.m_StoryInstance->Reset();
    info.m_IsUsed = false;
    info.m_IsRetiring = false;
}

ClientStorySystem::InfoPtr ClientStorySystem::GetUnusedStoryInstanceInfoFromPool(std::int32_t storyId) const {
    const auto list = m_StoryInstancePool.find(storyId);
    if (list == m_StoryInstancePool.end()) {
        return nullptr;
    }
    const auto unused = std::ranges::find_if(list->second, [](const InfoPtr& info) { return !info->m_IsUsed; });
    return unused == list->second.end() ? nullptr : *unused;
}

void ClientStorySystem::AddStoryInstanceInfoToPool(std::int32_t storyId, const InfoPtr& info) {
    m_StoryInstancePool[storyId].push_back(info);
}

// Compares addresses, not story numbers, since the same story may be running more than once.
void ClientStorySystem::RemoveRunning(const StoryInstanceInfo& info) {
    std::erase_if(m_StoryLogicInfos, [&](const InfoPtr& running) { return running.get() == &info; });
}

void ClientStorySystem::StartStory(std::int32_t storyId) {
    const InfoPtr info = NewStoryInstance(storyId);
    if (!info) {
        return;
    }
    ++info->m_Run;
    m_StoryLogicInfos.push_back(info);
    // Set before Start, so the story's first steps can already see the shared variables.
    info->m_StoryInstance->SetGlobalVariables(&m_GlobalVariables);
    info->m_StoryInstance->Start();
    LogSystem::Info("StartStory {0}", storyId);
}

void ClientStorySystem::StopStory(std::int32_t storyId) {
    // Walks backwards so that an erase does not shift entries still to be visited. With stories 5,
    // 7, 5 running, stopping 5 erases index 2, then index 0, and leaves 7.
    for (std::size_t i = m_StoryLogicInfos.size(); i-- > 0;) {
        const InfoPtr info = m_StoryLogicInfos[i];
        if (info->m_StoryId == storyId) {
            RecycleStorylInstance(*info);
            m_StoryLogicInfos.erase(m_StoryLogicInfos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ClientStorySystem::Tick(std::int64_t time) {
    struct Walked {
        InfoPtr info;
        std::uint64_t run;
    };
    // The copy keeps every walked entry alive, also one that a command drops from the list and the pool.
    std::vector<Walked> walked;
    walked.reserve(m_StoryLogicInfos.size());
    for (const InfoPtr& info : m_StoryLogicInfos) {
        walked.push_back({info, info->m_Run});
    }
    // The newest story ticks first. One that is started during this walk is not in the copy and
    // gets its first tick in the next call.
    for (std::size_t i = walked.size(); i-- > 0;) {
        const InfoPtr& info = walked[i].info;
        // An earlier story in the walk may have ended this one. If it was copied with run 3, then
        // stopped and started again, its run is now 4, so it is skipped until the next tick.
        const bool stillRunning = info->m_IsUsed && !info->m_IsRetiring && info->m_Run == walked[i].run;
        if (stillRunning) {
            TickOne(info, time);
        }
    }
}

void ClientStorySystem::TickOne(const InfoPtr& info, std::int64_t time) {
    StoryInstance& instance = *info->m_StoryInstance;
    bool failed = false;
    m_Ticking = info.get();
    try {
        instance.Tick(time);
    } catch (const std::exception& error) {
        LogSystem::Error("story {0} failed and ends: {1}", info->m_StoryId, error.what());
        failed = true;
    }
    // Must be cleared before the recycling below, which would otherwise take the entry for one
    // still in its tick and only mark it as retiring again.
    m_Ticking = nullptr;
    // Whoever stopped the story has already taken it off the running list, so only the postponed
    // reset is left.
    if (info->m_IsRetiring) {
        RecycleStorylInstance(*info);
        return;
    }
    if (failed || instance.IsTerminated()) {
        RecycleStorylInstance(*info);
        RemoveRunning(*info);
    }
}

void ClientStorySystem::SendMessage(const std::string& msgId, const ValueList& args) {
    for (std::size_t i = m_StoryLogicInfos.size(); i-- > 0;) {
        m_StoryLogicInfos[i]->m_StoryInstance->SendMessage(msgId, args);
    }
}

void ClientStorySystem::Reset() {
    m_GlobalVariables.clear();
    // Emptying the list first leaves no entry on it while the instances are reset. An entry in its
    // own tick only retires here, and TickOne resets it afterwards. The pool is kept.
    const std::vector<InfoPtr> running = std::exchange(m_StoryLogicInfos, {});
    for (std::size_t i = running.size(); i-- > 0;) {
        RecycleStorylInstance(*running[i]);
    }
}

void ClientStorySystem::ClearStoryInstancePool() {
    m_StoryInstancePool.clear();
}

// Leaves an idle entry behind, so a later start needs no loading or cloning. If one is idle
// already, it is taken and reset, and the pool does not grow.
void ClientStorySystem::PreloadStoryInstance(std::int32_t storyId) {
    if (const InfoPtr info = NewStoryInstance(storyId)) {
        RecycleStorylInstance(*info);
    }
}

std::vector<std::int32_t> ClientStorySystem::RunningStoryIds() const {
    std::vector<std::int32_t> ids;
    ids.reserve(m_StoryLogicInfos.size());
    for (const InfoPtr& info : m_StoryLogicInfos) {
        ids.push_back(info->m_StoryId);
    }
    return ids;
}

std::size_t ClientStorySystem::PooledCount(std::int32_t storyId) const {
    const auto list = m_StoryInstancePool.find(storyId);
    return list == m_StoryInstancePool.end() ? 0 : list->second.size();
}

RenderClientStorySystem::RenderClientStorySystem() : ClientStorySystem(StoryConfigManager::Instance()) {}

RenderClientStorySystem& RenderClientStorySystem::Instance() {
    static RenderClientStorySystem instance;
    return instance;
}

void RenderClientStorySystem::Init() {
    ClientStorySystem::Init();
    Register<CreateNpcCommand>("createnpc");
    Register<SceneCharacterVisibleCommand>("scenecharactervisible");
    Register<MoveSceneCharacterCommand>("movescenecharacter");
    Register<FlashSceneCharacterCommand>("flashscenecharacter");
    Register<CreateEffectCommand>("createeffect");
    Register<ShowPlotDialogCommand>("showplotdialog");
}

} // namespace Nimbus::StorySystem
