#pragma once

#include "config/NBConfig.h"
#include "framework/singleton/Singleton.h"

#include <array>

namespace Nimbus {

struct GameBattleConfig {
    static constexpr float TextScrollSpeed = 0.05f;
    static constexpr float TextSpaceTime = 1;
    static constexpr std::array<std::string_view, 3> TeamColorList{"00F0FF", "FFEA01", "0000FF"};
};

/// The versions of the installed package, and the player's settings. A setter saves at once and raises `ValueChange`.
class GameConfig final : public NBConfig, public NBSingleton<GameConfig> {
public:
    static constexpr char GAME_CONFIG_FILE[] = "config/system/gamecfg.ini";
    static constexpr char GAME_CONFIG[] = "GameCfg";
    static constexpr char OTHER_SAVE_CONFIG_FILE[] = "config/system/othersavecfg.ini";
    static constexpr char OTHER_SAVE_CONFIG[] = "OtherSaveCfg";
    static constexpr char RESVERSION_CONFIG_FILE[] = "config/system/resversioncfg_{0}.ini";
    static constexpr char RESVERSION_CONFIG[] = "ResVersionCfg";
    static constexpr char NEWRESVERSION_CONFIG_FILE[] = "resversioncfg_{0}.ini";

    using NBSingleton::instance;

    /// Scripts call these two; there is nothing for them to do.
    void Init() {}
    void AddListeners() {}

    Routine LoadGameConfig();
    Routine LoadOtherConfig();
    /// The per-player settings; again after each change of the main character.
    void LoadGameSaveCfg();
    Routine NewResVersionConfig(std::string module);
    Routine DeleteModuleFile(std::string module);
    /// The key followed by the main character's id.
    static std::string FormatKey(const std::string& key);

    std::string ShowVer;
    int CodeVer = 0;
    /// Of the package.
    int ResVer = 0;
    bool HasExpansion = false;
    std::string ExpansionFile;
    /// The resource archive in the package.
    std::string ZipFile;

    /// The resource version that is installed. If it cannot be saved, the old one stays and the result is false.
    int RealResVer() const { return m_realResVer; }
    bool SetRealResVer(int version);

    bool IsOpenBgMusic() const { return m_isOpenBgMusic; }
    void SetIsOpenBgMusic(bool on) { Change("IsOpenBgMusic", m_isOpenBgMusic, on); }
    double BgMusicVolume() const { return m_bgMusicVolume; }
    void SetBgMusicVolume(double volume) { Change("BgMusicVolume", m_bgMusicVolume, volume); }
    bool IsOpenSound() const { return m_isOpenSound; }
    void SetIsOpenSound(bool on) { Change("IsOpenSound", m_isOpenSound, on); }
    double SoundVolume() const { return m_soundVolume; }
    void SetSoundVolume(double volume) { Change("SoundVolume", m_soundVolume, volume); }

    bool IsOpenBgBattleAni() const { return m_isOpenBattleAni; }
    void SetIsOpenBgBattleAni(bool on) { Change(FormatKey("IsOpenBgBattleAni"), m_isOpenBattleAni, on); }
    bool CompareNotes() const { return m_compareNotes; }
    void SetCompareNotes(bool on) { Change(FormatKey("CompareNotes"), m_compareNotes, on); }
    int ScreenPersonCount() const { return m_screenPersonCount; }
    void SetScreenPersonCount(int count) { Change(FormatKey("ScreenPersonCount"), m_screenPersonCount, count); }
    /// From 1 (low) to 3.
    int SpecialEffectsQuality() const { return m_specialEffectsQuality; }
    void SetSpecialEffectsQuality(int level);

    /// As the update server reports it; it is not saved.
    std::uint8_t GameCheckMode() const { return m_gameCheckMode; }
    void SetGameCheckMode(std::uint8_t mode);

private:
    template <class T>
    bool Save(const std::string& key, T value) {
        WriteValue(OTHER_SAVE_CONFIG_FILE, OTHER_SAVE_CONFIG, key, value);
        return Flush(OTHER_SAVE_CONFIG_FILE);
    }

    template <class T>
    void Change(const std::string& key, T& field, T value) {
        field = value;
        Save(key, value);
        signal().ValueChange().Dispatch(key, value);
    }

    /// Reads a saved setting. One that was never saved gets the fallback, whatever the shipped file says.
    template <class T>
    void Restore(const std::string& key, T& field, T fallback);
    bool IsSaved(const std::string& key) const;
    void LoadOtherSaveCfg();

    int m_realResVer = 0;
    bool m_isOpenBgMusic = true;
    bool m_isOpenBattleAni = false;
    double m_bgMusicVolume = 1;
    bool m_compareNotes = true;
    bool m_isOpenSound = true;
    double m_soundVolume = 1;
    int m_screenPersonCount = 25;
    int m_specialEffectsQuality = 2;
    std::uint8_t m_gameCheckMode = 0;
};

} // namespace Nimbus
