/*
 * Settles the language at start-up, records the player's choice, and loads the update texts that
 * belong to the language. LanConfig has to be loaded before UpdateContentConfig, whose file path
 * contains the current language; after a switch that file must be loaded again to change its
 * texts. SetCurLanguage does not reload resources: ChangeLanResource is a separate step.
 */
#include "config/LanConfig.h"

#include "config/ConfigPorts.h"
#include "framework/log/Log.h"
#include "framework/util/RandomHelper.h"
#include "platform/core/Preferences.h"
#include "tables/managers/DBConfigManager.h"

#include <algorithm>

namespace Nimbus {

Routine LanConfig::LoadConfig() {
    co_await Reload(LAN_CONFIG_FILE);
    // Read before Decide, which falls back to it.
    m_LocalDefaultLan = ReadString(LAN_CONFIG_FILE, LAN_CONFIG, "DefaultLan", "zh_cn");
    // The outcome is not stored as a preference, so until the player chooses, a changed system
    // language counts at the next load.
    m_defaultLan = Decide();
    DBConfigManager::Instance().SetCurLanguage(m_defaultLan);
}

std::string LanConfig::Decide() const {
    if (std::string chosen = Preferences::GetText("Language"); !chosen.empty()) {
        return chosen;
    }
    const std::optional<std::string> system = DeviceReport::Get().SystemLanguage();
    const std::string groups = system ? ReadString(LAN_CONFIG_FILE, LAN_CONFIG, "EnableLan") : "";
    // EnableLan lists section names. With "EnableLan=G1,G2", where [G1] has "area=x,y" and
    // "check=z", a system language of "y" gives "z". The first group that matches wins, and one
    // without an area or a language is passed over.
    for (const std::string_view group : Split(groups, ',', EmptyParts::Skip)) {
        const std::string area = ReadString(LAN_CONFIG_FILE, std::string(group), "area");
        std::string language = ReadString(LAN_CONFIG_FILE, std::string(group), "check");
        if (!area.empty() && !language.empty() && std::ranges::count(Split(area, ','), *system) > 0) {
            return language;
        }
    }
    return m_LocalDefaultLan;
}

void LanConfig::SetCurLanguage(std::string language) {
    m_defaultLan = language;
    Preferences::SetText("Language", language);
    // CurLanguage already gives the new language when listeners are called.
    signal().ValueChange().Dispatch("DefaultLan", language);
    DBConfigManager::Instance().SetCurLanguage(m_defaultLan);
    Preferences::Save();
}

Routine LanConfig::ChangeLanResource() {
    // Nothing is released until the downloads are complete; the wait takes a frame at a time.
    while (!LanguageResources::Get().AreDownloadsComplete()) {
        co_await NextFrame();
    }
    LanguageResources::Get().DisposeAtlas();
    LanguageResources::Get().Release();
    co_await LanguageResources::Get().Load();
}

Routine UpdateContentConfig::LoadConfig() {
    m_relFilePath = Format("zlanguage/{0}/{1}", LanConfig::instance().CurLanguage(), UPDATE_CONTENT_CONFIG_FILE);
    co_await Reload(m_relFilePath);
    m_randStart = ReadValue(m_relFilePath, UPDATE_RAND_CONTENT_CONFIG, "RandStart", 0);
    m_randEnd = ReadValue(m_relFilePath, UPDATE_RAND_CONTENT_CONFIG, "RandEnd", 0);
}

std::string UpdateContentConfig::GetStaticUpdateContent(const std::string& key) const {
    return ReadString(m_relFilePath, UPDATE_STATIC_CONTENT_CONFIG, key);
}

std::string UpdateContentConfig::GetRollUpdateContent() const {
    // Equal bounds pass, including the 0 and 0 of a file that gives neither.
    if (m_randEnd < m_randStart) {
        Log::Write(LogLevel::ERROR, "{0}: RandEnd {1} is below RandStart {2}", m_relFilePath, m_randEnd, m_randStart);
        return {};
    }
    const int key = RandomHelper::Next(m_randStart, m_randEnd);
    return ReadString(m_relFilePath, UPDATE_RAND_CONTENT_CONFIG, std::to_string(key));
}

} // namespace Nimbus
