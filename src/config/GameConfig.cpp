/*
 * Loads the game's version data and keeps the player's settings, some shared by all characters and
 * some stored under keys that end in the main character's id. Loading restores a saved value or
 * sets a default, and the setters store a change and announce it through the ValueChange signal.
 */
#include "config/GameConfig.h"

#include "base/Files.h"
#include "config/ConfigPorts.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"

#include <filesystem>

namespace Nimbus {

namespace {

// Integer division drops the remainder and the limits are exclusive: exactly 4194304 KB is 4096 MB
// and gives 2, and 3072 MB gives 1. A device report of 0 also ends at 1.
int QualityForMemory() {
    const std::int64_t megabytes = DeviceReport::Get().TotalMemoryKilobytes() / 1024;
    return megabytes > 4096 ? 3 : megabytes > 3072 ? 2 : 1;
}

} // namespace

Routine GameConfig::LoadGameConfig() {
    co_await Reload(GAME_CONFIG_FILE);
    ShowVer = ReadString(GAME_CONFIG_FILE, GAME_CONFIG, "ShowVer");
    CodeVer = ReadValue(GAME_CONFIG_FILE, GAME_CONFIG, "CodeVer", 0);
    ResVer = ReadValue(GAME_CONFIG_FILE, GAME_CONFIG, "ResVer", 0);
    HasExpansion = ReadValue(GAME_CONFIG_FILE, GAME_CONFIG, "HasExpansion", false);
    ExpansionFile = ReadString(GAME_CONFIG_FILE, GAME_CONFIG, "ExpansionFile");
    ZipFile = ReadString(GAME_CONFIG_FILE, GAME_CONFIG, "ZipFile");
}

Routine GameConfig::LoadOtherConfig() {
    co_await Reload(OTHER_SAVE_CONFIG_FILE);
    LoadOtherSaveCfg();
}

// T is deduced from both the field and the fallback, so the two must have the same type; 1.0 fits
// a double field only. A missing key goes through Change, not a bare assignment.
template <class T>
void GameConfig::Restore(const std::string& key, T& field, T fallback) {
    if (IsSaved(key)) {
        field = ReadValue(OTHER_SAVE_CONFIG_FILE, OTHER_SAVE_CONFIG, key, fallback);
    } else {
        Change(key, field, fallback);
    }
}

bool GameConfig::IsSaved(const std::string& key) const {
    return IsKeyExists(OTHER_SAVE_CONFIG_FILE, OTHER_SAVE_CONFIG, key, true);
}

void GameConfig::LoadOtherSaveCfg() {
    Restore("RealResVer", m_realResVer, 0);
    Restore("IsOpenBgMusic", m_isOpenBgMusic, true);
    Restore("BgMusicVolume", m_bgMusicVolume, 1.0);
    Restore("IsOpenSound", m_isOpenSound, true);
    Restore("SoundVolume", m_soundVolume, 1.0);
}

void GameConfig::LoadGameSaveCfg() {
    Restore(FormatKey("IsOpenBgBattleAni"), m_isOpenBattleAni, true);
    Restore(FormatKey("CompareNotes"), m_compareNotes, true);
    Restore(FormatKey("ScreenPersonCount"), m_screenPersonCount, 20);
    // Handled apart from the other settings because its default depends on the device's memory. A
    // saved level still has to be passed to QualitySwitch; the setter in the other branch does
    // that itself.
    if (const std::string key = FormatKey("SpecialEffectsQuality"); IsSaved(key)) {
        Restore(key, m_specialEffectsQuality, 2);
        QualitySwitch::Get().SwitchQuality(m_specialEffectsQuality);
    } else {
        SetSpecialEffectsQuality(QualityForMemory());
    }
}

Routine GameConfig::NewResVersionConfig(std::string module) {
    return Reload(Format(NEWRESVERSION_CONFIG_FILE, module), true, false);
}

Routine GameConfig::DeleteModuleFile(std::string module) {
    const std::string path = Folders::Writable() + "/resource/" + module;
    // The name becomes part of a path, so it is checked before anything is deleted. A rejected
    // name is logged, and an absent file is passed over silently.
    if (!StaysInsideFolder(module)) {
        Log::Write(LogLevel::ERROR, "The module file \"{0}\" is not inside the resource folder", module);
    } else if (FileExists(path)) {
        std::filesystem::remove(path);
    }
    co_await NextFrame();
}

// With id 42, "CompareNotes" becomes "CompareNotes42". The id has to be known before
// LoadGameSaveCfg runs, or the settings land under another key.
std::string GameConfig::FormatKey(const std::string& key) {
    return key + std::to_string(SettingsOwner::Get().MainCharacterId());
}

bool GameConfig::SetRealResVer(int version) {
    if (!Save("RealResVer", version)) {
        // Or the next setting to be saved would take the new version along.
        WriteValue(OTHER_SAVE_CONFIG_FILE, OTHER_SAVE_CONFIG, "RealResVer", m_realResVer);
        return false;
    }
    // Changed only after the save succeeded, so neither the field nor the signal shows a version
    // that was not stored.
    m_realResVer = version;
    signal().ValueChange().Dispatch("RealResVer", version);
    return true;
}

void GameConfig::SetSpecialEffectsQuality(int level) {
    const std::string key = FormatKey("SpecialEffectsQuality");
    m_specialEffectsQuality = level;
    Save(key, level);
    QualitySwitch::Get().SwitchQuality(level);
    signal().ValueChange().Dispatch(key, level);
}

// Held in memory and announced, but not saved.
void GameConfig::SetGameCheckMode(std::uint8_t mode) {
    m_gameCheckMode = mode;
    signal().ValueChange().Dispatch("GameCheckMode", mode);
}

} // namespace Nimbus
