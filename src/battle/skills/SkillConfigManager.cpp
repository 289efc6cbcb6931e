/*
 * Turns script files into one shared table of skill scripts by id, and hands out clones of them
 * for running. Loading builds the new instances in a local map and merges it under the exclusive
 * lock; lookups take the shared lock and return a shared pointer, so a script that a caller holds
 * survives Clear.
 */
#include "battle/skills/SkillConfigManager.h"

#include "base/Numbers.h"
#include "battle/skills/SkillInstance.h"
#include "battle/skills/SkillTrigerManager.h"
#include "framework/log/front/LogSystem.h"
#include "framework/script/ScriptableDataFile.h"
#include "tables/managers/DBConfigManager.h"

#include <algorithm>

namespace Vantor {

namespace {

constexpr std::int32_t RequiredScripts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 2000, 5000, 6000, 7000, 9000, 999000};

} // namespace

SkillConfigManager& SkillConfigManager::Instance() {
    static SkillConfigManager s_instance;
    return s_instance;
}

std::string SkillConfigManager::ScriptPath(std::string_view dslPath) {
    return DBConfigManager::Instance().GetAbsolutePath("config/skilldsl/" + std::string(dslPath));
}

std::shared_ptr<const SkillInstance> SkillConfigManager::GetSkillInstanceResource(std::int32_t id) const {
    const std::shared_lock lock(m_Lock);
    const auto found = m_skillInstances.find(id);
    return found == m_skillInstances.end() ? nullptr : found->second;
}

std::unique_ptr<SkillInstance> SkillConfigManager::NewSkillInstance(std::int32_t id) const {
    // The lock is already released when the clone is made; the shared pointer alone keeps the
    // original alive if Clear runs meanwhile.
    const std::shared_ptr<const SkillInstance> original = GetSkillInstanceResource(id);
    return original ? original->Clone() : nullptr;
}

bool SkillConfigManager::PreLoad() const {
    return std::ranges::all_of(RequiredScripts, [this](std::int32_t id) { return ExistSkill(id); });
}

void SkillConfigManager::LoadSkillIfNotExist(std::int32_t id, const std::string& file) {
    if (!ExistSkill(id)) {
        LoadSkill(file);
    }
}

void SkillConfigManager::LoadSkill(const std::string& file) {
    if (file.empty()) {
        return;
    }
    ScriptableDataFile dataFile;
    if (!dataFile.Load(file)) {
        LogSystem::Error("策划bug，the skill scripts in {0} do not parse", file);
        return;
    }
    Load(dataFile);
    // The check looks at the whole table, not just at this file, so a script that an earlier file
    // brought counts as present.
    for (const std::int32_t id : RequiredScripts) {
        if (!ExistSkill(id)) {
            LogSystem::Error("策划bug，skill script {0} is missing from {1}; no battle starts without it", id, file);
        }
    }
}

void SkillConfigManager::Load(const ScriptableDataFile& dataFile) {
    // Must come before the scripts are built, since a trigger list skips statements whose keywords
    // are unknown.
    SkillTrigerManager::Instance().RegisterKeywords();
    decltype(m_skillInstances) loaded;
    for (const auto& statement : dataFile.ScriptableDatas()) {
        const FunctionData& script = statement->First();
        if (script.GetId() != "skill" || !script.HaveParam()) {
            continue;
        }
        const std::string& idText = script.Call()->GetParamId(0);
        const std::optional<std::int32_t> id = ParseNumber<std::int32_t>(idText);
        if (!id) {
            LogSystem::Error("策划bug，skill script \"{0}\" is skipped: its id is no whole number", idText);
        } else if (!loaded.contains(*id)) {
            // Within a file the first script of an id wins, and a later one with the same id is
            // not even built. Building happens before the lock is taken, so battles can go on
            // reading meanwhile.
            loaded.emplace(*id, std::make_shared<const SkillInstance>(*id, script));
        }
    }
    // In one go, so that no thread sees a part of the file.
    const std::scoped_lock lock(m_Lock);
    // Moves over the ids that the table lacks: a table with 1 and 2 and a file with 2 and 3 give
    // 1, 2 and 3, with the old 2. The refused scripts stay in `loaded` and die after the lock is
    // released.
    m_skillInstances.merge(loaded);
}

void SkillConfigManager::Clear() {
    const std::scoped_lock lock(m_Lock);
    m_skillInstances.clear();
}

} // namespace Vantor
