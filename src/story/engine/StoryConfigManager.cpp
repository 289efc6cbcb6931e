/*
 * Keeps one loaded template for each story and scene and hands out clones of it to run. Files and
 * texts are parsed before the lock is taken; Register then fills the map under it. Lookups use a
 * single key that GenId folds from both numbers.
 */
#include "story/engine/StoryConfigManager.h"

#include "framework/log/front/LogSystem.h"
#include "framework/script/ScriptableDataFile.h"
#include "story/engine/StoryErrors.h"

namespace Nimbus::StorySystem {

StoryConfigManager& StoryConfigManager::Instance() {
    static StoryConfigManager instance;
    return instance;
}

// Story 5 in scene 12 gets 5 + 12 * 100 = 1205. Keys of different scenes stay apart while story
// numbers lie between 0 and 99. The unsigned arithmetic makes large numbers wrap instead of
// overflowing a signed type.
std::int32_t StoryConfigManager::GenId(std::int32_t storyId, std::int32_t sceneId) {
    constexpr std::uint32_t StoriesPerScene = 100;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(storyId) +
                                     static_cast<std::uint32_t>(sceneId) * StoriesPerScene);
}

bool StoryConfigManager::ExistStory(std::int32_t storyId, std::int32_t sceneId) const {
    const std::lock_guard lock(m_Lock);
    return FindTemplate(GenId(storyId, sceneId)) != nullptr;
}

void StoryConfigManager::LoadStory(const std::string& file, std::int32_t sceneId) {
    if (file.empty()) {
        return;
    }
    ScriptableDataFile parsed;
    if (parsed.Load(file)) {
        Register(parsed, file, sceneId);
    }
}

void StoryConfigManager::LoadStoryText(std::string_view text, const std::string& file, std::int32_t sceneId) {
    ScriptableDataFile parsed;
    if (parsed.LoadFromString(text, file)) {
        Register(parsed, file, sceneId);
    }
}

void StoryConfigManager::LoadStoryIfNotExist(std::int32_t storyId, std::int32_t sceneId,
                                             std::span<const std::string> files) {
    // Checked once, before the loop, so all the files are loaded even when the first one brings
    // the story. If two threads both get past this check, Register keeps the first template.
    if (ExistStory(storyId, sceneId)) {
        return;
    }
    for (const std::string& file : files) {
        LoadStory(file, sceneId);
    }
}

std::unique_ptr<StoryInstance> StoryConfigManager::NewStoryInstance(std::int32_t storyId, std::int32_t sceneId) const {
    const StoryInstance* storyTemplate = nullptr;
    {
        const std::lock_guard lock(m_Lock);
        storyTemplate = FindTemplate(GenId(storyId, sceneId));
    }
    // Templates are never replaced or run, so one may be cloned outside the lock.
    return storyTemplate ? storyTemplate->Clone() : nullptr;
}

void StoryConfigManager::Register(const ScriptableDataFile& parsed, const std::string& file, std::int32_t sceneId) {
    const std::lock_guard lock(m_Lock);
    for (const auto& statement : parsed.ScriptableDatas()) {
        const FunctionData& head = statement->First();
        const std::string& id = statement->GetId();
        // Other blocks, and stories without a number, are passed over without a log line.
        if ((id != "story" && id != "script") || !head.Call() || head.Call()->GetParamNum() == 0) {
            continue;
        }
        try {
            const std::int32_t key = GenId(ReadStoryNumber(head.Call()->GetParamId(0)), sceneId);
            // The first template of a key stays, which keeps pointers from FindTemplate valid.
            if (m_StoryInstances.contains(key)) {
                continue;
            }
            auto instance = std::make_unique<StoryInstance>();
            // A failed Init leaves the key free for a later statement or file.
            if (instance->Init(*statement)) {
                m_StoryInstances.emplace(key, std::move(instance));
                LogSystem::Debug("ParseStory {0}", key);
            }
        } catch (const StoryError& error) {
            // An error gives up the rest of this file, but the stories registered before it
            // remain.
            LogSystem::Error("Story file {0} stops loading: {1}", file, error.what());
            return;
        }
    }
}

// Takes no lock itself; the caller must hold m_Lock.
const StoryInstance* StoryConfigManager::FindTemplate(std::int32_t key) const {
    const auto found = m_StoryInstances.find(key);
    return found == m_StoryInstances.end() ? nullptr : found->second.get();
}

} // namespace Nimbus::StorySystem
