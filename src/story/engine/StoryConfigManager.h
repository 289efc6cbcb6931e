#pragma once

#include "story/engine/StoryInstance.h"

#include <map>
#include <mutex>
#include <span>

namespace Nimbus {
class ScriptableDataFile;
}

namespace Nimbus::StorySystem {

/// Parses story files and keeps one template per story key, from which every run is cloned. Templates are never
/// removed or replaced: the first loaded definition of a key wins. Any thread.
class StoryConfigManager {
public:
    static StoryConfigManager& Instance();

    /// story + scene × 100, in 32-bit arithmetic.
    static std::int32_t GenId(std::int32_t storyId, std::int32_t sceneId);

    bool ExistStory(std::int32_t storyId, std::int32_t sceneId) const;
    /// Registers the stories of one file. A file that cannot be parsed registers nothing; one that cannot be read
    /// as stories is logged with the reason, and the stories before the fault stay registered.
    void LoadStory(const std::string& file, std::int32_t sceneId);
    /// The same for a text, named `file` in the log.
    void LoadStoryText(std::string_view text, const std::string& file, std::int32_t sceneId);
    void LoadStoryIfNotExist(std::int32_t storyId, std::int32_t sceneId, std::span<const std::string> files);
    /// A fresh clone of the template, or null if there is none.
    std::unique_ptr<StoryInstance> NewStoryInstance(std::int32_t storyId, std::int32_t sceneId) const;

private:
    void Register(const ScriptableDataFile& parsed, const std::string& file, std::int32_t sceneId);
    const StoryInstance* FindTemplate(std::int32_t key) const;

    mutable std::mutex m_Lock;
    std::map<std::int32_t, std::unique_ptr<StoryInstance>> m_StoryInstances;
};

} // namespace Nimbus::StorySystem
