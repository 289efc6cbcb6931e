#pragma once

#include "config/NBConfig.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

/// Decides the language: the player's choice, else the one for the system's language, else the file's default.
class LanConfig final : public NBConfig, public NBSingleton<LanConfig> {
public:
    static constexpr char LAN_CONFIG_FILE[] = "config/system/lancfg.ini";
    static constexpr char LAN_CONFIG[] = "LanCfg";

    using NBSingleton::instance;

    /// Scripts call it; there is nothing for it to do.
    void Init() {}
    Routine LoadConfig();

    const std::string& CurLanguage() const { return m_defaultLan; }
    /// Remembers it as the player's choice.
    void SetCurLanguage(std::string language);
    void InitLocalDefaultLan() { SetCurLanguage(m_LocalDefaultLan); }
    /// Reloads the language's resources after a switch.
    Routine ChangeLanResource();

private:
    std::string Decide() const;

    std::string m_defaultLan;
    std::string m_LocalDefaultLan;
};

/// The texts of the update screen and the exit dialog, which are needed before there is a string table.
class UpdateContentConfig final : public NBConfig, public NBSingleton<UpdateContentConfig> {
public:
    static constexpr char UPDATE_CONTENT_CONFIG_FILE[] = "updatecontentcfg.ini";
    static constexpr char UPDATE_STATIC_CONTENT_CONFIG[] = "StaticContentCfg";
    static constexpr char UPDATE_RAND_CONTENT_CONFIG[] = "RandContentCfg";

    using NBSingleton::instance;

    /// For the language of that moment.
    Routine LoadConfig();

    /// Both give an empty text for one that is missing.
    std::string GetStaticUpdateContent(const std::string& key) const;
    /// A tip at random.
    std::string GetRollUpdateContent() const;

private:
    std::string m_relFilePath;
    int m_randStart = 0;
    int m_randEnd = 0;
};

} // namespace Nimbus
