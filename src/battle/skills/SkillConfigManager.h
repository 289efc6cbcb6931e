#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

namespace Nimbus {
class ScriptableDataFile;
}

namespace Vantor {

class SkillInstance;

/// The parsed skill scripts, which all battles share and none changes. Any thread.
class SkillConfigManager {
public:
    static SkillConfigManager& Instance();
    /// The absolute path of a file of the package's skill script folder.
    static std::string ScriptPath(std::string_view dslPath = "normal.dsl");

    /// Null for an unknown id.
    std::shared_ptr<const SkillInstance> GetSkillInstanceResource(std::int32_t id) const;
    std::unique_ptr<SkillInstance> NewSkillInstance(std::int32_t id) const;
    bool ExistSkill(std::int32_t id) const { return GetSkillInstanceResource(id) != nullptr; }
    /// Whether all scripts are there that a battle needs. None starts before.
    bool PreLoad() const;

    void LoadSkillIfNotExist(std::int32_t id, const std::string& file);
    /// Logs a file that does not parse, and each needed script that is still missing afterwards.
    void LoadSkill(const std::string& file);
    /// A script that is already there stays as it is.
    void Load(const Nimbus::ScriptableDataFile& dataFile);
    /// Forgets every script. Battles keep the copies that they have.
    void Clear();

private:
    // Battles on every thread read it at once; only loading writes.
    mutable std::shared_mutex m_Lock;
    std::map<std::int32_t, std::shared_ptr<const SkillInstance>> m_skillInstances;
};

} // namespace Vantor
